#pragma once

#include "base/Win32.h"

class NoteToggle;
class RelativeFixedValue;
class SelectType;

namespace Backend
{
namespace Layers
{
class LayerList;

// The window messages of the layers' block, which the layers screen's manager
// (Gui::Layers::LayerGuiMessageManager) handles: the changes it did not make itself. Payloads are heap copies
// that the screen takes with WindowsLib::takeWindowPayload; GuiMessageBlock::freePayload frees those of a
// message nobody handles. Each is posted once, only to a window (a null handle posts nothing and copies
// nothing), and never waited for.
namespace LayerGuiMessages
{
const UINT BLOCK_START = WM_APP + 1950;
const UINT BLOCK_LAST = WM_APP + 1962;

// lParam: vector of Layer, each put at the place of its id. Nothing posts it yet.
const UINT MSG_UPDATE_LAYERS = WM_APP + 1951;

// lParam: LayerList.
const UINT MSG_SET_LAYER_LIST = WM_APP + 1952;
// wParam: layer id; lParam: 1 selected, 0 not.
const UINT MSG_DATA_SELECT_LAYER = WM_APP + 1953;
// wParam: SelectType; the screen resolves the choice itself. Posted by the core object.
const UINT MSG_EDIT_SELECT_LAYER = WM_APP + 1954;
// wParam: layer id; lParam: RelativeFixedValue.
const UINT MSG_SET_LAYER_TRANSPOSE = WM_APP + 1955;
const UINT MSG_SET_LAYER_VELOCITY = WM_APP + 1956;
// wParam: layer id; lParam: the flag.
const UINT MSG_SET_LAYER_MUTE = WM_APP + 1957;
const UINT MSG_SET_LAYER_MONO = WM_APP + 1958;
const UINT MSG_SET_LAYER_SOLO = WM_APP + 1959;
// wParam: layer id; lParam: the mode (0 off, 1 type1, 2 type2).
const UINT MSG_SET_LAYER_NOTE_TOGGLE = WM_APP + 1960;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = WM_APP + 1961;

void postLayerList(HWND window, const LayerList& list);
void postDataSelectLayer(HWND window, int layerId, bool selected);
void postEditSelectLayer(HWND window, const SelectType& which);
void postLayerTranspose(HWND window, int layerId, const RelativeFixedValue& value);
void postLayerVelocity(HWND window, int layerId, const RelativeFixedValue& value);
void postLayerMute(HWND window, int layerId, bool mute);
void postLayerMono(HWND window, int layerId, bool mono);
void postLayerSolo(HWND window, int layerId, bool solo);
void postLayerNoteToggle(HWND window, int layerId, const NoteToggle& toggle);
}  // namespace LayerGuiMessages

}  // namespace Layers
}  // namespace Backend
