#pragma once

#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"
#include "midiinput/model/MidiEvent.h"

#include <string>
#include <vector>

namespace Backend::MidiInput
{
class MidiEventConfiguration;
class MidiInputManager;

// The MIDI-input component's thread messages on the backend thread. Heap payloads are made by the poster and
// deleted here once handled.
class MidiInputMessageManager final : public MessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::MIDI_INPUT;  // accepted, carries nothing
    // wParam: a heap std::vector<MidiEventConfiguration>; lParam: 1 echoes them to the GUI, 0 not.
    static constexpr UINT MSG_SET_EVENT_CONFIGURATIONS = MessageBlocks::MIDI_INPUT + 1;
    // lParam: a heap preset name.
    static constexpr UINT MSG_LOAD_PRESET = MessageBlocks::MIDI_INPUT + 2;
    // wParam: a heap old name; lParam: a heap new name.
    static constexpr UINT MSG_RENAME_PRESET = MessageBlocks::MIDI_INPUT + 3;
    // lParam: a heap preset name.
    static constexpr UINT MSG_DELETE_PRESET = MessageBlocks::MIDI_INPUT + 4;
    // wParam: a heap preset name; lParam: a heap std::vector<MidiEvent>, the selection.
    static constexpr UINT MSG_SAVE_PRESET = MessageBlocks::MIDI_INPUT + 5;
    static constexpr UINT MSG_LAST = MessageBlocks::MIDI_INPUT + 6;  // accepted, carries nothing

    MidiInputMessageManager(MessageManagerMaster& owner, MidiInputManager& manager);

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    // Each retries until the backend thread's queue takes it.
    void postEventConfigurations(const std::vector<MidiEventConfiguration>& configurations, bool echo);
    void postLoadPreset(const std::string& name);
    void postRenamePreset(const std::string& oldName, const std::string& newName);
    void postDeletePreset(const std::string& name);
    void postSavePreset(const std::string& name, const std::vector<MidiEvent>& selection);

  private:
    MidiInputManager& midiInputManager;
};
}  // namespace Backend::MidiInput
