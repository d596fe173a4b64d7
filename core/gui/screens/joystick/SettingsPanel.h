#pragma once

#include "gui/screens/joystick/AxisSettingsDialog.h"
#include "gui/screens/joystick/ButtonSettingsWindow.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui::Joystick
{
class JoystickPanel;

// The lower part of the joystick screen, shown while axes or buttons are selected: the name of the selection
// with "<" and ">" choosing which entry of their lists is edited (the function index), and below it the axis
// dialog or the button function panels, whichever fits the first selected element.
class SettingsPanel final : public SkinPanel, public Button::Listener
{
  public:
    explicit SettingsPanel(JoystickPanel& owner);
    ~SettingsPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    void setFunctionIndex(int index);
    int getFunctionIndex() const { return functionIndex; }
    void refresh();
    void showElementName();
    void updateArrows();
    void adaptHeight();
    // Whether the shown entry holds an event or a function kind, so that ">" may step past it.
    bool canShowNextEntry() const;

    void buttonChanged(int id, bool checked) override;

    AxisSettingsDialog& getAxisDialog() { return axisDialog; }
    ButtonSettingsWindow& getButtonWindow() { return buttonWindow; }
    Button& getPreviousButton() { return previousButton; }
    Button& getNextButton() { return nextButton; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    JoystickPanel& screen;
    int functionIndex = 0;
    AxisSettingsDialog axisDialog;
    ButtonSettingsWindow buttonWindow;
    Button previousButton;
    Button nextButton;
    RECT baseRect = {};
};
}  // namespace Gui::Joystick
