/*
 * Runs the strip above the function panels: the shown key name, the entry number with Previous and
 * Next, and the GLOBAL KEY check button. It owns functionIndex, the zero-based entry the function
 * panels edit, and shows it one-based. Stepping changes the index and asks the screen to refresh
 * the settings panel. GLOBAL KEY writes the flag into every selected key's configuration, creating
 * ones as needed, passes it to the hook proxy and posts the changes. refresh rewrites the name,
 * greys GLOBAL KEY when the selected keys disagree and recomputes the step buttons.
 */
#include "gui/screens/computerinput/MainSettingsPanel.h"

#include "base/PelGuiIF.h"
#include "gui/framework/BraskProxy.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/ComputerInputResources.h"

#include <string>
#include <vector>

namespace Gui::ComputerInput
{
namespace
{
using Backend::ComputerInput::KeyConfiguration;

// A key without a configuration reads as the shared empty configuration, so callers need no null
// check.
const KeyConfiguration& configurationOf(ComputerInputPanel& screen, const Key& key)
{
    const KeyConfiguration* configuration = screen.getKeys().find(key);
    return configuration != nullptr ? *configuration : KeyConfiguration::empty();
}

// An index outside the entries counts as unassigned, e.g. index 2 with two entries gives false.
bool entryAssigned(const KeyConfiguration& configuration, int index)
{
    return index >= 0 && index < static_cast<int>(configuration.getEntries().size()) &&
           configuration.getEntries()[static_cast<size_t>(index)].isAssigned();
}

void invalidate(HWND window, bool erase)
{
    if (window != nullptr)
        InvalidateRect(window, nullptr, erase ? TRUE : FALSE);
}
}  // namespace

MainSettingsPanel::MainSettingsPanel(ComputerInputPanel& owner)
    : SkinPanel(owner.getGui(), false, IDD_COMPUTER_INPUT_SETTINGS, true)
    , screen(owner)
    , previousButton(this, &owner.getGui(), false, false)
    , nextButton(this, &owner.getGui(), false, false)
    , globalKeyButton(this, &owner.getGui(), true, false)
{
}

void MainSettingsPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "ComputerInput::MainSettingsPanel");
    previousButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_PREVIOUS));
    nextButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_NEXT));
    globalKeyButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_GLOBAL_KEY));
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_CI_ENTRY_NUMBER), "TEXT", true);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_CI_KEY_NAME), "TEXT", true);
    const GdiManager& gdi = gui->getGdiManager();
    SendMessageA(globalKeyButton.getWindow(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(gdi.getFont3().getHandle()), TRUE);
    SendMessageA(nextButton.getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getBigFont().getHandle()),
                 TRUE);
    SendMessageA(previousButton.getWindow(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(gdi.getBigFont().getHandle()), TRUE);
    WindowProperties::setInt(nextButton.getWindow(), "HELP", IDS_CI_NEXT_HELP);
    WindowProperties::setInt(previousButton.getWindow(), "HELP", IDS_CI_PREVIOUS_HELP);
    WindowProperties::setInt(globalKeyButton.getWindow(), "HELP", IDS_CI_GLOBAL_KEY_HELP);
    // A new panel starts at the first entry.
    setFunctionIndex(0);
}

void MainSettingsPanel::setFunctionIndex(int index)
{
    functionIndex = index;
    refreshStepButtons();
    if (getWindow() != nullptr)
        SetDlgItemTextA(getWindow(), IDC_CI_ENTRY_NUMBER, std::to_string(index + 1).c_str());
}

void MainSettingsPanel::refresh()
{
    refreshName();
    refreshGlobalKeyMark();
    refreshStepButtons();
    if (screen.getKeyboard().isAnySelected(ComputerKeyboardCtl::EDIT))
        globalKeyButton.setCheckedState(screen.getCurrentConfiguration().global);
}

void MainSettingsPanel::buttonChanged(int id, bool checked)
{
    switch (id)
    {
    case IDC_CI_GLOBAL_KEY:
        setGlobalKey(checked);
        break;
    case IDC_CI_PREVIOUS:
        // Previous stops at entry 0.
        if (functionIndex > 0)
        {
            setFunctionIndex(functionIndex - 1);
            screen.refreshSettingsPanel();
        }
        break;
    case IDC_CI_NEXT:
        // Next steps forward only while the settings panel reports a selected function.
        if (screen.getSettingsPanel().hasSelectedFunction())
        {
            setFunctionIndex(functionIndex + 1);
            screen.refreshSettingsPanel();
        }
        break;
    default:
        break;
    }
}

