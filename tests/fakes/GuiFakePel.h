#pragma once

#include "backend/display/DisplayLog.h"
#include "base/MessageManagerMaster.h"
#include "base/UniqueHandle.h"
#include "fakes/FakeGuiPel.h"
#include "fakes/FakeJoystickReader.h"
#include "fakes/FakePel.h"
#include "inputs/controls/ControlManager.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "inputs/keyboard/ComputerInputMessageManager.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/manager/MidiInputMessageManager.h"
#include "support/BackendBarrier.h"

#include <gtest/gtest.h>

// A FakePel with the components the GUI's screens are built from, real and on a backend thread of their
// own: what a screen posts reaches the real component, whose functions call this fake (and so its log) and
// whose echoes reach the GUI window set with setGuiWindowHandle. The display log is real too (the display
// panel is its listener); its thread starts on the first request for its queue. Needs the functions library.
class GuiFakePel : public FakePel
{
  public:
    GuiFakePel()
        : computerInput(this)
        , controls(*this)
        , joystick(this, joystickReader)
        , midiInput(*this)
        , barrier(master)
    {
        master.addMessageManager(&computerInput.getMessageManager());
        master.addMessageManager(&controls.getMessageManager());
        master.addMessageManager(&joystick.getMessageManager());
        master.addMessageManager(&midiInput.getMessageManager());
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
    Backend::Controls::ControlManager& getControlManager() override { return controls; }
    Backend::Controls::ControlMessageManager& getControlMessageManager() override
    {
        return controls.getMessageManager();
    }
    Backend::Joystick::JoystickManager& getJoystickManager() override { return joystick; }
    Backend::Joystick::JoystickMessageManager& getJoystickMessageManager() override
    {
        return joystick.getMessageManager();
    }
    Backend::MidiInput::MidiInputManager& getMidiInputManager() override { return midiInput; }
    Backend::MidiInput::MidiInputMessageManager& getMidiInputMessageManager() override
    {
        return midiInput.getMessageManager();
    }
    // The layers' posts go nowhere (see FakeGuiPel): the screen is tested against what it posts.
    Backend::Layers::LayerManager& getLayerManager() override { return layers.getLayerManager(); }
    Backend::Layers::LayerMessageManager& getLayerMessageManager() override
    {
        return layers.getLayerMessageManager();
    }
    // So do the oscillators' and zones'.
    Backend::Oscillators::OscManager& getOscManager() override { return layers.getOscManager(); }
    Backend::Oscillators::OscMessageManager& getOscMessageManager() override
    {
        return layers.getOscMessageManager();
    }
    Backend::Zones::ZoneManager& getZoneManager() override { return layers.getZoneManager(); }
    Backend::Zones::ZoneMessageManager& getZoneMessageManager() override
    {
        return layers.getZoneMessageManager();
    }
    Backend::Display::DisplayMessageManager& getDisplayMessageManager() override
    {
        if (!displayStarted)
        {
            displayLog.start();
            displayStarted = true;
        }
        return displayLog.getMessageManager();
    }

    // Returns once the log's thread has handled every earlier post (it then has no listener).
    void waitUntilLogHandledPosts()
    {
        const WindowsLib::UniqueKernelHandle handled(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        if (getDisplayMessageManager().postMessage(Backend::Display::DisplayMessageManager::MSG_SET_LISTENER,
                                                   reinterpret_cast<WPARAM>(handled.get()), 0))
            WaitForSingleObject(handled.get(), 10000);
    }

    // Every earlier post to the backend thread has been handled when this returns.
    void waitForBackendThread() { ASSERT_TRUE(barrier.pass()) << "the backend thread did not answer"; }

    Backend::Display::DisplayLog displayLog{this};

  private:
    // Before the components, which ask for it while they are built.
    MessageManagerMaster master;
    Backend::ComputerInput::ComputerInputManager computerInput;
    Backend::Controls::ControlManager controls;
    // Two centred joysticks that nobody moves: only the screen plays them.
    FakeJoystickReader joystickReader;
    Backend::Joystick::JoystickManager joystick;
    Backend::MidiInput::MidiInputManager midiInput;
    BackendBarrier barrier;
    FakeGuiPel layers;
    bool displayStarted = false;
};
