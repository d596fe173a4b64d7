/*
 * Runs on the backend thread. Post methods called on other threads wrap their arguments in heap
 * payloads and queue them through the master, and handleMessage takes those payloads back and
 * calls the ControlManager. Reports of played messages come from the clock thread without any
 * allocation: packReport squeezes routing and the producing cell into lParam, and unpackReport
 * rebuilds a PelMidiMessage from wParam and lParam. A case whose payload is missing is dropped
 * without calling the manager.
 */
#include "inputs/controls/ControlMessageManager.h"

#include "base/MessageManagerMaster.h"
#include "base/PelMidiMessage.h"
#include "inputs/controls/Control.h"
#include "inputs/controls/ControlManager.h"

#include <memory>

namespace Backend::Controls
{
using MidiEngine::PelMidiMessage;

namespace
{
// Columns 0 to 15 fit in the low nibble, so this byte never collides with a real column.
constexpr uint32_t NO_CELL = 0xFF;

// Index 0 is the least significant byte: byteOf(0x0403FF01, 2) is 0xFF.
uint32_t byteOf(int64_t word, int index)
{
    return static_cast<uint32_t>(word >> (8 * index)) & 0xFF;
}
}  // namespace

ControlMessageManager::ControlMessageManager(MessageManagerMaster& owner, ControlManager& manager)
    : MessageManager(owner)
    , controlManager(manager)
{
}

void ControlMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_SET_CONTROLS:
        // The unique_ptr owns the payload, so it is freed when the case ends whether or not it is
        // used.
        if (std::unique_ptr<std::vector<Control>> controls = takePayload<std::vector<Control>>(msg))
        {
            // applyInGui is the low 16 bits and refreshSettings the next 16; postSetControls with
            // refreshSettings true sends 0x10001.
            const uint64_t flags = static_cast<uint64_t>(msg.lParam);
            controlManager.setControls(*controls, (flags & 0xFFFF) != 0, ((flags >> 16) & 0xFFFF) != 0);
        }
        break;
    case MSG_LOAD_PRESET:
        if (std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
        {
            controlManager.loadPreset(*name);
        }
        break;
    case MSG_RENAME_PRESET: {
        // Both payloads are taken before the check, so if one is missing the other is still freed.
        std::unique_ptr<std::string> oldName = takePayload<std::string>(msg);
        std::unique_ptr<std::string> newName = takeLParamPayload<std::string>(msg);
        if (oldName && newName)
        {
            controlManager.renamePreset(*oldName, *newName);
        }
        break;
    }
    case MSG_DELETE_PRESET:
        if (std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
        {
            controlManager.deletePreset(*name);
        }
        break;
    case MSG_SAVE_PRESET: {
        std::unique_ptr<std::string> name = takePayload<std::string>(msg);
        std::unique_ptr<std::vector<Cell>> selection = takeLParamPayload<std::vector<Cell>>(msg);
        if (name && selection)
        {
            controlManager.savePreset(*name, *selection);
        }
        break;
    }
    case MSG_SET_CONTROL_VALUE:
        if (std::unique_ptr<SetValue> request = takePayload<SetValue>(msg))
        {
            // A value for a cell that has no control is dropped.
            if (Control* control = controlManager.getControlMap().find(request->cell))
            {
                controlManager.setControlValue(*control, request->value, request->notifyGui, true);
            }
        }
        break;
    case MSG_SEND_ALL_CONTROLS:
        controlManager.sendControls(false);
        break;
    case MSG_UPDATE_FROM_MIDI:
        controlManager.updateFromMidi(
            unpackReport(static_cast<uint64_t>(msg.wParam), static_cast<int64_t>(msg.lParam)));
        break;
    case MSG_SET_DATA_SELECTION:
        if (std::unique_ptr<std::vector<Cell>> selection = takePayload<std::vector<Cell>>(msg))
        {
            controlManager.setDataSelection(*selection);
        }
        break;
    default:
        break;
    }
}

void ControlMessageManager::postSetControls(const std::vector<Control>& controls, bool refreshSettings)
{
    // applyInGui is always set (bit 0); refreshSettings adds bit 16.
    master->postPayload(MSG_SET_CONTROLS, std::make_unique<std::vector<Control>>(controls),
                        static_cast<int64_t>((refreshSettings ? 1 : 0) << 16 | 1));
}

void ControlMessageManager::postRenamePreset(const std::string& oldName, const std::string& newName)
{
    master->postPayloads(MSG_RENAME_PRESET, std::make_unique<std::string>(oldName),
                         std::make_unique<std::string>(newName));
}

void ControlMessageManager::postDeletePreset(const std::string& name)
{
    master->postLParamPayload(MSG_DELETE_PRESET, std::make_unique<std::string>(name));
}

void ControlMessageManager::postSavePreset(const std::string& name, const std::vector<Cell>& selection)
{
    master->postPayloads(MSG_SAVE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::vector<Cell>>(selection));
}

void ControlMessageManager::postSetControlValue(const Cell& cell, int value)
{
    // Requests posted here never ask for a GUI notification.
    master->postPayload(MSG_SET_CONTROL_VALUE, std::make_unique<SetValue>(SetValue{cell, value, false}));
}

void ControlMessageManager::postSetDataSelection(const std::vector<Cell>& selection)
{
    master->postPayload(MSG_SET_DATA_SELECTION, std::make_unique<std::vector<Cell>>(selection));
}

void ControlMessageManager::postUpdateFromMidi(const PelMidiMessage& message)
{
    // The clock thread, inside the engine lock: a full or not yet running queue drops the report (counted by
    // the master); waiting here would stop all output and could wait on a reset that needs the lock.
    master->tryPostMessage(MSG_UPDATE_FROM_MIDI, message.getWparam(), packReport(message));
}

// Byte 0 the output, byte 1 the default-channel flag (bit 0) and the cell's row (bits 4-7), byte 2 the
// cell's column (0xFF: no cell), byte 3 the zone.
int64_t ControlMessageManager::packReport(const PelMidiMessage& message)
{
    const Cell cell = message.getFromControl();
    // Casting to unsigned turns negative coordinates into huge values, so one comparison per axis
    // also rejects them.
    const bool hasCell = static_cast<unsigned>(cell.x) <= 15 && static_cast<unsigned>(cell.y) <= 15;
    // Example: cell (3,2) on the default channel gives flags 1 | 2 << 4 = 0x21; with output 1 and
    // zone 0, packed is 0x00032101.
    const uint32_t flags =
        (message.isDefaultChannel() ? 1u : 0u) | (hasCell ? static_cast<uint32_t>(cell.y) << 4 : 0u);
    // An out-of-range cell packs column 0xFF and row 0.
    const uint32_t column = hasCell ? static_cast<uint32_t>(cell.x) : NO_CELL;
    // Each char is cast to unsigned char first, so a value of -1 contributes only 0xFF and no sign
    // bits spill into the other bytes.
    const uint32_t packed = static_cast<uint32_t>(static_cast<unsigned char>(message.getOutput())) |
                            flags << 8 | column << 16 |
                            static_cast<uint32_t>(static_cast<unsigned char>(message.getZone())) << 24;
    return static_cast<int64_t>(packed);
}

PelMidiMessage ControlMessageManager::unpackReport(uint64_t wParam, int64_t lParam)
{
    const MidiMessage midi(wParam);
    const uint32_t flags = byteOf(lParam, 1);
    const uint32_t column = byteOf(lParam, 2);
    // Column 0xFF restores the default Cell; otherwise the row comes back from the high nibble of
    // flags.
    const Cell cell =
        column == NO_CELL ? Cell() : Cell(static_cast<int>(column), static_cast<int>(flags >> 4));
    // The default-channel flag restores channel -1; otherwise the channel is taken from the MIDI
    // message.
    const char channel = (flags & 1) != 0 ? -1 : midi.getChannel();
    return PelMidiMessage(midi, static_cast<char>(byteOf(lParam, 0)), channel,
                          static_cast<char>(byteOf(lParam, 3)), cell);
}
}  // namespace Backend::Controls
