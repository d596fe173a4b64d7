/*
 * Posts the layer messages the GUI's layers screen handles, calling PostMessageA directly. Flags
 * and modes go in lParam as numbers. The list and the transpose or velocity values go as heap
 * copies, and the window owns a copy only once its post succeeds.
 */
#include "backend/layers/LayerGuiPosts.h"

#include "backend/layers/LayerList.h"
#include "base/NoteToggle.h"
#include "base/RelativeFixedValue.h"

#include <memory>

namespace Backend
{
namespace Layers
{
namespace LayerGuiPosts
{
namespace
{
// The payload belongs to the window once the post succeeded; otherwise it is freed here.
template <class T> void postPayload(HWND window, UINT message, int layerId, std::unique_ptr<T> payload)
{
    // A nonzero result means the message was queued, so the pointer is released to the receiver.
    // On failure the unique_ptr deletes the copy when the function returns. Callers check the
    // window for null first.
    if (PostMessageA(window, message, static_cast<WPARAM>(layerId), reinterpret_cast<LPARAM>(payload.get())))
    {
        payload.release();
    }
}

void postFlag(HWND window, UINT message, int layerId, LPARAM value)
{
    if (window != nullptr)
    {
        // The result is ignored, since a failed flag post has nothing to free.
        PostMessageA(window, message, static_cast<WPARAM>(layerId), value);
    }
}
}  // namespace

void postLayerList(HWND window, const LayerList& list)
{
    if (window != nullptr)
    {
        postPayload(window, MSG_SET_LAYER_LIST, 0, std::make_unique<LayerList>(list));
    }
}

void postDataSelectLayer(HWND window, int layerId, bool selected)
{
    postFlag(window, MSG_DATA_SELECT_LAYER, layerId, selected ? 1 : 0);
}

void postLayerTranspose(HWND window, int layerId, const RelativeFixedValue& value)
{
    if (window != nullptr)
    {
        postPayload(window, MSG_SET_LAYER_TRANSPOSE, layerId, std::make_unique<RelativeFixedValue>(value));
    }
}

void postLayerVelocity(HWND window, int layerId, const RelativeFixedValue& value)
{
    if (window != nullptr)
    {
        postPayload(window, MSG_SET_LAYER_VELOCITY, layerId, std::make_unique<RelativeFixedValue>(value));
    }
}

void postLayerMute(HWND window, int layerId, bool mute)
{
    postFlag(window, MSG_SET_LAYER_MUTE, layerId, mute ? 1 : 0);
}

void postLayerMono(HWND window, int layerId, bool mono)
{
    postFlag(window, MSG_SET_LAYER_MONO, layerId, mono ? 1 : 0);
}

void postLayerSolo(HWND window, int layerId, bool solo)
{
    postFlag(window, MSG_SET_LAYER_SOLO, layerId, solo ? 1 : 0);
}

void postLayerNoteToggle(HWND window, int layerId, const NoteToggle& toggle)
{
    postFlag(window, MSG_SET_LAYER_NOTE_TOGGLE, layerId, toggle.getMode());
}

}  // namespace LayerGuiPosts
}  // namespace Layers
}  // namespace Backend
