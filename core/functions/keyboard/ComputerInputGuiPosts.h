#pragma once

#include "base/Win32.h"

#include <vector>

namespace Backend
{
namespace ComputerInput
{
class KeyConfiguration;
class KeyConfigurationMap;

// The window messages that tell the computer-keyboard screen (its manager
// Gui::ComputerInput::ComputerInputGuiMessageManager) what the backend did. Heap payloads are copies that the
// screen deletes; freePayload frees those of a message nobody handles. Each is posted once, and only to a
// window: with a null window nothing is posted and no copy is made.
namespace ComputerInputGuiPosts
{
// lParam: std::vector<KeyConfiguration>, the configurations just set.
const UINT MSG_UPDATE_KEY_CONFIGURATIONS = WM_APP + 701;
// wParam: useKeyUpMod; lParam: KeyConfigurationMap, the whole map.
const UINT MSG_SET_KEY_CONFIGURATION_MAP = WM_APP + 702;
// The screen brings the keyboard hook's list of control keys up to date from its map.
const UINT MSG_UPDATE_HOOK_CONTROL_KEYS = WM_APP + 703;
// After a preset load: the settings panel goes back to the first entry and shows the configuration again.
const UINT MSG_REFRESH_SETTINGS = WM_APP + 704;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = WM_APP + 705;

void postKeyConfigurations(HWND window, const std::vector<KeyConfiguration>& list);
void postKeyConfigurationMap(HWND window, const KeyConfigurationMap& keys, bool useKeyUpMod);
void postUpdateHookControlKeys(HWND window);
void postRefreshSettings(HWND window);

// Deletes the payload of one of these messages; nothing for any other.
void freePayload(const MSG& msg);
}  // namespace ComputerInputGuiPosts
}  // namespace ComputerInput
}  // namespace Backend
