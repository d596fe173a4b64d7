/*
 * Builds and frees the window messages of the layers' block. Each post function puts a layer id or
 * a choice in wParam, and a flag, a mode or a heap copy in lParam. freePayload is the one place
 * that knows which messages carry a heap payload, of which type, and in which parameter.
 */
#include "backend/protocol/LayerGuiMessages.h"

#include "backend/layers/LayerList.h"
#include "base/NoteToggle.h"
#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/WindowPost.h"

#include <memory>
#include <vector>

namespace Backend::Layers::LayerGuiMessages
{
using WindowsLib::takeWindowPayload;

// Takes back the payload of an unhandled message as the type it was posted with. Only
// MSG_EDIT_SELECT_LAYER carries it in wParam; messages with plain values fall to the default and
// free nothing.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case MSG_UPDATE_LAYERS:
        takeWindowPayload<std::vector<Layer>>(lParam);
        break;
    case MSG_SET_LAYER_LIST:
        takeWindowPayload<LayerList>(lParam);
        break;
    case MSG_PRESET_SAVED:
        takeWindowPayload<PresetInfo>(lParam);
        break;
    case MSG_PRESET_NOT_CHANGED:
        takeWindowPayload<PresetChangeFailure>(lParam);
        break;
    case MSG_EDIT_SELECT_LAYER:
        takeWindowPayload<SelectType>(wParam);
        break;
    case MSG_SET_LAYER_TRANSPOSE:
    case MSG_SET_LAYER_VELOCITY:
        takeWindowPayload<RelativeFixedValue>(lParam);
        break;
    default:
        break;
    }
}

namespace
{
// A plain value in lParam, with no heap copy to free.
void postFlag(HWND window, UINT message, int layerId, LPARAM value)
{
    WindowsLib::postWindowMessage(window, message, static_cast<WPARAM>(layerId), value);
}

void postValue(HWND window, UINT message, int layerId, const RelativeFixedValue& value)
{
    // The heap copy is made only when there is a window to post to.
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, message, static_cast<WPARAM>(layerId),
                                      std::make_unique<RelativeFixedValue>(value));
}
}  // namespace

void postLayerList(HWND window, const LayerList& list)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SET_LAYER_LIST, 0, std::make_unique<LayerList>(list));
}

void postDataSelectLayer(HWND window, int layerId, bool selected)
{
    postFlag(window, MSG_DATA_SELECT_LAYER, layerId, selected ? 1 : 0);
}

void postEditSelectLayer(HWND window, const SelectType& which)
{
    // The choice goes in wParam with lParam 0, which is why freePayload takes this message's
    // payload from wParam.
    if (window != nullptr)
        WindowsLib::postWindowWParamPayload(window, MSG_EDIT_SELECT_LAYER,
                                            std::make_unique<SelectType>(which), 0);
}

void postLayerTranspose(HWND window, int layerId, const RelativeFixedValue& value)
{
    postValue(window, MSG_SET_LAYER_TRANSPOSE, layerId, value);
}

void postLayerVelocity(HWND window, int layerId, const RelativeFixedValue& value)
{
    postValue(window, MSG_SET_LAYER_VELOCITY, layerId, value);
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
    // The toggle travels as its mode alone, so nothing needs freeing.
    postFlag(window, MSG_SET_LAYER_NOTE_TOGGLE, layerId, toggle.getMode());
}
}  // namespace Backend::Layers::LayerGuiMessages
