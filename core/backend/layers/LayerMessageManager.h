#pragma once

#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"

#include <string>
#include <vector>

namespace Backend::Layers
{
class Layer;
class LayerManager;

// The layers' thread messages to the backend thread. The posters run on the UI thread (the layers
// screen) and post copies of their arguments; the handlers run on the backend thread and free them.
class LayerMessageManager final : public MessageManager
{
  public:
    // The block's first and last numbers carry no message.
    static const UINT MSG_FIRST = MessageBlocks::LAYERS;
    // wParam: heap vector of layers, each put at the place of its id; lParam: non-zero echoes the list to
    // the screen.
    static const UINT MSG_UPDATE_LAYERS = MessageBlocks::LAYERS + 1;
    // wParam: heap LayerList that replaces the layers; lParam: echo flag.
    static const UINT MSG_SET_LAYERS = MessageBlocks::LAYERS + 2;
    // lParam: heap preset name.
    static const UINT MSG_LOAD_PRESET = MessageBlocks::LAYERS + 3;
    // wParam: heap old name; lParam: heap new name.
    static const UINT MSG_RENAME_PRESET = MessageBlocks::LAYERS + 4;
    // lParam: heap preset name.
    static const UINT MSG_DELETE_PRESET = MessageBlocks::LAYERS + 5;
    // wParam: heap preset name; lParam: heap vector of layer ids (empty: every layer).
    static const UINT MSG_SAVE_PRESET = MessageBlocks::LAYERS + 6;
    // wParam: heap vector of layer ids.
    static const UINT MSG_SET_SELECTED_LAYERS = MessageBlocks::LAYERS + 7;
    static const UINT MSG_LAST = MessageBlocks::LAYERS + 8;

    LayerMessageManager(MessageManagerMaster& owner, LayerManager& layerManager);

    bool wantMessage(UINT message) override;
    void handleMessage(const MSG& msg) override;

    void postUpdateLayer(const Layer& layer);
    void postUpdateLayers(const std::vector<Layer>& layers, bool echo);
    void postSetLayers(const std::vector<Layer>& layers);
    void postLoadPreset(const std::string& name);
    void postRenamePreset(const std::string& oldName, const std::string& newName);
    void postDeletePreset(const std::string& name);
    void postSavePreset(const std::string& name, const std::vector<int>& ids);
    void postSetSelectedLayers(const std::vector<int>& ids);

  private:
    LayerManager& manager;
};

}  // namespace Backend::Layers
