#pragma once

#include "backend/layers/LayerList.h"
#include "gui/framework/GuiMessageManager.h"

namespace Gui::Layers
{
class LayerPanel;

// Applies the backend's window messages about layers (Backend::Layers::LayerGuiMessages) to the layers
// screen; every payload is taken on arrival, so it is freed once whatever the message's index.
class LayerGuiMessageManager final : public GuiMessageManager
{
  public:
    LayerGuiMessageManager(GuiMessageManagerMaster& owner, LayerPanel& layerPanel);

    bool wantMessage(UINT id) const override;
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

    // Backend thread: a copy of the list for the GUI window (nothing for a null window).
    static void postLayerList(HWND gui, const Backend::Layers::LayerList& list);

  private:
    LayerPanel* panel;
};
}  // namespace Gui::Layers
