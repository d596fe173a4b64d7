#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

#include <vector>

namespace Backend::ComputerInput
{
class KeyConfiguration;
class KeyConfigurationMap;

// The window messages that tell the computer-keyboard screen (its manager
// Gui::ComputerInput::ComputerInputGuiMessageManager) what the backend did. Heap payloads are copies that the
// screen deletes; freePayload frees those of a message nobody handles. Each is posted once, and only to a
// window: with a null window nothing is posted and no copy is made.
namespace ComputerInputGuiMessages
{
// lParam: std::vector<KeyConfiguration>, the configurations just set.
const UINT MSG_UPDATE_KEY_CONFIGURATIONS = MessageBlocks::COMPUTER_INPUT + 1;
// wParam: useKeyUpMod; lParam: KeyConfigurationMap, the whole map.
const UINT MSG_SET_KEY_CONFIGURATION_MAP = MessageBlocks::COMPUTER_INPUT + 2;
// The screen brings the keyboard hook's list of control keys up to date from its map.
const UINT MSG_UPDATE_HOOK_CONTROL_KEYS = MessageBlocks::COMPUTER_INPUT + 3;
// After a preset load: the settings panel goes back to the first entry and shows the configuration again.
const UINT MSG_REFRESH_SETTINGS = MessageBlocks::COMPUTER_INPUT + 4;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = MessageBlocks::COMPUTER_INPUT + 5;
// The answer to a preset rename or delete that the folder refused (PresetFolder::renamePreset,
// deletePreset): lParam PresetChangeFailure.
const UINT MSG_PRESET_NOT_CHANGED = MessageBlocks::COMPUTER_INPUT + 6;

void postKeyConfigurations(HWND window, const std::vector<KeyConfiguration>& list);
void postKeyConfigurationMap(HWND window, const KeyConfigurationMap& keys, bool useKeyUpMod);
void postUpdateHookControlKeys(HWND window);
void postRefreshSettings(HWND window);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace ComputerInputGuiMessages
}  // namespace Backend::ComputerInput
