#pragma once

#include "base/Win32.h"

class NoteToggle;
class RelativeFixedValue;

namespace Backend
{
namespace Layers
{
class LayerList;

// The window messages that tell the GUI's layers screen about changes it did not make itself. The numbers
// and payloads are those the screen's message manager (Gui::Layers::LayerGuiMessageManager) handles; the
// screen deletes the heap payloads. Each is posted once, and only to a window: with a null window
// nothing is posted and no payload is made.
namespace LayerGuiPosts
{
const UINT MSG_SET_LAYER_LIST = WM_APP + 1952;
const UINT MSG_DATA_SELECT_LAYER = WM_APP + 1953;
const UINT MSG_SET_LAYER_TRANSPOSE = WM_APP + 1955;
const UINT MSG_SET_LAYER_VELOCITY = WM_APP + 1956;
const UINT MSG_SET_LAYER_MUTE = WM_APP + 1957;
const UINT MSG_SET_LAYER_MONO = WM_APP + 1958;
const UINT MSG_SET_LAYER_SOLO = WM_APP + 1959;
const UINT MSG_SET_LAYER_NOTE_TOGGLE = WM_APP + 1960;

// lParam: a heap copy of the list.
void postLayerList(HWND window, const LayerList& list);
void postDataSelectLayer(HWND window, int layerId, bool selected);
// lParam: a heap copy of the value.
void postLayerTranspose(HWND window, int layerId, const RelativeFixedValue& value);
void postLayerVelocity(HWND window, int layerId, const RelativeFixedValue& value);
void postLayerMute(HWND window, int layerId, bool mute);
void postLayerMono(HWND window, int layerId, bool mono);
void postLayerSolo(HWND window, int layerId, bool solo);
// lParam: the mode (0 off, 1 type1, 2 type2).
void postLayerNoteToggle(HWND window, int layerId, const NoteToggle& toggle);
}  // namespace LayerGuiPosts

}  // namespace Layers
}  // namespace Backend
