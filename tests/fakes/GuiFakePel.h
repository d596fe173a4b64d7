#pragma once

#include "base/MessageManagerMaster.h"
#include "fakes/FakePel.h"
#include "functions/keyboard/ComputerInputManager.h"
#include "functions/keyboard/ComputerInputMessageManager.h"
#include "support/BackendBarrier.h"

#include <gtest/gtest.h>

// A FakePel with the components the GUI's screens are built from, real and on a backend thread of their
// own: what a screen posts reaches the real component, whose functions call this fake (and so its log) and
// whose echoes reach the GUI window set with setGuiWindowHandle. Needs the functions library.
class GuiFakePel : public FakePel
{
  public:
    GuiFakePel()
        : computerInput(this)
        , barrier(master)
    {
        master.addMessageManager(&computerInput.getMessageManager());
        master.start();
    }
    ~GuiFakePel() override { master.stop(); }
    GuiFakePel(const GuiFakePel&) = delete;
    GuiFakePel& operator=(const GuiFakePel&) = delete;

    MessageManagerMaster& getMessageManagerMaster() override { return master; }
    Backend::ComputerInput::ComputerInputManager& getComputerInputManager() override { return computerInput; }
    Backend::ComputerInput::ComputerInputMessageManager& getComputerInputMessageManager() override
    {
        return computerInput.getMessageManager();
    }

    // Every earlier post to the backend thread has been handled when this returns.
    void waitForBackendThread() { ASSERT_TRUE(barrier.pass()) << "the backend thread did not answer"; }

  private:
    // Before the component, which asks for it while it is built.
    MessageManagerMaster master;
    Backend::ComputerInput::ComputerInputManager computerInput;
    BackendBarrier barrier;
};
