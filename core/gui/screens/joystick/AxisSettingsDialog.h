#pragma once

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinDialog.h"

namespace Gui::Joystick
{
class JoystickPanel;

// Edits the MIDI message of the shown entry of every selected axis: event, output, channel, zone, range and
// rest offset. Fields whose values differ among the axes are marked; every edit goes to the backend at once.
class AxisSettingsDialog final : public SkinDialog
{
  public:
    explicit AxisSettingsDialog(JoystickPanel& owner);
    ~AxisSettingsDialog() override = default;

    // The fixed lists and the outputs; before any window exists.
    void initialize();
    void updateMidiOutputList();
    void create(HWND parent, Skinner& skinner, int x, int y) override;

    void refresh();
    void clear();
    void setLimits();
    void enableFields();
    void markMixedValues();
    void handleFieldChange(int id);
    void handleEventChange();
    // The Event list's choice is a message kind that exists.
    bool hasValidEvent() const;

    ComboBox& getEventList() { return eventList; }
    ComboBox& getOutList() { return outList; }
    ComboBox& getChannelList() { return channelList; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void fillEventList();
    int readField(int id) const;

    JoystickPanel* screen;
    ComboBox channelList;
    ComboBox outList;
    ComboBox eventList;
};
}  // namespace Gui::Joystick
