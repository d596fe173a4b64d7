/*
 * Drives the upper part of the computer-keyboard screen. The on-screen keyboard reports presses,
 * releases and right clicks to this panel: presses and releases are drawn on the key and posted to
 * the backend, while right clicks build the EDIT selection and show or refresh the settings panel.
 * The modifier check buttons choose the combination the keyboard shows; each change resets the
 * entry index and refreshes the settings, then the keyboard decides which modifier buttons stay
 * enabled. The preset and function buttons open popup menus whose choices load a preset or run
 * selection and copy or paste commands. Keys are drawn as unassigned unless their configuration
 * has an assigned entry.
 */
#include "gui/screens/computerinput/MainPanel.h"

#include "base/PelGuiIF.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/keyboard/ComputerInputMessageManager.h"
#include "resources/ComputerInputResources.h"

namespace Gui::ComputerInput
{
namespace
{
// Pixels to spare right of and below the keyboard.
const int KEYBOARD_MARGIN = 4;

// Two or more entries count as assigned whatever they hold; a single entry counts only if it is
// assigned itself, and no entries never count.
bool isAssigned(const Backend::ComputerInput::KeyConfiguration& configuration)
{
    const auto& entries = configuration.getEntries();
    return entries.size() >= 2 || (entries.size() == 1 && entries.front().isAssigned());
}

void setHelp(HWND window, int helpId)
{
    WindowProperties::setInt(window, "HELP", helpId);
}
}  // namespace

MainPanel::MainPanel(ComputerInputPanel& owner)
    : SkinPanel(owner.getGui(), false, IDD_COMPUTER_INPUT_MAIN, true)
    , screen(owner)
    , keyboard(owner.getGui(), owner.getGui().getGdiManager().getUnselectedButtonBrush(),
               owner.getGui().getGdiManager().getSelectedButtonBrush(),
               owner.getGui().getGdiManager().getUnusedButtonBrush(),
               owner.getGui().getGdiManager().getUnusedSelectedButtonBrush(),
               owner.getGui().getGdiManager().getBackroundBrush(),
               owner.getGui().getGdiManager().getDisabledButtonBrush(),
               owner.getGui().getGdiManager().getFrameBrush(), this)
    , functionMenu(owner.getGui().getGdiManager(), IDR_COMPUTER_INPUT_FUNCTION_MENU)
    , presetButton(this, &owner.getGui(), false, false)
    , functionButton(this, &owner.getGui(), false, false)
    , shiftButton(this, &owner.getGui(), true, false)
    , controlButton(this, &owner.getGui(), true, false)
    , altButton(this, &owner.getGui(), true, false)
    , winButton(this, &owner.getGui(), true, false)
    , upModButton(this, &owner.getGui(), true, false)
{
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "MainPanel");
    presetButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_PRESET));
    functionButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_FUNCTION));
    shiftButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_SHIFT));
    controlButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_CONTROL));
    altButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_ALT));
    winButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_WIN));
    upModButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CI_UP_MOD));
    // The keyboard is created inside the dialog after the buttons, so growToFitChildren below sees
    // it.
    const HWND keyboardWindow = keyboard.create(instance, dialog);
    // The brush stays alive in the GUI's palette for as long as the buttons.
    const WindowsLib::Brush& colour = gui->getGdiManager().getUnselectedButtonBrush();
    // SetPropA takes a non-const handle, hence the cast; the property holds only the brush's
    // address.
    SetPropA(functionButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&colour));
    SetPropA(presetButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&colour));
    setHelp(keyboardWindow, IDS_CI_KEYBOARD_HELP);
    for (Button* modifier : {&shiftButton, &controlButton, &altButton, &winButton})
        setHelp(modifier->getWindow(), IDS_CI_MODIFIER_HELP);
    setHelp(presetButton.getWindow(), IDS_CI_PRESETS_HELP);
    setHelp(functionButton.getWindow(), IDS_CI_FUNCTIONS_HELP);
    setHelp(upModButton.getWindow(), IDS_CI_UP_MOD_HELP);
    // Marks and modifier states are set from the screen's data before the dialog is sized to fit
    // its children plus the margin.
    refreshAssignedMarks();
    upModButton.setCheckedState(screen.getUseKeyUpMod());
    updateModifierButtons();
    growToFitChildren(KEYBOARD_MARGIN);
}

bool MainPanel::isMultipleSelected(int kind)
{
    // The DATA kind always counts as multiple and has no current key; only the EDIT kind tracks
    // current.
    if (kind == ComputerKeyboardCtl::DATA)
        return true;
    return keyboard.countSelected() >= 2;
}

Key MainPanel::getCurrent(int kind)
{
    if (kind == ComputerKeyboardCtl::DATA)
        return Key(KeyCode(KeyCode::NONE));
    return current;
}

