#pragma once

#include "backend/layers/LayerManager.h"
#include "backend/oscillators/OscManager.h"
#include "backend/zones/ZoneManager.h"
#include "backend/zones/ZoneMessageManager.h"
#include "base/MessageManagerMaster.h"
#include "fakes/FakePel.h"

#include <memory>

// A FakePel for a GUI root, whose layers, oscillator and zones screens are built from the core's managers:
// real ones here,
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
        oscManager = std::make_unique<Backend::Oscillators::OscManager>(*this);
        zoneManager = std::make_unique<Backend::Zones::ZoneManager>(*this);
        zoneMessageManager = std::make_unique<Backend::Zones::ZoneMessageManager>(endedMaster, *zoneManager);
    }

    MessageManagerMaster& getMessageManagerMaster() override { return endedMaster; }
    Backend::Layers::LayerManager& getLayerManager() override { return *layerManager; }
    Backend::Layers::LayerMessageManager& getLayerMessageManager() override
    {
        return layerManager->getMessageManager();
    }

    Backend::Oscillators::OscManager& getOscManager() override { return *oscManager; }
    Backend::Oscillators::OscMessageManager& getOscMessageManager() override
    {
        return oscManager->getMessageManager();
    }
    Backend::Zones::ZoneManager& getZoneManager() override { return *zoneManager; }
    Backend::Zones::ZoneMessageManager& getZoneMessageManager() override { return *zoneMessageManager; }

  private:
    MessageManagerMaster endedMaster;
    std::unique_ptr<Backend::Layers::LayerManager> layerManager;
    std::unique_ptr<Backend::Oscillators::OscManager> oscManager;
    std::unique_ptr<Backend::Zones::ZoneManager> zoneManager;
    std::unique_ptr<Backend::Zones::ZoneMessageManager> zoneMessageManager;
};
