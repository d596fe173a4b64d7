#include "gui/screens/layers/MainPanel.h"

#include "backend/protocol/MidiInputPort.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/protocol/Program.h"
#include "base/PelGuiIF.h"
#include "base/PelPostIF.h"
#include "base/RelativeFixedValue.h"
#include "base/Trace.h"
#include "gui/screens/layers/LayerPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "gui/framework/component/SelectionClick.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "resources/LayersResources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Gui
{
namespace Layers
{
using Backend::Layers::Layer;

namespace
{
const char* const MAIN_PANEL_TRACE_SOURCE = "src\\Gui\\Layers\\MainPanel";
constexpr int MIN_TEMPO = 20;
constexpr int MAX_TEMPO = 250;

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

// The top-right corner of a control on the screen, where its menu opens.
POINT menuCorner(HWND control)
{
    RECT bounds = {};
    GetWindowRect(control, &bounds);
    return POINT{bounds.right, bounds.top};
}
}  // namespace

MainPanel::MainPanel(PelGuiIF& pelGui, LayerPanel& layerPanel)
    : SkinPanel(pelGui, false, IDD_LAYER_MAIN_PANEL, false)
    , owner(&layerPanel)
    , tempoSourceList(pelGui.getGdiManager())
    , plusButton(this, &pelGui, false, false)
    , minusButton(this, &pelGui, false, false)
    , presetButton(this, &pelGui, false, false)
    , functionButton(this, &pelGui, false, false)
    , soloButton(this, &pelGui, true, false)
    , strips(pelGui, *this, soloButton)
    , functionMenu(pelGui.getGdiManager(), IDR_LAYER_FUNCTION_MENU)
    , functionInfoMenu(pelGui.getGdiManager(), IDR_LAYER_FUNCTION_INFO_MENU)
{
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "LayerMainPanel");
    presetButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_P));
    functionButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_F));
    plusButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_ADD));
    minusButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_DELETE));
    soloButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_SOLO));
    const GdiManager& gdi = gui->getGdiManager();
    const auto* unselected = &gdi.getUnselectedButtonBrush();
    SetPropA(functionButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(unselected));
    SetPropA(presetButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(unselected));
    SendMessageA(soloButton.getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getFont3().getHandle()), TRUE);
    tempoSourceList.attach(GetDlgItem(dialog, IDC_LAYER_TEMPO_SOURCE), 30);
    if (gui->isVstPlugin())
    {
        for (const int id : {IDC_LAYER_TEMPO_SOURCE, IDC_LAYER_TEMPO, IDC_LAYER_TEMPO_LABEL})
            ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    }
    strips.create(instance, dialog);
    // The strips are pixels wide, the template dialog units: the panel widens to hold them.
    growToFitChildren(0);
    Skinner::setMinMax(dialog, IDC_LAYER_TEMPO, MIN_TEMPO, MAX_TEMPO);
    tempoSourceList.setSelectedInt(-1);
    setHelp(dialog, IDC_LAYER_ADD, 188);
    setHelp(dialog, IDC_LAYER_DELETE, 189);
    setHelp(dialog, IDC_LAYER_P, 146);
    setHelp(dialog, IDC_LAYER_F, 145);
    setHelp(dialog, IDC_LAYER_SOLO, 5288);
    setHelp(dialog, IDC_LAYER_TEMPO_SOURCE, 190);
    setHelp(dialog, IDC_LAYER_TEMPO, 191);
    refreshTempo();
    rebuildStrips();
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "OUT");
}

Button& MainPanel::getButton(int id)
{
    switch (id)
    {
    case IDC_LAYER_ADD:
        return plusButton;
    case IDC_LAYER_DELETE:
        return minusButton;
    case IDC_LAYER_P:
        return presetButton;
    case IDC_LAYER_F:
        return functionButton;
    default:
        return soloButton;
    }
}

Backend::Layers::LayerId MainPanel::getCurrent(int kind)
{
    return kind == LayerCtl::DATA ? owner->getDataCurrent() : editCurrent;
}

void MainPanel::setCurrent(const Backend::Layers::LayerId& id, int kind)
{
    if (kind == LayerCtl::DATA)
        owner->setDataCurrent(id);
    else
        editCurrent = id;
}

void MainPanel::soloModeOff()
{
    owner->clearSolo();
}

