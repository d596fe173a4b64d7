#pragma once

#include "backend/programs/Bank.h"
#include "backend/layers/LayerList.h"
#include "backend/engine/MidiInputPort.h"
#include "backend/engine/MidiOutputPort.h"
#include "backend/oscillators/OscList.h"
#include "backend/core/Pel.h"
#include "backend/core/PelFactory.h"
#include "backend/core/PelMessageManager.h"
#include "backend/programs/Program.h"
#include "backend/zones/Zone.h"
#include "backend/zones/ZoneMap.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/GuiWindowSink.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <vector>

// A started core object on a data folder and a program folder of the test's own, with the registry of this
// process redirected; the program folder holds no default bank, so the test loads its own.
class PelFilesFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(registry.isActive());
        CoInitialize(nullptr);
        const std::string programFolder = scratch / "program";
        dataRoot = scratch / "local";
        CreateDirectoryA(programFolder.c_str(), nullptr);
        CreateDirectoryA(dataRoot.c_str(), nullptr);
        RegistryRedirect::setString(HKEY_CURRENT_USER, "Software\\Quenby Software\\Pelkora 3\\3.2", "ProgDir",
                                    programFolder);
        Backend::PelUtils::setLocalAppDataPath(dataRoot);
        WindowsLib::createFolders(dataFolder());
        core.reset(Backend::PelFactory::createPel("Pelkora 3", player, true));
        pel = static_cast<Backend::Pel*>(core.get());
        core->startMessageThread();
        messages().sendInitialize();
        core->setGuiWindowHandle(gui.get());
    }

    void TearDown() override
    {
        core->removeGuiWindowHandle();
        messages().sendEnd();
        core->stopMessageThread();
        core.reset();
        Backend::PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    Backend::PelMessageManager& messages() { return core->getPelMessageManager(); }
    // Every earlier post has been handled when this returns.
    void barrier() { messages().sendEndInitialize(); }

    std::string dataFolder() const { return dataRoot + "\\Quenby Software\\Pelkora 3"; }

    void loadBank(const std::string& file)
    {
        messages().postLoadBank(file);
        barrier();
    }

    // Hands a copy of a file written by the core to the xmllint check, when the check asked for files.
    static void offerToXmllint(const std::string& file, const std::string& name)
    {
        if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
            ScratchFolder::writeFile(std::string(folder) + "\\" + name, ScratchFolder::readFile(file));
    }

    RegistryRedirect registry;
    ScratchFolder scratch;
    std::string dataRoot;
    FakeMidiPlayer player;
    std::unique_ptr<Backend::PelIF> core;
    Backend::Pel* pel = nullptr;
    GuiWindowSink gui;
};
