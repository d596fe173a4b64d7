#pragma once

#include "gui/screens/joystick/FunctionPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/SkinWindow.h"

namespace Gui::Joystick
{
class JoystickPanel;

// The functions of the selected joystick buttons: the down function panel above the up function panel, in a
// window that takes their height.
class ButtonSettingsWindow final : public SkinWindow
{
  public:
    explicit ButtonSettingsWindow(JoystickPanel& owner);
    ~ButtonSettingsWindow() override = default;

    // The panels' fixed lists; before any window exists.
    void initialize();
    void create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y) override;

    // The down panel, then the up panel.
    void refresh();
    void updateMidiOutputList();
    // The settings dialogs let go of the functions shown: the configurations are about to be replaced.
    void clearBatches();
    // Either Function list has a choice.
    bool hasSelectedFunction() const;
    // The window takes the height of the panels again.
    void fitToPanels();

    FunctionPanel& getDownPanel() { return downPanel; }
    FunctionPanel& getUpPanel() { return upPanel; }

  private:
    void createChildren(HINSTANCE instance);

    SkinPanel innerPanel;
    FunctionPanel downPanel;
    FunctionPanel upPanel;
};
}  // namespace Gui::Joystick
