#include "gui/screens/oscillators/MainPanel.h"

#include "backend/oscillators/OscMessageManager.h"
#include "base/OnOffToggle.h"
#include "base/PelGuiIF.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/Trace.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/framework/component/SelectionClick.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "resources/OscZonesResources.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Oscillators
{
using Backend::Oscillators::Oscillator;

namespace
{
const char* const MAIN_PANEL_TRACE_SOURCE = "src\\Gui\\Oscillators\\MainPanel";

bool isDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

void setHelp(HWND dialog, int id, int help)
{
    const HWND item = GetDlgItem(dialog, id);
    if (item != nullptr)
        WindowProperties::setInt(item, "HELP", help);
}

RECT screenRect(HWND control)
{
    RECT bounds = {};
    GetWindowRect(control, &bounds);
    return bounds;
}
}  // namespace

MainPanel::MainPanel(PelGuiIF& pelGui, OscPanel& oscPanel)
    : SkinPanel(pelGui, false, IDD_OSC_MAIN_PANEL, false)
    , owner(&oscPanel)
    , strips(pelGui, *this)
    , functionMenu(pelGui.getGdiManager(), IDR_OSC_FUNCTION_MENU)
    , presetButton(this, &pelGui, false, false)
    , functionButton(this, &pelGui, false, false)
    , plusButton(this, &pelGui, false, false)
    , minusButton(this, &pelGui, false, false)
{
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Oscillators::MainPanel");
    presetButton.createFromPlaceholder(GetDlgItem(dialog, IDC_OSC_P));
    functionButton.createFromPlaceholder(GetDlgItem(dialog, IDC_OSC_F));
    const auto* unselected = &gui->getGdiManager().getUnselectedButtonBrush();
    SetPropA(presetButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(unselected));
    SetPropA(functionButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(unselected));
    plusButton.createFromPlaceholder(GetDlgItem(dialog, IDC_OSC_ADD));
    minusButton.createFromPlaceholder(GetDlgItem(dialog, IDC_OSC_DELETE));
    strips.create(instance, dialog);
    // The strips are pixels wide, the template dialog units: the panel widens to hold them.
    growToFitChildren(0);
    setHelp(dialog, IDC_OSC_P, 146);
    setHelp(dialog, IDC_OSC_F, 145);
    setHelp(dialog, IDC_OSC_ADD, IDS_OSC_ADD_HELP);
    setHelp(dialog, IDC_OSC_DELETE, IDS_OSC_DELETE_HELP);
    refresh();
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "OUT");
}

Button& MainPanel::getButton(int id)
{
    switch (id)
    {
    case IDC_OSC_ADD:
        return plusButton;
    case IDC_OSC_DELETE:
        return minusButton;
    case IDC_OSC_P:
        return presetButton;
    default:
        return functionButton;
    }
}

Backend::Oscillators::OscId MainPanel::getCurrent(int kind)
{
    return kind == OscCtl::DATA ? owner->getDataCurrent() : editCurrent;
}

void MainPanel::setCurrent(const Backend::Oscillators::OscId& id, int kind)
{
    if (kind == OscCtl::DATA)
        owner->setDataCurrent(id);
    else
        editCurrent = id;
}

void MainPanel::oscClicked(int index)
{
    handleClick(index, OscCtl::EDIT);
}

void MainPanel::oscDataClicked(int index)
{
    handleClick(index, OscCtl::DATA);
}

void MainPanel::handleClick(int index, int kind)
{
    if (index < 0)
        return;
    if (kind == OscCtl::EDIT)
        owner->resetFunctionIndex();
    if (!Component::applySelectionClick(strips, *this, index, kind, isDown(VK_CONTROL), isDown(VK_SHIFT)))
        return;
    if (kind == OscCtl::DATA)
    {
        postDataSelection();
        return;
    }
    owner->showSettingsPanel(strips.isAnySelected(OscCtl::EDIT));
    owner->refreshSettingsPanel();
    handleSelectionChanged();
}

void MainPanel::playingToggled(int index)
{
    const Oscillator* oscillator = owner->getOscillator(index);
    if (oscillator == nullptr)
        return;
    // The list's flag decides, not the strip: the strip follows the backend's answer.
    owner->getBackendManager().postChangePlaying(SelectType(SelectType::BY_INDEX, index),
                                                 oscillator->playing ? OnOffToggle::OFF : OnOffToggle::ON);
}

void MainPanel::speedModeChanged(int index, const TimeIntervalType& mode)
{
    if (owner->getOscillator(index) == nullptr)
        return;
    owner->getBackendManager().postSetSpeedMode(index, mode.getType());
}

void MainPanel::speedChanged(int index, int ticks)
{
    owner->getBackendManager().postChangeSpeed(index, RelativeFixedValue(false, ticks));
}

void MainPanel::buttonChanged(int id, bool)
{
    switch (id)
    {
    case IDC_OSC_ADD:
        addOscillator();
        break;
    case IDC_OSC_DELETE:
        deleteOscillators();
        break;
    case IDC_OSC_P:
        showPresetMenu();
        break;
    case IDC_OSC_F: {
        const RECT bounds = screenRect(functionButton.getWindow());
        showFunctionMenu(bounds.right, bounds.top);
        break;
    }
    default:
        break;
    }
}