void MainPanel::setCurrent(const Key& key, int kind)
{
    if (kind != ComputerKeyboardCtl::DATA)
        current = key;
}

Button* MainPanel::getButton(int id)
{
    // A linear search over the seven buttons; any other id yields null.
    for (Button* button :
         {&presetButton, &functionButton, &shiftButton, &controlButton, &altButton, &winButton, &upModButton})
    {
        if (button->getId() == id)
            return button;
    }
    return nullptr;
}

void MainPanel::buttonChanged(int id, bool checked)
{
    RECT bounds = {};
    switch (id)
    {
    case IDC_CI_PRESET: {
        GetWindowRect(presetButton.getWindow(), &bounds);
        // GetWindowRect gives screen coordinates, so the menu opens at the button's top-right
        // corner; an empty name loads nothing.
        const std::string name = choosePreset(bounds.right, bounds.top);
        if (!name.empty())
            loadPreset(name);
        break;
    }
    case IDC_CI_FUNCTION:
        GetWindowRect(functionButton.getWindow(), &bounds);
        showFunctionMenu(bounds.right, bounds.top);
        break;
    case IDC_CI_SHIFT:
    case IDC_CI_CONTROL:
    case IDC_CI_ALT:
    case IDC_CI_WIN:
        setModifier(id, checked);
        break;
    case IDC_CI_UP_MOD:
        // UP MOD is stored on the screen and also posted to the backend.
        screen.setUseKeyUpMod(checked);
        screen.getBackendManager().postSetUseKeyUpMod(checked);
        break;
    default:
        break;
    }
}

void MainPanel::setModifier(int id, bool on)
{
    // The anchor key used for Shift range selection takes the modifier states of the buttons.
    current.shift = shiftButton.isChecked();
    current.control = controlButton.isChecked();
    current.alt = altButton.isChecked();
    current.win = winButton.isChecked();
    const ComputerKeyboardCtl::Modifiers oldModifiers = keyboard.getCurrentModifiers();
    ComputerKeyboardCtl::Modifiers newModifiers = oldModifiers;
    // flag refers into newModifiers; any id other than Shift, Control or Alt selects Win, and
    // buttonChanged passes only these four ids.
    bool& flag = id == IDC_CI_SHIFT     ? newModifiers.shift
                 : id == IDC_CI_CONTROL ? newModifiers.control
                 : id == IDC_CI_ALT     ? newModifiers.alt
                                        : newModifiers.win;
    // The keyboard is changed and repainted at once only when its modifier state actually differs
    // from the button's.
    if (flag != on)
    {
        flag = on;
        keyboard.setCurrentModifiers(newModifiers);
        keyboard.changeModifiers(oldModifiers, newModifiers);
        if (keyboard.getWindow() != nullptr)
        {
            InvalidateRect(keyboard.getWindow(), nullptr, TRUE);
            UpdateWindow(keyboard.getWindow());
        }
    }
    // Whatever changed, the settings go back to the first entry and are refreshed.
    screen.getSettingsPanel().getMainSettingsPanel().setFunctionIndex(0);
    screen.refreshSettings();
    updateModifierButtons();
}

void MainPanel::keyPressed(const Key& key)
{
    // A NONE key is not drawn but is still posted to the backend.
    if (key.code.getValue() != KeyCode::NONE)
    {
        ComputerKeyboardCtl::KeyState& state = keyboard.getKeyState(key);
        state.pressed = true;
        keyboard.redrawKey(state);
    }
    screen.getBackendManager().postKeyDown(key, false);
}

void MainPanel::keyReleased(const Key& key)
{
    if (key.code.getValue() != KeyCode::NONE)
    {
        ComputerKeyboardCtl::KeyState& state = keyboard.getKeyState(key);
        state.pressed = false;
        keyboard.redrawKey(state);
    }
    screen.getBackendManager().postKeyUp(key);
}

void MainPanel::updateModifierButtons()
{
    ComputerKeyboardCtl::Modifiers modifiers;
    modifiers.shift = shiftButton.isChecked();
    modifiers.control = controlButton.isChecked();
    modifiers.alt = altButton.isChecked();
    modifiers.win = winButton.isChecked();
    // The four slots follow the order Shift, Control, Alt, Win, matching the buttons array below.
    bool available[4] = {};
    keyboard.getModifierAvailability(modifiers, available[0], available[1], available[2], available[3]);
    Button* buttons[4] = {&shiftButton, &controlButton, &altButton, &winButton};
    for (int i = 0; i < 4; ++i)
    {
        const HWND window = buttons[i]->getWindow();
        if (window == nullptr)
            continue;
        // Each button is enabled or disabled as the keyboard reports, then repainted at once.
        EnableWindow(window, available[i] ? TRUE : FALSE);
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    }
}

