#pragma once

#include "base/ComUtil.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/ScratchFolder.h"
#include "fakes/FakeMidiPlayer.h"
#include "pel/Pel.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"
#include "support/BackendBarrier.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A core object as the host runs it, on a data folder and a program folder of the test's own, with the
// registry of this process redirected. The program folder is empty unless the test fills it (or points
// programFolder elsewhere) before start. barrier() waits for the backend thread on a message of its own, so
// tests do not depend on what the core does at the end of its initialisation.
class RunningCoreFixture : public ::testing::Test
{
  protected:
    static constexpr const char* MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";

    void SetUp() override
    {
        ASSERT_TRUE(registry.isActive());
        CoInitialize(nullptr);
        programFolder = scratch / "program";
        dataRoot = scratch / "local";
        CreateDirectoryA(programFolder.c_str(), nullptr);
        CreateDirectoryA(dataRoot.c_str(), nullptr);
        Backend::PelUtils::setLocalAppDataPath(dataRoot);
    }

    void TearDown() override
    {
        finish();
        Backend::PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    // Constructed; the backend thread does not run yet.
    void create()
    {
        RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "ProgDir", programFolder);
        core.reset(Backend::PelFactory::createPel("Pelkora 3", player, true));
        pel = static_cast<Backend::Pel*>(core.get());
        backendBarrier = std::make_unique<BackendBarrier>(core->getMessageManagerMaster());
    }

    // Constructed when not yet, backend thread running, initialised.
    void start()
    {
        if (!core)
            create();
        core->startMessageThread();
        messages().sendInitialize();
        running = true;
    }

    // Ended as the host ends it, backend thread stopped; the object stays for inspection.
    void end()
    {
        if (!running)
            return;
        core->removeGuiWindowHandle();
        messages().sendEnd();
        core->stopMessageThread();
        running = false;
    }

    void finish()
    {
        end();
        core.reset();
        pel = nullptr;
        backendBarrier.reset();
    }

    Backend::PelMessageManager& messages() { return core->getPelMessageManager(); }

    // Every message this thread posted to the backend thread before has been handled when this returns.
    void barrier() { ASSERT_TRUE(backendBarrier->pass()) << "the backend thread did not answer"; }

    std::string dataFolder() const { return dataRoot + "\\Quenby Software\\Pelkora 3"; }

    RegistryRedirect registry;
    ScratchFolder scratch;
    std::string programFolder;
    std::string dataRoot;
    FakeMidiPlayer player;
    std::unique_ptr<Backend::PelIF> core;
    Backend::Pel* pel = nullptr;
    std::unique_ptr<BackendBarrier> backendBarrier;
    bool running = false;
};
