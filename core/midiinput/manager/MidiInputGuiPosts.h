#pragma once

#include "base/Win32.h"

#include <vector>

namespace Backend
{
namespace MidiInput
{
class MidiEventConfiguration;
class MidiEventConfigurationMap;

// The window messages that tell the MIDI-input screen (its manager
// Gui::MidiInput::MidiInputGuiMessageManager) what the backend did. Payloads are heap copies that the screen
// takes with WindowsLib::takeWindowPayload; GuiMessageBlock::freePayload frees those of a message nobody
// handles. Each is posted once, only to a window: with a null window nothing is posted and no copy is made.
namespace MidiInputGuiPosts
{
const UINT BLOCK_START = WM_APP + 950;

// lParam: std::vector<MidiEventConfiguration>, the rules just stored.
const UINT MSG_UPDATE_EVENT_CONFIGURATIONS = WM_APP + 951;
// lParam: MidiEventConfigurationMap, every rule.
const UINT MSG_SET_EVENT_CONFIGURATION_MAP = WM_APP + 952;
// After a preset load: the screen goes back to its first translation and refreshes everything.
const UINT MSG_REFRESH = WM_APP + 953;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = WM_APP + 954;

void postUpdateEventConfigurations(HWND window, const std::vector<MidiEventConfiguration>& configurations);
void postMidiEventConfigurationMap(HWND window, const MidiEventConfigurationMap& map);
void postRefresh(HWND window);
}  // namespace MidiInputGuiPosts
}  // namespace MidiInput
}  // namespace Backend