void MainPanel::refreshAssignedMarks()
{
    // Every key is marked unassigned first; a key is redrawn here only when its mark flips to
    // assigned.
    keyboard.markAllUnassigned();
    for (const auto& entry : screen.getKeys().getMap())
    {
        const Backend::ComputerInput::KeyConfiguration& configuration = entry.second;
        if (!isAssigned(configuration))
            continue;
        ComputerKeyboardCtl::KeyState& state = keyboard.getKeyState(configuration.key);
        if (state.unassigned)
        {
            state.unassigned = false;
            keyboard.redrawKey(state);
        }
    }
}

void MainPanel::refreshAssignedMark(const Key& key)
{
    const Backend::ComputerInput::KeyConfiguration* configuration = screen.getKeys().find(key);
    // A key with no configuration counts as unassigned.
    const bool unassigned = configuration == nullptr || !isAssigned(*configuration);
    ComputerKeyboardCtl::KeyState& state = keyboard.getKeyState(key);
    if (state.unassigned != unassigned)
    {
        state.unassigned = unassigned;
        keyboard.redrawKey(state);
    }
}

void MainPanel::showFunctionMenu(int x, int y)
{
    // TPM_RETURNCMD makes TrackPopupMenu return the chosen id, or 0 when the menu is dismissed;
    // TPM_NONOTIFY keeps it from sending notifications.
    const int command =
        TrackPopupMenu(functionMenu.getMenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, getWindow(), nullptr);
    handleFunctionCommand(command);
}

void MainPanel::handleFunctionCommand(int command)
{
    switch (command)
    {
    case ID_CI_EDIT_PRESETS:
        Preset::PresetDialog(screen).run(getWindow());
        break;
    case ID_CI_SELECT_ALL:
        // Every key other than the NONE key is selected, so the whole keyboard becomes the EDIT
        // selection.
        keyboard.setOthersSelected(Key(KeyCode(KeyCode::NONE)), true, ComputerKeyboardCtl::EDIT);
        updateSettingsPanelVisibility();
        break;
    case ID_CI_INVERT_SELECTION:
        keyboard.invertSelection();
        updateSettingsPanelVisibility();
        break;
    case ID_CI_COPY_SETTINGS:
        screen.copySettings();
        break;
    case ID_CI_PASTE_SETTINGS:
        screen.pasteSettings();
        break;
    default:
        break;
    }
}

void MainPanel::updateSettingsPanelVisibility()
{
    // A NONE first key means the selection is empty, so the settings panel is hidden and not
    // refreshed.
    if (keyboard.getFirstSelected(ComputerKeyboardCtl::EDIT).code.getValue() == KeyCode::NONE)
    {
        screen.showSettingsPanel(false);
        return;
    }
    screen.showSettingsPanel(true);
    screen.refreshSettingsPanel();
}

void MainPanel::handleKeyRightClicked(const Key& key)
{
    // GetKeyState is negative while the key is held at this moment.
    selectByRightClick(key, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
}

void MainPanel::selectByRightClick(const Key& key, bool controlHeld, bool shiftHeld)
{
    const int kind = ComputerKeyboardCtl::EDIT;
    if (key.code.getValue() == KeyCode::NONE)
        return;
    // The entry index is reset before anything else, even when a range selection fails below and
    // returns.
    screen.resetFunctionIndex();
    if (keyboard.isSelected(key, kind))
    {
        // On a selected key: with Control, or when it is the only one selected, it is deselected;
        // with Shift and several selected, the range from current to it is selected; otherwise
        // only it stays selected and becomes current.
        if (controlHeld || !isMultipleSelected(kind))
            keyboard.setSelected(key, false, kind);
        else if (shiftHeld)
        {
            // A failed range returns without refreshing the panels and leaves current as it was.
            if (!keyboard.selectRange(current, key, kind))
                return;
        }
        else
        {
            keyboard.setOthersSelected(key, false, kind);
            current = key;
        }
    }
    else if (controlHeld)
    {
        keyboard.setSelected(key, true, kind);
        current = key;
    }
    else if (shiftHeld && current.code.getValue() != KeyCode::NONE)
    {
        if (!keyboard.selectRange(current, key, kind))
            return;
        current = key;
    }
    else
    {
        // A plain click clears the other keys first, then selects this one as the new anchor.
        keyboard.setOthersSelected(key, false, kind);
        keyboard.setSelected(key, true, kind);
        current = key;
    }
    // The panel is shown only while something is selected; handleSelectionChanged then updates the
    // modifier buttons.
    screen.showSettingsPanel(keyboard.isAnySelected(kind));
    screen.refreshSettingsPanel();
    handleSelectionChanged();
}

void MainPanel::loadPreset(const std::string& name)
{
    screen.getBackendManager().postLoadPreset(name);
}

std::string MainPanel::choosePreset(int x, int y)
{
    // Returns an empty name when no preset is chosen.
    return Preset::showPresetMenu(gui->getGdiManager(), screen.getPresetList(), getWindow(), x, y);
}
}  // namespace Gui::ComputerInput
