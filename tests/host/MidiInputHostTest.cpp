#include "FakeMidiDevices.h"
#include "Sequencer.h"
#include "backend/protocol/Program.h"
#include "backend/recorder/RetroRecorder.h"
#include "base/ComUtil.h"
#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/ScratchFolder.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"
#include "support/BackendBarrier.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace MidiInputHostTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;
using Sent = FakeMidiDevices::Sent;

const char* const MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
// The output device "Synth" is port 1, after the virtual port (absent and off here): the default output.
const int32_t SYNTH_DEVICE = 0;
const char SYNTH_PORT = 1;

// Both programs play notes 60 and 62 an octave up on the channel they came on; a program change from the
// input loads the program of its number.
const char* const RULES =
    "\t<MidiInput merge=\"false\">\r\n"
    "\t\t<MidiEvent input=\"-1\" channel=\"-1\" midiEvent=\"Note On,60\">\r\n"
    "\t\t\t<Translation><MidiNoteOn channel=\"-2\" d1=\"D1 +12\" d2=\"D2\"/></Translation>\r\n"
    "\t\t</MidiEvent>\r\n"
    "\t\t<MidiEvent input=\"-1\" channel=\"-1\" midiEvent=\"Note On,62\">\r\n"
    "\t\t\t<Translation><MidiNoteOn channel=\"-2\" d1=\"D1 +12\" d2=\"D2\"/></Translation>\r\n"
    "\t\t</MidiEvent>\r\n"
    "\t\t<MidiEvent input=\"-1\" channel=\"-1\" midiEvent=\"Program Change\">\r\n"
    "\t\t\t<Translation><ChangeProgram type=\"D1\"/></Translation>\r\n"
    "\t\t</MidiEvent>\r\n"
    "\t</MidiInput>\r\n";

std::string bank()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Bank>\r\n";
    for (const char* name : {"First", "Second"})
        text += std::string("<Program name=\"") + name + "\" tempo=\"120\" tempoSource=\"-1\">\r\n" + RULES +
                "\t<Layers merge=\"false\">\r\n\t\t<Layer minNote=\"C-1\" "
                "maxNote=\"G9\">\r\n\t\t</Layer>\r\n\t</Layers>\r\n</Program>\r\n";
    return text + "</Bank>\r\n";
}

// A short message as winmm delivers it and as the output device gets it.
uint32_t shortMessage(int status, int d1, int d2)
{
    return static_cast<uint32_t>(status | d1 << 8 | d2 << 16);
}

// The host as it runs: the real core and engine on the sequencer, over devices with one input and one output.
class MidiInputHostTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(registry.isActive());
        CoInitialize(nullptr);
        const std::string program = scratch / "program";
        CreateDirectoryA(program.c_str(), nullptr);
        CreateDirectoryA((program + "\\Default").c_str(), nullptr);
        CreateDirectoryA((program + "\\Default\\Banks").c_str(), nullptr);
        ScratchFolder::writeFile(program + "\\Default\\Banks\\Default Bank.bnk", bank());
        RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "ProgDir", program);
        CreateDirectoryA((scratch / "local").c_str(), nullptr);
        Backend::PelUtils::setLocalAppDataPath(scratch / "local");
        devices.virtualPort = false;
        devices.inputNames = {"Keys"};
        devices.outputNames = {"Synth"};

        core.reset(Backend::PelFactory::createPel("Pelkora 3", sequencer, true));
        barrier = std::make_unique<BackendBarrier>(core->getMessageManagerMaster());
        core->startMessageThread();
        messages().sendInitialize();
        sequencer.open(*core, {true}, {false, true}, core->getTempo(),
                       static_cast<signed char>(core->getTempoSource()));
        messages().sendSetMidiInputPorts(sequencer.getMidiInputPorts());
        messages().sendSetMidiOutputPorts(sequencer.getMidiOutputPorts());
        messages().postChangeMidiThru(OnOffToggle(OnOffToggle::ON), false);
    }

    void TearDown() override
    {
        endCore();
        barrier.reset();
        core.reset();
        Backend::PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    Backend::PelMessageManager& messages() { return core->getPelMessageManager(); }

    // Ends the core as the host does; the recorder has closed its files when this returns.
    void endCore()
    {
        if (!running)
            return;
        running = false;
        sequencer.close();
        messages().sendEnd();
        core->stopMessageThread();
    }

    bool sentToOutput(uint32_t message)
    {
        const std::vector<Sent> sent = devices.getSent();
        return std::find(sent.begin(), sent.end(), Sent{SYNTH_DEVICE, message}) != sent.end();
    }

    // Everything played before this reached the output device by the time this returns true: a message of
    // the core's own, played after them.
    bool passMarker()
    {
        const uint32_t marker = shortMessage(0xBF, 119, ++markers);
        messages().postPlayMidi(
            PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, 119, static_cast<char>(markers), 15, SYNTH_PORT,
                           PelMidiMessage::DEFAULT_ZONE, PelMidiMessage::DEFAULT_INPUT, -1));
        return TestSupport::waitUntil([&] { return sentToOutput(marker); }, 10000);
    }

    RegistryRedirect registry;
    ScratchFolder scratch;
    FakeMidiDevices devices;
    Sequencer sequencer{devices};
    std::unique_ptr<Backend::PelIF> core;
    std::unique_ptr<BackendBarrier> barrier;
    bool running = true;
    int markers = 0;
};

TEST_F(MidiInputHostTest, ATranslatedNotePlaysAndWithThruOffOnlyTheRecorderGetsItWhileActionsStillRun)
{
    ASSERT_TRUE(barrier->pass());
    ASSERT_EQ(core->getCurrentProgram().name, "First");
    devices.deliver(0, shortMessage(0x93, 60, 100));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return sentToOutput(shortMessage(0x93, 72, 100)); }, 10000))
        << "note 72 never reached the output";

    messages().postChangeMidiThru(OnOffToggle(OnOffToggle::OFF), false);
    devices.deliver(0, shortMessage(0x93, 62, 90));
    devices.deliver(0, shortMessage(0xC0, 1, 0));
    // The callback posts from this thread: past the barrier the backend thread is idle, and the program may
    // be read.
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] { return barrier->pass() && core->getCurrentProgram().name == "Second"; }, 10000))
        << "the program change did not load the program";
    ASSERT_TRUE(passMarker());
    EXPECT_FALSE(sentToOutput(shortMessage(0x93, 74, 90)));

    endCore();
    const std::string recorded =
        ScratchFolder::readFile(Backend::Recorder::RetroRecorder::getFolder() + "\\0_Synth.tmp");
    std::string hex;
    for (unsigned char byte : recorded)
        hex += " " + std::to_string(byte);
    EXPECT_NE(recorded.find("\x93\x48\x64"), std::string::npos) << hex;
    EXPECT_NE(recorded.find("\x93\x4A\x5A"), std::string::npos) << hex;
}
}  // namespace
}  // namespace MidiInputHostTest
