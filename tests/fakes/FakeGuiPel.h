#pragma once

#include "backend/layers/LayerManager.h"
#include "base/MessageManagerMaster.h"
#include "fakes/FakePel.h"

#include <memory>

// A FakePel for a GUI root, whose layers screen is built from the core's layer manager: a real one here,
// on a message master whose thread has already ended, so the screen's posts are refused and their payloads
// freed. Needs the backend's library.
class FakeGuiPel : public FakePel
{
  public:
    FakeGuiPel()
    {
        endedMaster.start();
        endedMaster.stop();
        layerManager = std::make_unique<Backend::Layers::LayerManager>(*this);
    }

    MessageManagerMaster& getMessageManagerMaster() override { return endedMaster; }
    Backend::Layers::LayerManager& getLayerManager() override { return *layerManager; }
    Backend::Layers::LayerMessageManager& getLayerMessageManager() override
    {
        return layerManager->getMessageManager();
    }

  private:
    MessageManagerMaster endedMaster;
    std::unique_ptr<Backend::Layers::LayerManager> layerManager;
};