void MainPanel::buttonChanged(int id, bool checked)
{
    switch (id)
    {
    case IDC_LAYER_F: {
        const POINT corner = menuCorner(functionButton.getWindow());
        showFunctionMenu(corner.x, corner.y);
        break;
    }
    case IDC_LAYER_ADD:
        addLayer();
        break;
    case IDC_LAYER_DELETE:
        deleteLayers();
        break;
    case IDC_LAYER_SOLO:
        strips.setSoloMode(checked);
        break;
    case IDC_LAYER_P:
        showPresetMenu();
        break;
    default:
        break;
    }
}

void MainPanel::showPresetMenu()
{
    // The chosen preset is loaded by the backend, which answers with the new list.
    const POINT corner = menuCorner(presetButton.getWindow());
    const std::string name =
        Preset::showPresetMenu(gui->getGdiManager(), owner->getPresetList(), getWindow(), corner.x, corner.y);
    if (!name.empty())
        owner->getBackendManager().postLoadPreset(name);
}

INT_PTR MainPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int layer = static_cast<int>(wParam);
    if (message == WidgetMessages::LCLBUTTONDOWN)
        handleLayerClicked(layer, LayerCtl::DATA);
    else if (message == WidgetMessages::LCRBUTTONDOWN)
    {
        handleLayerClicked(layer, LayerCtl::EDIT);
        owner->setNoteRangeMode(false);
        owner->clearKeyMarks();
    }
    else if (message == WidgetMessages::LCMBUTTONDOWN)
        selectForRange(layer);
    else if (message == WidgetMessages::LCMUTE)
        owner->toggleMute(layer);
    else if (message == WidgetMessages::LCSOLO)
        owner->toggleSolo(layer);
    else if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        if (lParam == IDC_LAYER_TEMPO_SOURCE)
            owner->getCorePosts().postSetTempoSource(tempoSourceList.getSelectedInt(), true);
    }
    else
    {
        if (message == WM_COMMAND && LOWORD(wParam) == IDC_LAYER_TEMPO && HIWORD(wParam) == EN_CHANGE &&
            !WindowText::checkAndClearMySet(hwnd, IDC_LAYER_TEMPO))
        {
            const int tempo = WindowText::getDlgItemTextAsInt(hwnd, IDC_LAYER_TEMPO);
            // The backend ignores a tempo out of range; the field shows it is not in force.
            const bool valid = tempo >= MIN_TEMPO && tempo <= MAX_TEMPO;
            Skinner::setGrayText(hwnd, IDC_LAYER_TEMPO, !valid, true);
            if (valid)
            {
                gui->getCurrentProgram().tempo = tempo;
                owner->getCorePosts().postChangeTempo(RelativeFixedValue(false, tempo), false);
            }
        }
        return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
    }
    return FALSE;
}

void MainPanel::updateTempoSourceList()
{
    std::vector<std::string> texts{"Internal"};
    for (const auto& port : gui->getMidiInputPorts())
    {
        std::string text = port.getName();
        if (!port.enabled)
            text += " (Not Enabled)";
        if (!port.exists)
            text += " (Not Found)";
        if (port.openFailed != 0)
            text += " (Couldn't Open)";
        texts.push_back(text);
    }
    // Ports reported again unchanged leave the list as it is.
    const auto& items = tempoSourceList.getItems();
    if (items.size() == texts.size() &&
        std::equal(items.begin(), items.end(), texts.begin(),
                   [](const ComboBox::Item& item, const std::string& text) { return item.text == text; }))
        return;
    const int previous = tempoSourceList.getSelectedInt();
    tempoSourceList.clear();
    for (size_t i = 0; i < texts.size(); ++i)
        tempoSourceList.addItem(static_cast<int>(i) - 1, texts[i]);
    if (previous >= 0)
        tempoSourceList.setSelectedInt(previous);
}

