/*
 * Dispatches the backend's layer window messages to the layers panel. wantMessage claims a block
 * of thirteen ids starting at MessageBlocks::LAYERS. handleMessage maps each known id to one
 * LayerPanel call, reading a plain index and flag from wParam and lParam or taking a heap payload
 * from whichever parameter carries it.
 */
#include "gui/screens/layers/LayerGuiMessageManager.h"

#include "backend/protocol/LayerGuiMessages.h"
#include "base/NoteToggle.h"
#include "base/PresetChangeFailure.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/WindowPost.h"
#include "gui/screens/layers/LayerPanel.h"

#include <memory>
#include <vector>

namespace Gui::Layers
{
namespace Messages = Backend::Layers::LayerGuiMessages;
using WindowsLib::takeWindowPayload;

LayerGuiMessageManager::LayerGuiMessageManager(GuiMessageManagerMaster& owner, LayerPanel& layerPanel)
    : GuiMessageManager(owner)
    , panel(&layerPanel)
{
}

bool LayerGuiMessageManager::wantMessage(UINT id) const
{
    // The bounds are inclusive: LAYERS through LAYERS + 12.
    return id >= MessageBlocks::LAYERS && id <= MessageBlocks::LAYERS + 12;
}

void LayerGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    // wParam is the layer index for most messages. The edit-select and preset-saved cases read it
    // differently.
    const int index = static_cast<int>(wParam);
    switch (id)
    {
    case Messages::MSG_UPDATE_LAYERS:
        panel->updateLayers(*takeWindowPayload<std::vector<Backend::Layers::Layer>>(lParam));
        break;
    case Messages::MSG_SET_LAYER_LIST:
        panel->setLayerList(*takeWindowPayload<Backend::Layers::LayerList>(lParam));
        break;
    case Messages::MSG_DATA_SELECT_LAYER:
        panel->dataSelectLayer(index, lParam != 0);
        break;
    case Messages::MSG_EDIT_SELECT_LAYER:
        // This message carries its payload in wParam, not lParam.
        panel->editSelectLayer(*takeWindowPayload<SelectType>(wParam));
        break;
    case Messages::MSG_SET_LAYER_TRANSPOSE:
        panel->setTranspose(index, *takeWindowPayload<RelativeFixedValue>(lParam));
        break;
    case Messages::MSG_SET_LAYER_VELOCITY:
        panel->setVelocity(index, *takeWindowPayload<RelativeFixedValue>(lParam));
        break;
    case Messages::MSG_SET_LAYER_MUTE:
        panel->setMute(index, lParam != 0);
        break;
    case Messages::MSG_SET_LAYER_MONO:
        panel->setMono(index, lParam != 0);
        break;
    case Messages::MSG_SET_LAYER_SOLO:
        panel->setSolo(index, lParam != 0);
        break;
    case Messages::MSG_SET_LAYER_NOTE_TOGGLE:
        panel->setNoteToggle(index, static_cast<int>(lParam));
        break;
    case Messages::MSG_PRESET_SAVED:
        panel->presetSaved(static_cast<int>(wParam), *takeWindowPayload<PresetInfo>(lParam));
        break;
    case Messages::MSG_PRESET_NOT_CHANGED:
        // Only a non-null payload reaches the panel.
        if (const auto failure = takeWindowPayload<PresetChangeFailure>(lParam))
            panel->presetNotChanged(*failure);
        break;
    default:
        break;
    }
}

void LayerGuiMessageManager::postLayerList(HWND gui, const Backend::Layers::LayerList& list)
{
    Messages::postLayerList(gui, list);
}
}  // namespace Gui::Layers
