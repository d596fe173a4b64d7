/*
 * Shows and edits one side, down or up, of the function held by the selected joystick buttons at
 * the entry index the settings panel shows. refresh reads the first selected button to set the
 * Function list, REPEAT and the settings editor. markMixedValues then marks the fields on which
 * the selected buttons disagree. An edit through the list, REPEAT or the settings window copies
 * the selected configurations by value and posts them to the owning JoystickPanel. The panel's
 * height follows its settings window on MSG_SIZE_CHANGED, after which the enclosing button window
 * refits.
 */
#include "gui/screens/joystick/FunctionPanel.h"

#include "base/PelGuiIF.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/model/Function.h"
#include "functions/model/FunctionTypeInfo.h"
#include "functions/model/NoFunction.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/JoystickResources.h"

#include <memory>
#include <vector>

namespace Gui::Joystick
{
using Backend::Joystick::JoystickButtonConfiguration;

namespace
{
// Rows per column handed to the Function list when it is attached.
const int FUNCTIONS_PER_COLUMN = 15;
// Gap added below a settings window that has height; the down panel gets 8 pixels, the up panel 3.
const int DOWN_EXTRA_HEIGHT = 8;
const int UP_EXTRA_HEIGHT = 3;

}  // namespace

// settingsWindow is declared before editor, so it is already constructed when editor is bound to
// it.
FunctionPanel::FunctionPanel(JoystickPanel& owner, bool downSide)
    : SkinPanel(owner.getGui(), false, IDD_JOYSTICK_FUNCTION, false)
    , screen(&owner)
    , settingsWindow(&owner.getGui(), this)
    , editor(settingsWindow, downSide ? FunctionSettingsWindow::FunctionEntryEditor::Side::DOWN
                                      : FunctionSettingsWindow::FunctionEntryEditor::Side::UP)
    , which(downSide)
    , functionList(owner.getGui().getGdiManager())
    , repeatButton(this, &owner.getGui(), true, false)
{
}

void FunctionPanel::initialize()
{
    settingsWindow.midiSettingsDialog.initialize();
    settingsWindow.selectControlSettingsDialog.initialize();
    // Clearing first keeps a second initialize from leaving earlier entries in the list.
    functionList.clear();
    enumerate();
}

void FunctionPanel::addFunctionType(const Backend::FunctionManagement::FunctionTypeInfo& info)
{
    // The type name is the key that setSelectedKey and getSelectedKey use; the display name is
    // only what the list shows.
    functionList.addItem(info.typeName, info.displayName);
}

void FunctionPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "FunctionPanel");
    // REPEAT takes over a placeholder control on both panels, but only the down panel shows it and
    // gives it help.
    repeatButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_REPEAT));
    functionList.attach(GetDlgItem(dialog, IDC_JOY_FUNCTION_LIST), FUNCTIONS_PER_COLUMN);
    SetDlgItemTextA(dialog, IDC_JOY_FUNCTION_LABEL, which ? "Down Function:" : "Up Function:");
    if (which)
    {
        ShowWindow(repeatButton.getWindow(), SW_SHOWNA);
        WindowProperties::setInt(repeatButton.getWindow(), "HELP", IDS_JOY_REPEAT_HELP);
    }
    RECT client = {};
    GetClientRect(dialog, &client);
    // The settings window is made as wide as the panel's client area.
    settingsWindow.create(instance, dialog, client.right);
    // baseRect keeps the panel's size before any settings height is added; adaptHeight always
    // grows from this size, so repeated calls do not add up.
    GetWindowRect(dialog, &baseRect);
}

FunctionSettingsWindow::FunctionEntryEditor::Configurations FunctionPanel::selectedConfigurations()
{
    FunctionSettingsWindow::FunctionEntryEditor::Configurations configurations;
    // Only pointers are gathered, so the editor works on the JoystickPanel's own configurations.
    for (JoystickButtonConfiguration* button : screen->getSelectedButtons())
        configurations.push_back(button);
    return configurations;
}

void FunctionPanel::refresh()
{
    const Backend::Joystick::JoyElementId first = screen->getFirstSelected();
    const JoystickButtonConfiguration* button =
        first.selectsButton() ? screen->getButtons().find(first.button) : nullptr;
    // Nothing changes when the first selection is an axis, names no known button, or the panel has
    // no window yet.
    if (button == nullptr || getWindow() == nullptr)
        return;
    const int index = screen->getSettingsPanel().getFunctionIndex();
    const std::string name = editor.getKind(button, index);
    functionList.setSelectedKey(name);
    repeatButton.setCheckedState(FunctionSettingsWindow::FunctionEntryEditor::getKeepSending(button, index));
    // Every batch starts empty, so that no dialog keeps a function the copies no longer hold.
    editor.refresh(selectedConfigurations(), index);
    // The list's help text follows the kind that is chosen, looked up by its type name.
    WindowProperties::setInt(functionList.getWindow(), "HELP",
                             FunctionSettingsWindow::FunctionEntryEditor::getHelpId(name, &gui->getPelIF()));
    markMixedValues();
}