void MainSettingsPanel::setGlobalKey(bool on)
{
    WindowProperties::setFlag(globalKeyButton.getWindow(), "GRAYTEXT", false);
    invalidate(globalKeyButton.getWindow(), false);
    BraskProxy& hook = gui->getBraskProxy();
    std::vector<KeyConfiguration> changed;
    ComputerKeyboardCtl& keyboard = screen.getKeyboard();
    for (Key key = keyboard.getNextSelected(true, ComputerKeyboardCtl::EDIT);
         key.code.getValue() != KeyCode::NONE;
         key = keyboard.getNextSelected(false, ComputerKeyboardCtl::EDIT))
    {
        // Every selected key gets a configuration, even when GLOBAL KEY is being turned off.
        KeyConfiguration& configuration = screen.getKeys().getOrCreate(key);
        configuration.global = on;
        // The hook function is optional; when it is null the configurations still change and are
        // posted. It receives the opposite of the global flag.
        if (hook.setExcludeKey != nullptr)
            hook.setExcludeKey(key.code.getValue(), key.shift, key.control, key.alt, key.win, !on);
        changed.push_back(configuration);
    }
    screen.postKeyConfigurations(changed, false);
}

void MainSettingsPanel::refreshName()
{
    if (getWindow() == nullptr)
        return;
    std::string name;
    const Key first = screen.getKeyboard().getFirstSelected(ComputerKeyboardCtl::EDIT);
    // Several keys show dashes, a single key its code's name, and none an empty name.
    if (screen.getMainPanel().isMultipleSelected(ComputerKeyboardCtl::EDIT))
        name = "-----";
    else if (first.code.getValue() != KeyCode::NONE)
        name = first.code.getName();
    SetDlgItemTextA(getWindow(), IDC_CI_KEY_NAME, name.c_str());
}

void MainSettingsPanel::refreshGlobalKeyMark()
{
    bool mixed = false;
    bool seen = false;
    // firstGlobal takes the first key's flag and any later key that differs marks the set mixed,
    // e.g. global, global, not global gives true; an empty selection stays unmixed.
    bool firstGlobal = true;
    ComputerKeyboardCtl& keyboard = screen.getKeyboard();
    for (Key key = keyboard.getNextSelected(true, ComputerKeyboardCtl::EDIT);
         key.code.getValue() != KeyCode::NONE;
         key = keyboard.getNextSelected(false, ComputerKeyboardCtl::EDIT))
    {
        const bool global = configurationOf(screen, key).global;
        if (!seen)
            firstGlobal = global;
        mixed = mixed || (seen && global != firstGlobal);
        seen = true;
    }
    WindowProperties::setFlag(globalKeyButton.getWindow(), "GRAYTEXT", mixed);
    invalidate(globalKeyButton.getWindow(), false);
}

void MainSettingsPanel::refreshStepButtons()
{
    bool previousEnabled = true;
    bool nextEnabled = true;
    bool previousSelected = false;
    bool nextSelected = false;
    // With several keys both buttons stay enabled and unhighlighted; otherwise they follow the
    // first selected key's entries.
    if (!screen.getMainPanel().isMultipleSelected(ComputerKeyboardCtl::EDIT))
    {
        const Key first = screen.getKeyboard().getFirstSelected(ComputerKeyboardCtl::EDIT);
        const KeyConfiguration& configuration = configurationOf(screen, first);
        // E.g. two assigned entries at index 0: Previous disabled, Next enabled and highlighted;
        // at index 1: Previous enabled and highlighted, Next enabled but not highlighted.
        previousEnabled = functionIndex > 0;
        nextEnabled = entryAssigned(configuration, functionIndex);
        previousSelected = functionIndex >= 1 && entryAssigned(configuration, functionIndex - 1);
        nextSelected = entryAssigned(configuration, functionIndex + 1);
    }
    const std::pair<Button*, std::pair<bool, bool>> states[] = {
        {&previousButton, {previousEnabled, previousSelected}}, {&nextButton, {nextEnabled, nextSelected}}};
    for (const auto& state : states)
    {
        const HWND window = state.first->getWindow();
        if (window == nullptr)
            continue;
        // SELECTED carries the highlight; each button is repainted and then drawn at once by
        // UpdateWindow.
        WindowProperties::setFlag(window, "SELECTED", state.second.second);
        invalidate(window, false);
        EnableWindow(window, state.second.first ? TRUE : FALSE);
        invalidate(window, true);
        UpdateWindow(window);
    }
}
}  // namespace Gui::ComputerInput
