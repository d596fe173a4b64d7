#pragma once

#include "gui/root/system/ProgramNameComboBox.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "resources/GuiRootResources.h"

#include <memory>
#include <vector>

namespace Backend
{
class PelPostIF;
}

namespace Gui::System
{
// The two-row strip at the top of the GUI: the current program and the default output with their previous
// and next buttons and lists, the screen buttons, the function menu, reset, MIDI thru and the global
// keyboard. Every click becomes a request to the core; the fields and switches change only when the GUI
// root passes on the core's answer.
class SystemPanel final : public SkinPanel, public Button::Listener
{
  public:
    // The buttons whose checked state the GUI root sets, by control id.
    enum ButtonId
    {
        HELP_BUTTON = IDC_SYSTEM_HELP,
        DISPLAY_BUTTON = IDC_SYSTEM_DISP,
        OSC_BUTTON = IDC_SYSTEM_OSC,
        JOYSTICK_BUTTON = IDC_SYSTEM_J_IN,
        COMPUTER_INPUT_BUTTON = IDC_SYSTEM_C_IN,
        MIDI_INPUT_BUTTON = IDC_SYSTEM_M_IN,
        CONTROL_BUTTON = IDC_SYSTEM_CTRL,
        OUTPUT_BUTTON = IDC_SYSTEM_OUT,
        THRU_BUTTON = IDC_SYSTEM_T,
        KEYBOARD_BUTTON = IDC_SYSTEM_K
    };

    SystemPanel(PelGuiIF& pelGui, Backend::PelPostIF& corePosts);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void buttonChanged(int id, bool checked) override;

    // Sets and repaints a button's checked state; the core is not asked.
    void setButton(ButtonId button, bool checked);
    bool isButtonChecked(ButtonId button) const;
    // The button of a control id, null for another id.
    Button* findButton(int controlId) const;

    // The enabled and present outputs of the GUI's port copy.
    void fillOutputList();
    // The current bank's programs, numbered from 1.
    void fillProgramList();
    // The current program selected and in the field.
    void showCurrentProgram();
    // The current program's number and name in the field, the list's selection untouched.
    void showProgramName();
    void showFunctionMenu(int x, int y);

    ComboBox& getOutputList() { return outputList; }
    ProgramNameComboBox& getProgramList() { return programList; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void handleListChoice(int controlId);
    std::string currentProgramText() const;

    Backend::PelPostIF* posts;
    ComboBox outputList;
    ProgramNameComboBox programList;
    PopupMenu functionMenu;
    std::vector<std::unique_ptr<Button>> buttons;
};
}  // namespace Gui::System