void MainPanel::refreshTempo()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    const Backend::Program& program = gui->getCurrentProgram();
    tempoSourceList.setSelectedInt(program.tempoSource);
    const HWND tempo = GetDlgItem(dialog, IDC_LAYER_TEMPO);
    Skinner::setGrayText(dialog, IDC_LAYER_TEMPO, false, false);
    if (program.tempoSource < 0)
    {
        EnableWindow(tempo, TRUE);
        if (WindowText::getWindowTextAsString(tempo) != std::to_string(program.tempo))
            WindowText::setWindowTextInt(tempo, program.tempo);
    }
    else
    {
        EnableWindow(tempo, FALSE);
        if (WindowText::getWindowTextAsString(tempo) != "-")
        {
            WindowProperties::setFlag(tempo, "MYSET", true);
            SetWindowTextA(tempo, "-");
        }
        const HWND guiWindow = gui->getWindowHandle();
        if (guiWindow != nullptr)
            SetFocus(guiWindow);
    }
    SendMessageA(tempo, WM_NCPAINT, 1, 0);
}

void MainPanel::updatePanelHeight()
{
    const int count = owner->getLayers().size();
    modifyHeight(count > 0 ? LayerCtl::ROW_HEIGHT * count + 30 : 28);
}

void MainPanel::rebuildStrips()
{
    owner->showSettingsPanel(false);
    // The strips laid out once, however many layers there are. The data flags show the layers' selection,
    // which functions act on.
    std::vector<LayerCtl::Strip> all;
    all.reserve(owner->getLayers().getLayers().size());
    for (const Layer& layer : owner->getLayers().getLayers())
    {
        LayerCtl::Strip strip;
        strip.minNote = static_cast<signed char>(layer.minNote.getNumber());
        strip.maxNote = static_cast<signed char>(layer.maxNote.getNumber());
        strip.mute = layer.mute;
        strip.solo = layer.solo;
        strip.text = layer.getSummary(*gui);
        strip.dataSelected = layer.selected;
        all.push_back(std::move(strip));
    }
    strips.setStrips(std::move(all));
    if (getWindow() != nullptr)
        updatePanelHeight();
    strips.invalidate(0);
}

void MainPanel::refreshStripTexts()
{
    const std::vector<Layer>& layers = owner->getLayers().getLayers();
    for (int index = 0; index < static_cast<int>(layers.size()); ++index)
    {
        if (LayerCtl::Strip* strip = strips.getStrip(index))
            strip->text = layers[static_cast<size_t>(index)].getSummary(*gui);
    }
    strips.invalidate(0);
}

void MainPanel::handleLayerClicked(const Backend::Layers::LayerId& id, int kind)
{
    if (id < 0)
        return;
    if (kind == LayerCtl::EDIT)
        owner->resetFunctionIndex();
    if (!Component::applySelectionClick(strips, *this, id, kind, isDown(VK_CONTROL), isDown(VK_SHIFT)))
        return;
    if (kind == LayerCtl::DATA)
    {
        postDataSelection();
        return;
    }
    owner->showSettingsPanel(strips.isAnySelected(LayerCtl::EDIT));
    owner->refreshSettingsPanel();
    handleSelectionChanged();
}

void MainPanel::selectForRange(int layer)
{
    handleLayerClicked(layer, LayerCtl::EDIT);
    owner->clearKeyMarks();
    if (!strips.isAnySelected(LayerCtl::EDIT))
    {
        owner->setNoteRangeMode(false);
        return;
    }
    owner->setNoteRangeMode(true);
    int low = 128;
    int high = -1;
    for (int id = strips.getNextSelected(true, LayerCtl::EDIT); id >= 0;
         id = strips.getNextSelected(false, LayerCtl::EDIT))
    {
        const Layer& selected = owner->getLayers().getLayers()[static_cast<size_t>(id)];
        low = std::min(low, static_cast<int>(selected.minNote.getNumber()));
        high = std::max(high, static_cast<int>(selected.maxNote.getNumber()));
    }
    if (low <= 127 && high >= 0 && low <= high)
        owner->markKeyRange(low, high);
}

void MainPanel::addLayer()
{
    const int first = strips.getNextSelected(true, LayerCtl::EDIT);
    std::vector<Layer>& layers = owner->getLayers().getLayers();
    const int position = first >= 0 ? first : static_cast<int>(layers.size());
    if (first >= 0)
        strips.setOthersSelected(-1, false, LayerCtl::EDIT);
    layers.insert(layers.begin() + position, Layer());
    for (size_t i = 0; i < layers.size(); ++i)
        layers[i].id = static_cast<int>(i);
    strips.setStrip(first, 0, 127, false, false, layers[static_cast<size_t>(position)].getSummary(*gui));
    if (first >= 0)
    {
        strips.setSelected(first, true, LayerCtl::EDIT);
        owner->refreshSettingsPanel();
    }
    updatePanelHeight();
    strips.invalidate(0);
    owner->getBackendManager().postSetLayers(layers);
}

