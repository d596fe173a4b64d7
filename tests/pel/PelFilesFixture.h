#pragma once

#include "backend/layers/LayerList.h"
#include "backend/oscillators/OscList.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "backend/zones/Zone.h"
#include "backend/zones/ZoneMap.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "fakes/GuiWindowSink.h"
#include "gui/framework/GuiMessageBlocks.h"
#include "support/RunningCoreFixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A started core object whose GUI window is a GuiWindowSink; the program folder holds no default bank, so the
// test loads its own.
class PelFilesFixture : public RunningCoreFixture
{
  protected:
    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        WindowsLib::createFolders(dataFolder());
        start();
        core->setGuiWindowHandle(gui.get());
    }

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

    GuiWindowSink gui{&Gui::GuiMessageBlocks::freePayload};
};
