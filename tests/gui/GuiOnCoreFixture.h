#pragma once

#include "GuiTestSupport.h"
#include "base/PelGuiIF.h"
#include "support/RunningCoreFixture.h"

#include <gtest/gtest.h>
#include <memory>

// The GUI on a running core, made as the host makes it: the test starts the core (after filling its folders
// as it needs), then startGui; or start, then what the GUI must find when it is made, then createGui. The GUI
// goes before the core at the end.
class GuiOnCoreFixture : public RunningCoreFixture
{
  protected:
    void startGui()
    {
        start();
        createGui();
    }

    void createGui(int hostHeight = 700)
    {
        host = std::make_unique<GuiTest::HostWindow>(900, hostHeight);
        gui.reset(messages().sendCreatePelGui(false));
        ASSERT_NE(gui, nullptr);
        gui->initialize();
        gui->create(host->get());
        TestSupport::pumpMessages();
    }

    void TearDown() override
    {
        gui.reset();
        host.reset();
        TestSupport::pumpMessages();
        RunningCoreFixture::TearDown();
    }

    std::unique_ptr<GuiTest::HostWindow> host;
    std::unique_ptr<Gui::PelGuiIF> gui;
};
