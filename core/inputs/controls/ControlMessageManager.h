#pragma once

#include "backend/protocol/ControlFollower.h"
#include "base/Cell.h"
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
    static constexpr UINT MSG_FIRST = WM_APP + 1200;  // accepted, carries nothing
    // wParam: a heap std::vector<Control>; lParam: applyInGui in bits 0-15, refreshSettings in bits 16-31.
    static constexpr UINT MSG_SET_CONTROLS = WM_APP + 1201;
    // lParam: a heap preset name.
    static constexpr UINT MSG_LOAD_PRESET = WM_APP + 1202;
    // wParam: a heap old name; lParam: a heap new name.
    static constexpr UINT MSG_RENAME_PRESET = WM_APP + 1203;
    // lParam: a heap preset name.
    static constexpr UINT MSG_DELETE_PRESET = WM_APP + 1204;
    // wParam: a heap preset name; lParam: a heap std::vector<Cell>.
    static constexpr UINT MSG_SAVE_PRESET = WM_APP + 1205;
    // wParam: a heap SetValue.
    static constexpr UINT MSG_SET_CONTROL_VALUE = WM_APP + 1206;
    static constexpr UINT MSG_SEND_ALL_CONTROLS = WM_APP + 1207;
    // wParam: the message part of the played message; lParam: its routing and producing cell (packReport).
    static constexpr UINT MSG_UPDATE_FROM_MIDI = WM_APP + 1208;
    // wParam: a heap std::vector<Cell>.
    static constexpr UINT MSG_SET_DATA_SELECTION = WM_APP + 1209;
    static constexpr UINT MSG_LAST = WM_APP + 1210;  // accepted, carries nothing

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
