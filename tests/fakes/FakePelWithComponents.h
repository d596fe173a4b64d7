#pragma once

#include "base/MessageManagerMaster.h"
#include "fakes/FakePel.h"
#include "functions/controls/ControlManager.h"

// A FakePel that also answers the components the GUI root builds its screens from, on a backend thread that
// never runs: their posts are refused at once (their payloads freed), so nothing waits.
class FakePelWithComponents : public FakePel
{
  public:
    FakePelWithComponents()
        : controls(*this)
    {
        master.stop();
    }

    MessageManagerMaster& getMessageManagerMaster() override { return master; }
    Backend::Controls::ControlManager& getControlManager() override { return controls; }
    Backend::Controls::ControlMessageManager& getControlMessageManager() override
    {
        return controls.getMessageManager();
    }

  private:
    MessageManagerMaster master;
    Backend::Controls::ControlManager controls;
};
