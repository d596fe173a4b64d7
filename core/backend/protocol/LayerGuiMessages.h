#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

class NoteToggle;
class RelativeFixedValue;
class SelectType;

namespace Backend::Layers
{
class LayerList;

// The window messages of the layers' block, which the layers screen's manager
// (Gui::Layers::LayerGuiMessageManager) handles: the changes it did not make itself. Payloads are heap copies
// that the screen takes with WindowsLib::takeWindowPayload; freePayload frees those of a
// message nobody handles. Each is posted once, only to a window (a null handle posts nothing and copies
// nothing), and never waited for.
// The posts are defined with the layers, whose types the payloads are.
namespace LayerGuiMessages
{
// lParam: vector of Layer, each put at the place of its id. Nothing posts it yet.
const UINT MSG_UPDATE_LAYERS = MessageBlocks::LAYERS + 1;

// lParam: LayerList.
const UINT MSG_SET_LAYER_LIST = MessageBlocks::LAYERS + 2;
// wParam: layer id; lParam: 1 selected, 0 not.
const UINT MSG_DATA_SELECT_LAYER = MessageBlocks::LAYERS + 3;
// wParam: SelectType; the screen resolves the choice itself. Posted by the core object.
const UINT MSG_EDIT_SELECT_LAYER = MessageBlocks::LAYERS + 4;
// wParam: layer id; lParam: RelativeFixedValue.
const UINT MSG_SET_LAYER_TRANSPOSE = MessageBlocks::LAYERS + 5;
const UINT MSG_SET_LAYER_VELOCITY = MessageBlocks::LAYERS + 6;
// wParam: layer id; lParam: the flag.
const UINT MSG_SET_LAYER_MUTE = MessageBlocks::LAYERS + 7;
const UINT MSG_SET_LAYER_MONO = MessageBlocks::LAYERS + 8;
const UINT MSG_SET_LAYER_SOLO = MessageBlocks::LAYERS + 9;
// wParam: layer id; lParam: the mode (0 off, 1 type1, 2 type2).
const UINT MSG_SET_LAYER_NOTE_TOGGLE = MessageBlocks::LAYERS + 10;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = MessageBlocks::LAYERS + 11;
// The answer to a preset rename or delete that the folder refused (PresetFolder::renamePreset,
// deletePreset): lParam PresetChangeFailure.
const UINT MSG_PRESET_NOT_CHANGED = MessageBlocks::LAYERS + 12;

void postLayerList(HWND window, const LayerList& list);
void postDataSelectLayer(HWND window, int layerId, bool selected);
void postEditSelectLayer(HWND window, const SelectType& which);
void postLayerTranspose(HWND window, int layerId, const RelativeFixedValue& value);
void postLayerVelocity(HWND window, int layerId, const RelativeFixedValue& value);
void postLayerMute(HWND window, int layerId, bool mute);
void postLayerMono(HWND window, int layerId, bool mono);
void postLayerSolo(HWND window, int layerId, bool solo);
void postLayerNoteToggle(HWND window, int layerId, const NoteToggle& toggle);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace LayerGuiMessages

}  // namespace Backend::Layers
