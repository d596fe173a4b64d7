#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

#include <vector>

namespace Backend::MidiInput
{
class MidiEventConfiguration;
class MidiEventConfigurationMap;

// The window messages that tell the MIDI-input screen (its manager
// Gui::MidiInput::MidiInputGuiMessageManager) what the backend did. Payloads are heap copies that the screen
// takes with WindowsLib::takeWindowPayload; freePayload frees those of a message nobody
// handles. Each is posted once, only to a window: with a null window nothing is posted and no copy is made.
namespace MidiInputGuiMessages
{
// lParam: std::vector<MidiEventConfiguration>, the rules just stored.
const UINT MSG_UPDATE_EVENT_CONFIGURATIONS = MessageBlocks::MIDI_INPUT + 1;
// lParam: MidiEventConfigurationMap, every rule.
const UINT MSG_SET_EVENT_CONFIGURATION_MAP = MessageBlocks::MIDI_INPUT + 2;
// After a preset load: the screen goes back to its first translation and refreshes everything.
const UINT MSG_REFRESH = MessageBlocks::MIDI_INPUT + 3;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = MessageBlocks::MIDI_INPUT + 4;
// The answer to a preset rename or delete that the folder refused (PresetFolder::renamePreset,
// deletePreset): lParam PresetChangeFailure.
const UINT MSG_PRESET_NOT_CHANGED = MessageBlocks::MIDI_INPUT + 5;

void postUpdateEventConfigurations(HWND window, const std::vector<MidiEventConfiguration>& configurations);
void postMidiEventConfigurationMap(HWND window, const MidiEventConfigurationMap& map);
void postRefresh(HWND window);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace MidiInputGuiMessages
}  // namespace Backend::MidiInput
