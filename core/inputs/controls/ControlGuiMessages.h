#pragma once

#include "base/Cell.h"
#include "base/MessageBlocks.h"
#include "base/Win32.h"
#include "functions/selection/ControlFocusPost.h"

#include <vector>

namespace Backend::Controls
{
class Control;
class ControlMap;

// The window messages that tell the controls screen (Gui::Controls::ControlGuiMessageManager) what changed
// on the backend. Payloads are heap copies that the screen takes with WindowsLib::takeWindowPayload;
// freePayload frees those of a message nobody handles. Each is posted once, only to a window (a null handle
// posts nothing and copies nothing), and never waited for.
namespace ControlGuiMessages
{
// wParam: refreshSettings << 16 | applyInGui; lParam: std::vector<Control>.
const UINT MSG_UPDATE_CONTROLS = MessageBlocks::CONTROLS + 1;
// lParam: ControlMap.
const UINT MSG_SET_CONTROL_MAP = MessageBlocks::CONTROLS + 2;
// wParam: the cell's key; lParam: the value.
const UINT MSG_SET_CONTROL_VALUE = MessageBlocks::CONTROLS + 3;
// wParam: the cell's key; lParam: 1 selected, 0 not.
const UINT MSG_DATA_SELECT_CONTROL = MessageBlocks::CONTROLS + 4;
// Posted by the SetWidgetFocus function and translation, not by the component.
const UINT MSG_SELECT_CONTROL = FunctionManagement::Functions::ControlFocusPost::MSG_SELECT_CONTROL;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = MessageBlocks::CONTROLS + 6;
// The answer to a preset rename or delete that the folder refused (PresetFolder::renamePreset,
// deletePreset): lParam PresetChangeFailure.
const UINT MSG_PRESET_NOT_CHANGED = MessageBlocks::CONTROLS + 7;

void postUpdateControls(HWND window, const std::vector<Control>& controls, bool applyInGui,
                        bool refreshSettings);
void postControlMap(HWND window, const ControlMap& map);
void postControlValue(HWND window, const Cell& cell, int value);
void postDataSelectControl(HWND window, const Cell& cell, bool selected);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace ControlGuiMessages
}  // namespace Backend::Controls