void MainPanel::deleteLayers()
{
    std::vector<Layer>& layers = owner->getLayers().getLayers();
    if (layers.empty())
        return;
    int first = strips.getNextSelected(true, LayerCtl::EDIT);
    if (first < 0)
    {
        const int last = static_cast<int>(layers.size()) - 1;
        Backend::Layers::removeLayer(layers, last);
        strips.removeStrip(last);
    }
    else
    {
        std::vector<int> selected;
        for (int id = first; id >= 0; id = strips.getNextSelected(false, LayerCtl::EDIT))
            selected.push_back(id);
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        {
            Backend::Layers::removeLayer(layers, *it);
            strips.removeStrip(*it);
        }
        first = std::min(first, static_cast<int>(layers.size()) - 1);
        if (first >= 0)
            strips.setSelected(first, true, LayerCtl::EDIT);
        owner->refreshSettingsPanel();
    }
    for (size_t i = 0; i < layers.size(); ++i)
        layers[i].id = static_cast<int>(i);
    updatePanelHeight();
    strips.invalidate(0);
    if (layers.empty())
        owner->showSettingsPanel(false);
    owner->getBackendManager().postSetLayers(layers);
}

void MainPanel::showFunctionMenu(int x, int y)
{
    PopupMenu& menu = strips.isShowInfo() ? functionInfoMenu : functionMenu;
    const int command = menu.show(getWindow(), x, y);
    if (command > 0)
        runFunction(command);
}

void MainPanel::runFunction(int command)
{
    switch (command)
    {
    case IDM_LAYER_SHOW_INFO:
        strips.setShowInfo(!strips.isShowInfo());
        strips.invalidate(0);
        break;
    case IDM_LAYER_SELECT_ALL_EDIT:
        strips.setOthersSelected(-1, true, LayerCtl::EDIT);
        updateSettingsPanel();
        break;
    case IDM_LAYER_INVERT_EDIT:
        strips.setOthersSelected(-2, true, LayerCtl::EDIT);
        updateSettingsPanel();
        break;
    case IDM_LAYER_COPY_TO_CHANNEL:
        copyLayerNumberToChannel();
        break;
    case IDM_LAYER_EDIT_PRESETS:
        Preset::PresetDialog(*owner).run(getWindow());
        break;
    case IDM_LAYER_SELECT_ALL:
        strips.setOthersSelected(-1, true, LayerCtl::DATA);
        postDataSelection();
        break;
    case IDM_LAYER_INVERT:
        strips.setOthersSelected(-2, true, LayerCtl::DATA);
        postDataSelection();
        break;
    default:
        break;
    }
}

void MainPanel::updateSettingsPanel()
{
    const bool any = strips.isAnySelected(LayerCtl::EDIT);
    owner->showSettingsPanel(any);
    if (any)
        owner->refreshSettingsPanel();
}

void MainPanel::copyLayerNumberToChannel()
{
    std::vector<Layer> changed;
    std::vector<Layer>& layers = owner->getLayers().getLayers();
    for (int index = 0; index < static_cast<int>(layers.size()); ++index)
    {
        if (!strips.isSelected(index, LayerCtl::EDIT))
            continue;
        Layer& layer = layers[static_cast<size_t>(index)];
        // Channels are 0 to 15: layer 17 plays on channel 1 again.
        layer.channel = static_cast<char>(layer.id % 16);
        changed.push_back(layer);
    }
    refreshStripTexts();
    gui->clearMusicKeyboardHilight();
    owner->postUpdateLayers(changed, true);
}

void MainPanel::postDataSelection()
{
    std::vector<Layer>& layers = owner->getLayers().getLayers();
    std::vector<int> ids;
    for (Layer& layer : layers)
        layer.selected = false;
    for (int id = strips.getNextSelected(true, LayerCtl::DATA); id >= 0;
         id = strips.getNextSelected(false, LayerCtl::DATA))
    {
        if (id < static_cast<int>(layers.size()))
        {
            layers[static_cast<size_t>(id)].selected = true;
            ids.push_back(id);
        }
    }
    owner->postSelection(ids);
}
}  // namespace Layers
}  // namespace Gui