bool FunctionPanel::hasMixedKinds()
{
    return editor.kindsDiffer(selectedConfigurations(), screen->getSettingsPanel().getFunctionIndex());
}

void FunctionPanel::markMixedValues()
{
    const int index = screen->getSettingsPanel().getFunctionIndex();
    const FunctionSettingsWindow::FunctionEntryEditor::Configurations selected = selectedConfigurations();
    WindowProperties::setFlag(
        repeatButton.getWindow(), "GRAYTEXT",
        FunctionSettingsWindow::FunctionEntryEditor::keepSendingDiffers(selected, index));
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, FALSE);
    Skinner::indicateInvalidValue(getWindow(), IDC_JOY_FUNCTION_LIST, editor.kindsDiffer(selected, index));
}

void FunctionPanel::handleFunctionChange()
{
    // Once a kind is picked, every selected button shares it, so the mixed mark is cleared before
    // the change.
    Skinner::setGrayText(getWindow(), IDC_JOY_FUNCTION_LIST, false, true);
    const int index = screen->getSettingsPanel().getFunctionIndex();
    std::vector<JoystickButtonConfiguration> changed;
    // Only the configurations that changeKind reports as changed are copied and posted.
    for (Backend::ButtonConfiguration* configuration :
         editor.changeKind(selectedConfigurations(), index, functionList.getSelectedKey(), &gui->getPelIF()))
        changed.push_back(*static_cast<JoystickButtonConfiguration*>(configuration));
    // When no button changed, nothing is posted.
    if (!changed.empty())
        screen->postButtonConfigurations(changed, true);
}

void FunctionPanel::setKeepSending(bool on)
{
    // All selected buttons get the same value, so the gray mixed mark no longer applies.
    WindowProperties::setFlag(repeatButton.getWindow(), "GRAYTEXT", false);
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, FALSE);
    FunctionSettingsWindow::FunctionEntryEditor::setKeepSending(
        selectedConfigurations(), screen->getSettingsPanel().getFunctionIndex(), on);
    std::vector<JoystickButtonConfiguration> changed;
    // Every selected button is posted, whether or not its flag actually changed.
    for (JoystickButtonConfiguration* button : screen->getSelectedButtons())
        changed.push_back(*button);
    if (!changed.empty())
        screen->postButtonConfigurations(changed, false);
}

void FunctionPanel::functionSettingsChanged()
{
    std::vector<JoystickButtonConfiguration> changed;
    for (JoystickButtonConfiguration* button : screen->getSelectedButtons())
        changed.push_back(*button);
    if (!changed.empty())
        screen->postButtonConfigurations(changed, false);
}

void FunctionPanel::adaptHeight()
{
    if (getWindow() == nullptr)
        return;
    // extra stays 0 when there is no settings window or it has no height, so no gap is added. For
    // example, a settings window 120 pixels high on the down panel gives an extra of 128.
    int extra = 0;
    if (const HWND window = settingsWindow.getWindow())
    {
        RECT bounds = {};
        GetWindowRect(window, &bounds);
        extra = bounds.bottom - bounds.top;
    }
    if (extra > 0)
        extra += which ? DOWN_EXTRA_HEIGHT : UP_EXTRA_HEIGHT;
    modifyHeight(baseRect.bottom - baseRect.top + extra);
    // A settings window as wide as the bordered template around it would reach past its frame.
    growToFitChildren(0);
    // The enclosing window is refit last, so it picks up this panel's new height.
    screen->getSettingsPanel().getButtonWindow().fitToPanels();
}

void FunctionPanel::buttonChanged(int id, bool checked)
{
    if (id == IDC_JOY_REPEAT)
        setKeepSending(checked);
}

INT_PTR FunctionPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Combo box change notices carry the control id in lParam; only the Function list is handled
    // here.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE && static_cast<int>(lParam) == IDC_JOY_FUNCTION_LIST)
        handleFunctionChange();
    else if (message == GuiMessages::MSG_SIZE_CHANGED)
    {
        adaptHeight();
        // The size message is consumed here and not passed to the base panel.
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Joystick
