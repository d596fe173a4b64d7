#pragma once

#include "backend/oscillators/Oscillator.h"
#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"

#include <cstdint>
#include <string>
#include <vector>

class MessageManagerMaster;
class RelativeFixedValue;
class SelectType;

namespace Backend::Oscillators
{
class OscList;
class OscManager;

// The oscillators component's share of the backend thread: the oscillators screen's requests arrive here.
// Heap payloads are deleted by the handler.
class OscMessageManager final : public MessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::OSCILLATORS;  // accepted, carries nothing
    // wParam: a heap vector of Oscillator; lParam: non-zero echoes the list to the GUI.
    static constexpr UINT MSG_UPDATE_OSCILLATORS = MessageBlocks::OSCILLATORS + 1;
    // wParam: a heap OscList; lParam: echo as above.
    static constexpr UINT MSG_SET_OSCILLATORS = MessageBlocks::OSCILLATORS + 2;
    // lParam: a heap preset name.
    static constexpr UINT MSG_LOAD_PRESET = MessageBlocks::OSCILLATORS + 3;
    // wParam: a heap old name; lParam: a heap new name.
    static constexpr UINT MSG_RENAME_PRESET = MessageBlocks::OSCILLATORS + 4;
    // lParam: a heap preset name.
    static constexpr UINT MSG_DELETE_PRESET = MessageBlocks::OSCILLATORS + 5;
    // wParam: a heap preset name; lParam: a heap vector of int ids.
    static constexpr UINT MSG_SAVE_PRESET = MessageBlocks::OSCILLATORS + 6;
    // wParam: a heap vector of int ids.
    static constexpr UINT MSG_SET_SELECTED_OSCILLATORS = MessageBlocks::OSCILLATORS + 7;
    // wParam: packSelectType; lParam: the OnOffToggle value.
    static constexpr UINT MSG_CHANGE_PLAYING = MessageBlocks::OSCILLATORS + 8;
    // wParam: oscillator id in bits 0-15; lParam: packRelativeFixedValue.
    static constexpr UINT MSG_CHANGE_SPEED = MessageBlocks::OSCILLATORS + 9;
    // wParam: packSelectType; lParam: the MIDI value in bits 0-15.
    static constexpr UINT MSG_SET_SPEED_FROM_MIDI = MessageBlocks::OSCILLATORS + 10;
    // wParam: oscillator id in bits 0-15; lParam: the TimeIntervalType value.
    static constexpr UINT MSG_SET_SPEED_MODE = MessageBlocks::OSCILLATORS + 11;
    static constexpr UINT MSG_LAST = MessageBlocks::OSCILLATORS + 12;  // accepted, carries nothing

    OscMessageManager(MessageManagerMaster& owner, OscManager& manager);

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    // Each makes its heap payloads and posts; the backend replaces its list (without echo), renames, deletes
    // or saves a preset, or sets the selection.
    void postSetOscillators(const OscList& list);
    void postRenamePreset(const std::string& oldName, const std::string& newName);
    void postDeletePreset(const std::string& name);
    void postSavePreset(const std::string& name, const std::vector<int>& ids);
    void postSetSelectedOscillators(const std::vector<int>& ids);
    // The screen's requests: changed oscillators (each at the place of its id), a preset to load, start or
    // stop, a speed in ticks and a speed mode of the oscillator at index.
    void postUpdateOscillators(const std::vector<Oscillator>& changed, bool echo);
    void postLoadPreset(const std::string& name);
    void postChangePlaying(const SelectType& which, int onOffToggle);
    void postChangeSpeed(int index, const RelativeFixedValue& value);
    void postSetSpeedMode(int index, int mode);

    // The kind in bits 0-15, the index in bits 16-31.
    static uint64_t packSelectType(const SelectType& which);
    static SelectType unpackSelectType(uint64_t packed);
    // Relative: bits 0-7 set, and bits 8-15 too when negative; the magnitude in bits 16-31.
    static int64_t packRelativeFixedValue(const RelativeFixedValue& value);
    static RelativeFixedValue unpackRelativeFixedValue(int64_t packed);

  private:
    OscManager& oscManager;
};

}  // namespace Backend::Oscillators
