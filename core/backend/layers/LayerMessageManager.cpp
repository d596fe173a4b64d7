/*
 * Routes the layers' block of thread messages to the LayerManager. The poster methods copy their
 * arguments onto the heap and hand them to the master for posting. handleMessage takes those
 * copies back on the receiving side and calls the manager method of the same name. Each message
 * kind fixes which of wParam and lParam carries a payload, so a poster and its case in
 * handleMessage must change together.
 */
#include "backend/layers/LayerMessageManager.h"

#include "backend/layers/LayerList.h"
#include "backend/layers/LayerManager.h"
#include "base/MessageManagerMaster.h"

#include <memory>

namespace Backend::Layers
{
LayerMessageManager::LayerMessageManager(MessageManagerMaster& owner, LayerManager& layerManager)
    : MessageManager(owner)
    , manager(layerManager)
{
}

// The range is inclusive, so the block's first and last numbers are claimed too; handleMessage
// drops them in its default case.
bool LayerMessageManager::wantMessage(UINT message)
{
    return message >= MSG_FIRST && message <= MSG_LAST;
}

void LayerMessageManager::handleMessage(const MSG& msg)
{
    // Payloads are taken first, so they are freed whatever happens; a message without its payload does
    // nothing.
    switch (msg.message)
    {
    case MSG_UPDATE_LAYERS:
        if (const std::unique_ptr<std::vector<Layer>> layers = takePayload<std::vector<Layer>>(msg))
        {
            // For this kind lParam carries only the echo flag; the layers come in wParam.
            manager.updateLayers(*layers, msg.lParam != 0);
        }
        break;
    case MSG_SET_LAYERS:
        if (const std::unique_ptr<LayerList> layers = takePayload<LayerList>(msg))
        {
            manager.setLayers(*layers, msg.lParam != 0);
        }
        break;
    case MSG_LOAD_PRESET:
        if (const std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
        {
            manager.loadPreset(*name);
        }
        break;
    // Both payloads are taken before either is checked, so when one is missing the other is still
    // freed.
    case MSG_RENAME_PRESET: {
        const std::unique_ptr<std::string> oldName = takePayload<std::string>(msg);
        const std::unique_ptr<std::string> newName = takeLParamPayload<std::string>(msg);
        if (oldName && newName)
        {
            manager.renamePreset(*oldName, *newName);
        }
        break;
    }
    case MSG_DELETE_PRESET:
        if (const std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
        {
            manager.deletePreset(*name);
        }
        break;
    case MSG_SAVE_PRESET: {
        const std::unique_ptr<std::string> name = takePayload<std::string>(msg);
        const std::unique_ptr<std::vector<int>> ids = takeLParamPayload<std::vector<int>>(msg);
        if (name && ids)
        {
            manager.savePreset(*name, *ids);
        }
        break;
    }
    case MSG_SET_SELECTED_LAYERS:
        if (const std::unique_ptr<std::vector<int>> ids = takePayload<std::vector<int>>(msg))
        {
            manager.setSelectedLayers(*ids);
        }
        break;
    default:
        break;
    }
}

void LayerMessageManager::postUpdateLayer(const Layer& layer)
{
    // A single layer goes as a one-element update whose list is not echoed back.
    postUpdateLayers(std::vector<Layer>{layer}, false);
}

void LayerMessageManager::postUpdateLayers(const std::vector<Layer>& layers, bool echo)
{
    master->postPayload(MSG_UPDATE_LAYERS, std::make_unique<std::vector<Layer>>(layers), echo ? 1 : 0);
}

void LayerMessageManager::postSetLayers(const std::vector<Layer>& layers)
{
    // The echo flag is always zero here, so the replaced list is not echoed to the screen.
    master->postPayload(MSG_SET_LAYERS, std::make_unique<LayerList>(layers), 0);
}

void LayerMessageManager::postLoadPreset(const std::string& name)
{
    // The name rides in lParam and wParam stays unused, matching takeLParamPayload in
    // handleMessage.
    master->postLParamPayload(MSG_LOAD_PRESET, std::make_unique<std::string>(name));
}

void LayerMessageManager::postRenamePreset(const std::string& oldName, const std::string& newName)
{
    master->postPayloads(MSG_RENAME_PRESET, std::make_unique<std::string>(oldName),
                         std::make_unique<std::string>(newName));
}

void LayerMessageManager::postDeletePreset(const std::string& name)
{
    master->postLParamPayload(MSG_DELETE_PRESET, std::make_unique<std::string>(name));
}

void LayerMessageManager::postSavePreset(const std::string& name, const std::vector<int>& ids)
{
    // The id list is copied even when empty, because an empty list means every layer, not a
    // missing payload.
    master->postPayloads(MSG_SAVE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::vector<int>>(ids));
}

void LayerMessageManager::postSetSelectedLayers(const std::vector<int>& ids)
{
    master->postPayload(MSG_SET_SELECTED_LAYERS, std::make_unique<std::vector<int>>(ids), 0);
}

}  // namespace Backend::Layers
