#pragma once

#include "gui/screens/joystick/JoystickCtl.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/JoyElementId.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"

namespace Gui::Joystick
{
class JoystickPanel;

// The upper part of the joystick screen: which joystick is shown, the preset (P) and function (F) buttons,
// INPUT (whether the joystick's device input is taken) and the picture. Keeps the picture's marks in step
// with the screen's copies, applies the right-click selection rules and posts what the mouse plays.
class MainPanel final : public SkinPanel, public JoystickCtl::Listener, public Button::Listener
{
  public:
    explicit MainPanel(JoystickPanel& owner);
    ~MainPanel() override = default;

    // The joystick list; before any window exists.
    void initialize();
    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    void refresh();
    void markAssignedElements();
    void updateButtonAssigned(const Backend::Joystick::JoyButtonElementId& id);
    void updateAxisAssigned(const Backend::Joystick::JoyAxisElementId& id);
    void showButtonState(const Backend::Joystick::JoyButtonElementId& id, bool down);
    // The key of the joystick list's choice: 0 or 1.
    int getJoystickShown() const;

    void buttonChanged(int id, bool checked) override;
    void showFunctionMenu(int x, int y);
    // A command of the function menu, as chosen there; 0 does nothing.
    void handleFunctionCommand(int command);

    void pad1Moved(int x, int y) override;
    void pad2Moved(int u, int v) override;
    void slider1Moved(int z) override;
    void slider2Moved(int r) override;
    void axisWheel(const Backend::Joystick::JoyAxisElementId& axis, int value, int steps) override;
    void axisSelected(int axis) override;
    void buttonSelected(int button) override;
    void buttonPressed(int button) override;
    void buttonReleased(int button) override;

    // The selection rule of a right click, with Control and Shift as held now.
    void handleElementClicked(const Backend::Joystick::JoyElementId& clicked);
    void selectByRightClick(const Backend::Joystick::JoyElementId& clicked, bool controlHeld, bool shiftHeld);

    static bool isAssigned(const Backend::Joystick::JoystickButtonConfiguration& configuration);
    static bool isAssigned(const Backend::Joystick::AxisConfiguration& configuration);

    JoystickCtl& getPicture() { return picture; }
    const JoystickCtl& getPicture() const { return picture; }
    ComboBox& getJoystickList() { return joystickList; }
    PopupMenu& getFunctionMenu() { return functionMenu; }
    const Backend::Joystick::JoyElementId& getAnchor() const { return anchor; }
    // The panel's buttons by control id; null for another id.
    Button* getButton(int id);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void postPair(UINT message, int first, int second);
    void postButton(UINT message, int button);

    JoystickPanel& screen;
    JoystickCtl picture;
    ComboBox joystickList;
    PopupMenu functionMenu;
    Backend::Joystick::JoyElementId anchor;
    Button presetButton;
    Button functionButton;
    Button inputButton;
};
}  // namespace Gui::Joystick
