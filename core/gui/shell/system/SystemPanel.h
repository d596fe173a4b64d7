#pragma once

#include "gui/screens/ScreenPlaceholder.h"

#include <array>

namespace Gui
{
namespace System
{
// The system panel: for now its screen and switch buttons as states that the GUI root sets, in a
// placeholder panel.
class SystemPanel final : public ScreenPlaceholder
{
  public:
    enum ButtonId
    {
        HELP_BUTTON,
        DISPLAY_BUTTON,
        OSC_BUTTON,
        JOYSTICK_BUTTON,
        COMPUTER_INPUT_BUTTON,
        MIDI_INPUT_BUTTON,
        CONTROL_BUTTON,
        OUTPUT_BUTTON,
        THRU_BUTTON,
        KEYBOARD_BUTTON,
        BUTTON_COUNT
    };

    explicit SystemPanel(PelGuiIF& pelGui);

    void setButton(ButtonId button, bool checked) { checkedStates[button] = checked; }
    bool isButtonChecked(ButtonId button) const { return checkedStates[button]; }

  private:
    std::array<bool, BUTTON_COUNT> checkedStates = {};
};
}  // namespace System
}  // namespace Gui