void MainPanel::showPresetMenu()
{
    const RECT bounds = screenRect(presetButton.getWindow());
    const std::string name = Preset::showPresetMenu(gui->getGdiManager(), owner->getPresetList(), getWindow(),
                                                    bounds.right, bounds.bottom);
    if (!name.empty())
        owner->getBackendManager().postLoadPreset(name);
}

void MainPanel::showFunctionMenu(int x, int y)
{
    const int command = functionMenu.show(getWindow(), x, y);
    if (command > 0)
        runFunction(command);
}

void MainPanel::runFunction(int command)
{
    switch (command)
    {
    case IDM_OSC_EDIT_PRESETS:
        Preset::PresetDialog(*owner).run(getWindow());
        break;
    case IDM_OSC_SELECT_ALL:
        strips.setOthersSelected(-1, true, OscCtl::DATA);
        postDataSelection();
        break;
    case IDM_OSC_INVERT:
        strips.setOthersSelected(-2, true, OscCtl::DATA);
        postDataSelection();
        break;
    case IDM_OSC_SELECT_ALL_EDIT:
        strips.setOthersSelected(-1, true, OscCtl::EDIT);
        updateSettingsPanelVisibility();
        break;
    case IDM_OSC_INVERT_EDIT:
        strips.setOthersSelected(-2, true, OscCtl::EDIT);
        updateSettingsPanelVisibility();
        break;
    default:
        break;
    }
}

void MainPanel::updateSettingsPanelVisibility()
{
    if (!strips.isAnySelected(OscCtl::EDIT))
    {
        owner->showSettingsPanel(false);
        return;
    }
    owner->showSettingsPanel(true);
    owner->refreshSettingsPanel();
}

void MainPanel::updatePanelHeight()
{
    if (getWindow() == nullptr)
        return;
    const int count = owner->getOscillators().size();
    modifyHeight(count > 0 ? OscCtl::ROW_HEIGHT * count + 30 : 28);
}

void MainPanel::refresh()
{
    owner->showSettingsPanel(false);
    // A rebuilt strip shows what the oscillator does now: playing, and in the data selection. The strips are
    // laid out once, however many there are.
    strips.setOscillators(owner->getOscillators().getOscillators());
    updatePanelHeight();
    strips.repaintOsc(-1);
}

void MainPanel::addOscillator()
{
    const int first = strips.getNextSelected(true, OscCtl::EDIT);
    std::vector<Oscillator>& list = owner->getOscillators().getOscillators();
    const int position = first >= 0 ? first : static_cast<int>(list.size());
    if (first >= 0)
        strips.setOthersSelected(-1, false, OscCtl::EDIT);
    Oscillator added;
    added.speed = 480;
    list.insert(list.begin() + position, added);
    for (size_t i = 0; i < list.size(); ++i)
        list[i].id = static_cast<int>(i);
    strips.addOsc(first, added.speed, added.speedMode, added.midiMessage);
    if (first >= 0)
    {
        strips.setSelected(first, true, OscCtl::EDIT);
        owner->refreshSettingsPanel();
    }
    updatePanelHeight();
    strips.repaintOsc(0);
    owner->getBackendManager().postSetOscillators(owner->getOscillators());
}

void MainPanel::deleteOscillators()
{
    std::vector<Oscillator>& list = owner->getOscillators().getOscillators();
    if (list.empty())
        return;
    const int first = strips.getNextSelected(true, OscCtl::EDIT);
    if (first < 0)
    {
        list.pop_back();
        strips.removeOsc(strips.getStripCount() - 1);
    }
    else
    {
        std::vector<int> selected;
        for (int id = first; id >= 0; id = strips.getNextSelected(false, OscCtl::EDIT))
            selected.push_back(id);
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        {
            if (*it < static_cast<int>(list.size()))
                list.erase(list.begin() + *it);
            strips.removeOsc(*it);
        }
        const int next = first < static_cast<int>(list.size()) ? first : static_cast<int>(list.size()) - 1;
        if (next >= 0)
        {
            strips.setSelected(next, true, OscCtl::EDIT);
            owner->refreshSettingsPanel();
        }
    }
    for (size_t i = 0; i < list.size(); ++i)
        list[i].id = static_cast<int>(i);
    updatePanelHeight();
    strips.repaintOsc(-1);
    if (list.empty())
        owner->showSettingsPanel(false);
    owner->getBackendManager().postSetOscillators(owner->getOscillators());
}

void MainPanel::postDataSelection()
{
    std::vector<Oscillator>& list = owner->getOscillators().getOscillators();
    std::vector<int> ids;
    for (Oscillator& oscillator : list)
        oscillator.selected = false;
    for (int id = strips.getNextSelected(true, OscCtl::DATA); id >= 0;
         id = strips.getNextSelected(false, OscCtl::DATA))
    {
        if (id < static_cast<int>(list.size()))
        {
            list[static_cast<size_t>(id)].selected = true;
            ids.push_back(id);
        }
    }
    owner->postSelection(ids);
}
}  // namespace Oscillators
}  // namespace Gui
