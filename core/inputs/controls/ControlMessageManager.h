#pragma once

#include "backend/protocol/ControlFollower.h"
#include "base/Cell.h"
#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"

#include <cstdint>
#include <string>
#include <vector>

class MessageManagerMaster;

namespace Backend
{
namespace MidiEngine
{
class PelMidiMessage;
}

namespace Controls
{
class Control;
class ControlManager;

// The controls component's share of the backend thread: the controls screen's requests and the messages the
// engine played arrive here. Heap payloads are deleted by the handler.
class ControlMessageManager final : public MessageManager, public MidiEngine::ControlFollower
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::CONTROLS;  // accepted, carries nothing
    // wParam: a heap std::vector<Control>; lParam: applyInGui in bits 0-15, refreshSettings in bits 16-31.
    static constexpr UINT MSG_SET_CONTROLS = MessageBlocks::CONTROLS + 1;
    // lParam: a heap preset name.
    static constexpr UINT MSG_LOAD_PRESET = MessageBlocks::CONTROLS + 2;
    // wParam: a heap old name; lParam: a heap new name.
    static constexpr UINT MSG_RENAME_PRESET = MessageBlocks::CONTROLS + 3;
    // lParam: a heap preset name.
    static constexpr UINT MSG_DELETE_PRESET = MessageBlocks::CONTROLS + 4;
    // wParam: a heap preset name; lParam: a heap std::vector<Cell>.
    static constexpr UINT MSG_SAVE_PRESET = MessageBlocks::CONTROLS + 5;
    // wParam: a heap SetValue.
    static constexpr UINT MSG_SET_CONTROL_VALUE = MessageBlocks::CONTROLS + 6;
    static constexpr UINT MSG_SEND_ALL_CONTROLS = MessageBlocks::CONTROLS + 7;
    // wParam: the message part of the played message; lParam: its routing and producing cell (packReport).
    static constexpr UINT MSG_UPDATE_FROM_MIDI = MessageBlocks::CONTROLS + 8;
    // wParam: a heap std::vector<Cell>.
    static constexpr UINT MSG_SET_DATA_SELECTION = MessageBlocks::CONTROLS + 9;
    static constexpr UINT MSG_LAST = MessageBlocks::CONTROLS + 10;  // accepted, carries nothing

    struct SetValue
    {
        Cell cell;
        int value = 0;
        bool notifyGui = false;
    };

    ControlMessageManager(MessageManagerMaster& owner, ControlManager& manager);

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    void postSetControls(const std::vector<Control>& controls, bool refreshSettings);
    void postRenamePreset(const std::string& oldName, const std::string& newName);
    void postDeletePreset(const std::string& name);
    void postSavePreset(const std::string& name, const std::vector<Cell>& selection);
    void postSetControlValue(const Cell& cell, int value);
    void postSetDataSelection(const std::vector<Cell>& selection);
    // On the clock thread: allocates nothing and never waits; a report the queue refuses is dropped.
    void postUpdateFromMidi(const MidiEngine::PelMidiMessage& message) override;

    // The played message's output, default-channel flag, zone and producing cell in one parameter that
    // fits 32 bits; the input is not kept.
    static int64_t packReport(const MidiEngine::PelMidiMessage& message);
    static MidiEngine::PelMidiMessage unpackReport(uint64_t wParam, int64_t lParam);

  private:
    ControlManager& controlManager;
};
}  // namespace Controls
}  // namespace Backend
