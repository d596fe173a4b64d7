#pragma once

#include "functions/factory/FunctionEnumerator.h"
#include "gui/screens/functionsettings/FunctionEntryEditor.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/buttons/ButtonConfiguration.h"

#include <string>

namespace Gui::Joystick
{
class JoystickPanel;

// The down or the up function of the shown entry of every selected joystick button: the Function list of
// every kind, REPEAT (down panel only) and the function settings window that edits the chosen functions.
class FunctionPanel final : public SkinPanel,
                            public FunctionSettingsWindow::FunctionSettingsWindow::Listener,
                            public Backend::FunctionManagement::FunctionEnumerator,
                            public Button::Listener
{
  public:
    FunctionPanel(JoystickPanel& owner, bool downSide);
    ~FunctionPanel() override = default;

    // The settings window's fixed lists and the Function list; before any window exists.
    void initialize();
    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void addFunctionType(const Backend::FunctionManagement::FunctionTypeInfo& info) override;

    void refresh();
    bool hasMixedKinds();
    void markMixedValues();
    void handleFunctionChange();
    void setKeepSending(bool on);
    void functionSettingsChanged() override;
    void adaptHeight();
    void buttonChanged(int id, bool checked) override;

    bool isDown() const { return which; }
    ComboBox& getFunctionList() { return functionList; }
    const ComboBox& getFunctionList() const { return functionList; }
    Button& getRepeatButton() { return repeatButton; }
    FunctionSettingsWindow::FunctionSettingsWindow& getSettingsWindow() { return settingsWindow; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // The selected buttons, as the shared entry editor takes them.
    FunctionSettingsWindow::FunctionEntryEditor::Configurations selectedConfigurations();

    JoystickPanel* screen;
    FunctionSettingsWindow::FunctionSettingsWindow settingsWindow;
    FunctionSettingsWindow::FunctionEntryEditor editor;
    bool which;
    ComboBox functionList;
    Button repeatButton;
    RECT baseRect = {};
};
}  // namespace Gui::Joystick
