#pragma once

#include "base/MessageBlocks.h"
#include "gui/framework/GuiMessageManager.h"
#include "midiinput/manager/MidiInputGuiMessages.h"

namespace Backend::MidiInput
{
class MidiEventConfigurationMap;
}  // namespace Backend::MidiInput

namespace Gui::MidiInput
{
class MidiInputPanel;

// The window messages the MIDI-input backend posts to its screen; numbers and payloads are those of the
// backend's posts, defined once for both ends. Every payload is taken on the first line of its case.
class MidiInputGuiMessageManager final : public GuiMessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::MIDI_INPUT;
    static constexpr UINT MSG_UPDATE_EVENT_CONFIGURATIONS =
        Backend::MidiInput::MidiInputGuiMessages::MSG_UPDATE_EVENT_CONFIGURATIONS;
    static constexpr UINT MSG_SET_EVENT_CONFIGURATION_MAP =
        Backend::MidiInput::MidiInputGuiMessages::MSG_SET_EVENT_CONFIGURATION_MAP;
    static constexpr UINT MSG_REFRESH = Backend::MidiInput::MidiInputGuiMessages::MSG_REFRESH;
    static constexpr UINT MSG_PRESET_SAVED = Backend::MidiInput::MidiInputGuiMessages::MSG_PRESET_SAVED;
    static constexpr UINT MSG_PRESET_NOT_CHANGED =
        Backend::MidiInput::MidiInputGuiMessages::MSG_PRESET_NOT_CHANGED;
    static constexpr UINT MSG_LAST = MessageBlocks::MIDI_INPUT + 5;

    MidiInputGuiMessageManager(GuiMessageManagerMaster& owner, MidiInputPanel& panel);

    bool wantMessage(UINT id) const override { return id >= MSG_FIRST && id <= MSG_LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

    // A copy of the map to the screen; nothing when gui is null.
    static void postMidiEventConfigurationMap(HWND gui,
                                              const Backend::MidiInput::MidiEventConfigurationMap& map)
    {
        Backend::MidiInput::MidiInputGuiMessages::postMidiEventConfigurationMap(gui, map);
    }

  private:
    MidiInputPanel& owner;
};
}  // namespace Gui::MidiInput
