#pragma once

#include "GuiTestSupport.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/SelectType.h"
#include "gui/root/PelGui.h"
#include "gui/toolkit/Button.h"
#include "pel/PelMessageManager.h"
#include "support/RunningCoreFixture.h"
#include "support/WaitUntil.h"

#include <memory>

// The real core with its GUI in a visible host window showing one strip screen (layers, oscillators or
// zones): the screen talks to the core's component, whose answers come back as the GUI window's messages; the
// test thread is the UI thread and plays the clock.
class StripScreenFixture : public RunningCoreFixture
{
  protected:
    using ShowScreen = void (Gui::PelGui::*)(bool);

    StripScreenFixture(ShowScreen screen, int hostHeight)
        : showScreen(screen)
        , hostWindowHeight(hostHeight)
    {
    }

    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        start();
        host = std::make_unique<GuiTest::HostWindow>(900, hostWindowHeight);
        gui.reset(static_cast<Gui::PelGui*>(messages().sendCreatePelGui(false)));
        ASSERT_NE(gui, nullptr);
        gui->initialize();
        gui->create(host->get());
        (gui.get()->*showScreen)(true);
        TestSupport::pumpMessages();
    }

    void TearDown() override
    {
        if (gui)
            gui->destroy();
        gui.reset();
        host.reset();
        TestSupport::pumpMessages();
        RunningCoreFixture::TearDown();
    }

    static void press(Gui::Button& button)
    {
        SendMessageA(button.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(button.getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        TestSupport::pumpMessages();
    }

    // Ctrl and Shift as the strips' clicks read them.
    static void setModifiers(bool ctrl, bool shift)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    // A port for the default output.
    void useSynth()
    {
        Backend::MidiEngine::MidiOutputPort synth;
        synth.index = 0;
        synth.name = "Synth";
        synth.enabled = true;
        synth.exists = true;
        messages().sendSetMidiOutputPorts({synth});
        messages().postChangeDefaultMidiOutput(SelectType(SelectType::BY_INDEX, 0));
    }

    // A port for the default output and one layer that keeps the default channel.
    void openOutput()
    {
        useSynth();
        Backend::Layers::Layer layer;
        layer.channel = -1;
        pel->getLayerManager().getMessageManager().postSetLayers({layer});
        barrier();
    }

    std::unique_ptr<GuiTest::HostWindow> host;
    std::unique_ptr<Gui::PelGui> gui;

  private:
    ShowScreen showScreen;
    int hostWindowHeight;
};
