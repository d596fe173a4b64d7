/*
 * Checks that a PelMessageManager, registered with a started MessageManagerMaster, carries each
 * call to a core object. Sends return only after their handler ran on the master's thread, posts
 * arrive with their arguments, key calls run at once on the caller's thread, and MIDI messages fit
 * into the message parameters unless they carry a cell or a tick. SendCheckingPel logs each call
 * and notes the thread it ran on. TailManager, registered after the manager, collects whatever the
 * manager refuses and answers BARRIER. Each test posts, then calls barrier() so that all earlier
 * posts are handled before it reads the fake's log.
 */
#include "pel/PelMessageManager.h"

#include "backend/programs/ScreenState.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/Cell.h"
#include "base/Key.h"
#include "base/MessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/OnOffToggle.h"
#include "base/PelMidiMessage.h"
#include "base/Rect.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/SettingRows.h"
#include "fakes/FakePel.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace PelMessageManagerTest
{
namespace
{
using Backend::PelMessageManager;
using Backend::MidiEngine::MidiInputPort;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;

// Lies outside the manager's block, so the manager refuses it and it reaches TailManager, which
// answers it.
const UINT BARRIER = WM_APP + 300;

// Registered after the core's manager: sees only what that manager refuses, and answers the barrier
// message as a send handler does.
class TailManager final : public MessageManager
{
  public:
    explicit TailManager(MessageManagerMaster& owner)
        : MessageManager(owner)
    {
    }

    // Accepts every number that gets this far, so whatever the manager lets through is recorded or
    // answered here.
    bool wantMessage(UINT) override { return true; }
    void handleMessage(const MSG& msg) override
    {
        // Setting the master's wait event is how a send handler answers the sender, so the
        // sendMessage in barrier() returns only once this message, and every post queued before
        // it, has been handled.
        if (msg.message == BARRIER)
        {
            SetEvent(master->getWaitEvent());
            return;
        }
        // handleMessage runs on the master's thread while getSeen is called from the test thread,
        // so both take the same lock.
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(msg.message);
    }

    std::vector<UINT> getSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy made under the lock, so the caller reads a snapshot that later messages
        // cannot change.
        return seen;
    }

  private:
    std::mutex mutex;
    std::vector<UINT> seen;
};

// Notes, for every operation a send reaches, the thread it ran on; yields a little first, so that a send
// that returned before its handler finished would be caught.
class SendCheckingPel : public FakePel
{
  public:
    // Atomic because the handler writes it on the master's thread and the test reads it on its
    // own; the test resets it to 0 before each send.
    std::atomic<DWORD> lastHandlerThread{0};

    void initialize() override
    {
        handled([this] { FakePel::initialize(); });
    }
    void end() override
    {
        handled([this] { FakePel::end(); });
    }
    void endInitialize() override
    {
        handled([this] { FakePel::endInitialize(); });
    }
    void setMidiInputPorts(const std::vector<MidiInputPort>& ports) override
    {
        handled([&] { FakePel::setMidiInputPorts(ports); });
    }
    void setMidiOutputPorts(const std::vector<MidiOutputPort>& ports) override
    {
        handled([&] { FakePel::setMidiOutputPorts(ports); });
    }
    Gui::PelGuiIF* createPelGui(bool vstPlugin) override
    {
        Gui::PelGuiIF* created = nullptr;
        // The result is captured inside the lambda, so the test also checks that a send hands back
        // the value its handler produced.
        handled([&] { created = FakePel::createPelGui(vstPlugin); });
        return created;
    }

  private:
    // Yields twenty times before noting the thread and making the call. A send that returned early
    // would then most likely leave the thread id at 0 and the log unchanged, and the checks would
    // fail.
    template <class F> void handled(F&& call)
    {
        for (int i = 0; i < 20; ++i)
            SwitchToThread();
        lastHandlerThread.store(GetCurrentThreadId());
        call();
    }
};

class PelMessageManagerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The manager is registered before the tail, so the tail sees only the numbers the manager
        // refuses; reversing the order would let the tail take every message.
        master.addMessageManager(&manager);
        master.addMessageManager(&tail);
        // Started only after both managers are registered, so no message is handled before the
        // manager is registered.
        master.start();
    }

    // Stops the master's thread before the members it calls into are destroyed.
    void TearDown() override { master.stop(); }

    // Every earlier post has been handled when this returns.
    void barrier() { ASSERT_TRUE(master.sendMessage(BARRIER, 0, 0)); }

    // Declared before master, manager and tail: members are built in this order, so core and
    // master exist before the two managers that take them by reference, and they are destroyed
    // after them.
    SendCheckingPel core;
    MessageManagerMaster master;
    PelMessageManager manager{core, master};
    TailManager tail{master};
};

// Turns a number into an HWND that is only passed along and compared in the log, never used as a
// window.
HWND fakeWindow(uintptr_t value)
{
    return reinterpret_cast<HWND>(value);
}

PelMidiMessage noteOn(int note, int velocity)
{
    // Every field besides note and velocity is fixed and not at its default, so the field-by-field
    // comparisons later show whether any of them was lost on the way.
    PelMidiMessage message(MidiMessage::NOTE_ON, static_cast<char>(note), static_cast<char>(velocity), 4, 2,
                           7, -1, -1);
    return message;
}

PelMidiMessage controlMessage(int column, int row)
{
    // The cell is the only part that varies between calls, so each case tests just how a cell
    // travels.
    return PelMidiMessage(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 90, 3), 1, 3, -1, Cell(column, row));
}

TEST_F(PelMessageManagerTest, EverySendReturnsAfterItsHandlerRanOnTheBackendThread)
{
    const std::vector<MidiInputPort> inputs = {MidiInputPort{0, 0, "In A", true, true}};
    const std::vector<MidiOutputPort> outputs = {MidiOutputPort{0, 0, "Pelkora", true, true},
                                                 MidiOutputPort{0, 1, "Synth", false, true}};
    // A made-up pointer that is never dereferenced; it only has to come back unchanged from
    // createPelGui.
    Gui::PelGuiIF* const gui = reinterpret_cast<Gui::PelGuiIF*>(uintptr_t{0x5000});
    core.pelGuiToCreate = gui;

    struct Case
    {
        const char* name;
        std::function<void()> send;
        std::string expected;
    };
    // Set by the "create gui" case through its reference capture, and checked after the loop.
    Gui::PelGuiIF* created = nullptr;
    const Case cases[] = {
        {"initialize", [&] { manager.sendInitialize(); }, "initialize()"},
        {"input ports", [&] { manager.sendSetMidiInputPorts(inputs); }, "setMidiInputPorts([0:In A:on])"},
        {"output ports", [&] { manager.sendSetMidiOutputPorts(outputs); },
         "setMidiOutputPorts([0:Pelkora:on, 1:Synth:off])"},
        {"end initialize", [&] { manager.sendEndInitialize(); }, "endInitialize()"},
        {"create gui", [&] { created = manager.sendCreatePelGui(true); }, "createPelGui(true)"},
        {"end", [&] { manager.sendEnd(); }, "end()"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Reset before each case, so a thread id left over from the previous case cannot make this
        // case pass.
        core.lastHandlerThread.store(0);
        c.send();
        EXPECT_EQ(core.log.last(), c.expected);
        // Equal to the master's thread only if the handler ran there and had already noted its
        // thread when the send returned.
        EXPECT_EQ(core.lastHandlerThread.load(), master.getThreadId());
    }
    EXPECT_EQ(created, gui);
    // The fake hands out its GUI once: a second send answers null, not the earlier result.
    EXPECT_EQ(manager.sendCreatePelGui(false), nullptr);
    EXPECT_EQ(core.log.last(), "createPelGui(false)");
}

TEST_F(PelMessageManagerTest, EveryPostReachesItsOperationWithItsArguments)
{
    using Fakes::argText;
    // A made-up window value, compared in the log through argText and never used as a window.
    const HWND caller = fakeWindow(0x1234);
    Backend::ScreenState state;
    state.help = true;
    state.output = false;

    struct Case
    {
        const char* name;
        std::function<void()> post;
        std::string expected;
    };
    // The tempo source cases show the value being narrowed to one signed byte: 256 arrives as 0,
    // 255 as -1, and -1 stays -1. An unknown setting number such as 1000 is still passed on and
    // shown by its number.
    const Case cases[] = {
        {"input ports",
         [&] {
             manager.postSetMidiInputPorts({MidiInputPort{0, 0, "In", false, true}});
         },
         "setMidiInputPorts([0:In:off])"},
        {"output ports", [&] { manager.postSetMidiOutputPorts({}); }, "setMidiOutputPorts([])"},
        {"window position", [&] { manager.postSetLastWindowPosition(WindowsLib::Rect(1, -2, 300, 400)); },
         "setLastWindowPosition(1,-2,300,400)"},
        {"remove window", [&] { manager.postRemoveGuiWindowHandle(); }, "removeGuiWindowHandle()"},
        {"dock", [&] { manager.postSetDockToBottomEdge(true); }, "setDockToBottomEdge(true)"},
        {"default bank", [&] { manager.postSetDefaultBank("c:\\banks\\My Bank.bnk"); },
         "setDefaultBank(\"c:\\banks\\My Bank.bnk\")"},
        {"negative display height", [&] { manager.postSetDisplayHeight(-5); }, "setDisplayHeight(-5)"},
        {"display numbers", [&] { manager.postSetDisplayNumbers(true); }, "setDisplayNumbers(true)"},
        {"large font", [&] { manager.postSetLargeDisplayFont(false); }, "setLargeDisplayFont(false)"},
        {"input events", [&] { manager.postSetDisplayMidiInputEvents(true); },
         "setDisplayMidiInputEvents(true)"},
        {"output events", [&] { manager.postSetDisplayMidiOutputEvents(false); },
         "setDisplayMidiOutputEvents(false)"},
        {"always on top", [&] { manager.postSetAlwaysOnTop(true); }, "setAlwaysOnTop(true)"},
        {"load program", [&] { manager.postLoadProgram("a.prg"); }, "loadProgram(\"a.prg\")"},
        {"load bank", [&] { manager.postLoadBank(""); }, "loadBank(\"\")"},
        {"import bank", [&] { manager.postImportVersion2Bank("old.bnk", "new.bnk", caller); },
         "importVersion2Bank(\"old.bnk\", \"new.bnk\", " + argText(caller) + ")"},
        {"import program", [&] { manager.postImportVersion2Program("old.prg", "new.prg", nullptr); },
         "importVersion2Program(\"old.prg\", \"new.prg\", " + argText(HWND{}) + ")"},
        {"import preset", [&] { manager.postImportVersion2Preset("o.pst", "n.pst", caller); },
         "importVersion2Preset(\"o.pst\", \"n.pst\", " + argText(caller) + ")"},
        {"save to current bank", [&] { manager.postSaveToCurrentBank(3, caller); },
         "saveToCurrentBank(3, " + argText(caller) + ")"},
        {"save to bank", [&] { manager.postSaveToBank("b.bnk", caller); },
         "saveToBank(\"b.bnk\", " + argText(caller) + ")"},
        {"save to program", [&] { manager.postSaveToProgram("p.prg", nullptr); },
         "saveToProgram(\"p.prg\", " + argText(HWND{}) + ")"},
        {"enable input", [&] { manager.postEnableMidiInput(2, true); }, "enableMidiInput(2, true)"},
        {"enable output", [&] { manager.postEnableMidiOutput(-1, false); }, "enableMidiOutput(-1, false)"},
        {"reset", [&] { manager.postResetPel(); }, "resetPel()"},
        {"bank size", [&] { manager.postChangeBankSize(7, caller); },
         "changeBankSize(7, " + argText(caller) + ")"},
        {"program name", [&] { manager.postChangeProgramName("Pads & <Leads>"); },
         "changeProgramName(\"Pads & <Leads>\")"},
        {"sequence preset", [&] { manager.postAddSequencePreset("Run", "<Sequence/>"); },
         "addSequencePreset(\"Run\", \"<Sequence/>\")"},
        {"change program", [&] { manager.postChangeProgram(SelectType(SelectType::BY_INDEX, 4)); },
         "changeProgram(" + argText(SelectType(SelectType::BY_INDEX, 4)) + ")"},
        {"default output", [&] { manager.postChangeDefaultMidiOutput(SelectType(SelectType::DOWN)); },
         "changeDefaultMidiOutput(" + argText(SelectType(SelectType::DOWN)) + ")"},
        {"screen state", [&] { manager.postSetScreenState(state); },
         "setScreenState(" + argText(state) + ")"},
        {"skin border", [&] { manager.postSetUseSkinBorder(true); }, "setUseSkinBorder(true)"},
        {"toggle system panel", [&] { manager.postToggleSystemPanel(); }, "toggleSystemPanel()"},
        {"buffer size", [&] { manager.postSetRetroRecordBufferSize(1 << 20); },
         "setRetroRecordBufferSize(1048576)"},
        {"retro record", [&] { manager.postEnableRetroRecord(true); }, "enableRetroRecord(true)"},
        {"tempo", [&] { manager.postChangeTempo(RelativeFixedValue(true, -5), false); },
         "changeTempo(" + argText(RelativeFixedValue(true, -5)) + ", false)"},
        {"midi thru", [&] { manager.postChangeMidiThru(OnOffToggle(OnOffToggle::TOGGLE), true); },
         "changeMidiThru(" + argText(OnOffToggle(OnOffToggle::TOGGLE)) + ", true)"},
        {"global keyboard", [&] { manager.postChangeGlobalKeyboard(OnOffToggle(OnOffToggle::OFF), false); },
         "changeGlobalKeyboard(" + argText(OnOffToggle(OnOffToggle::OFF)) + ", false)"},
        {"tempo source 256 is 0", [&] { manager.postSetTempoSource(256, true); }, "setTempoSource(0, true)"},
        {"tempo source 255 is -1", [&] { manager.postSetTempoSource(255, false); },
         "setTempoSource(-1, false)"},
        {"tempo source -1", [&] { manager.postSetTempoSource(-1, true); }, "setTempoSource(-1, true)"},
        {"mouse", [&] { manager.postSetMouseSensitivity(3); }, "setMouseSensitivity(3)"},
        {"tamsel velocity", [&] { manager.postSetTamselVelocity(100); }, "setTamselVelocity(100)"},
        {"tamsel channel", [&] { manager.postSetTamselChannel(9); }, "setTamselChannel(9)"},
        {"tamsel stack", [&] { manager.postSetTamselStackNotes(true); }, "setTamselStackNotes(true)"},
        {"click zone", [&] { manager.postSetClickZoneChannelTranspose(false); },
         "setClickZoneChannelTranspose(false)"},
        {"setting by its row", [&] { manager.postSetting(Backend::Setting::TAMSEL_VELOCITY, -3); },
         "changeSetting(TamselVelocity, -3)"},
        {"number of no setting", [&] { manager.postSetting(static_cast<Backend::Setting>(1000), 1); },
         "changeSetting(setting 1000, 1)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared before each post, so each case must produce exactly one call, with nothing
        // extra.
        core.log.clear();
        c.post();
        // Without the barrier, the log could be read before the backend thread had handled the
        // post.
        barrier();
        EXPECT_EQ(core.log.getCalls(), std::vector<std::string>{c.expected});
    }
    // Every post used a number the manager took, so nothing passed through to the tail.
    EXPECT_TRUE(tail.getSeen().empty());
}

TEST_F(PelMessageManagerTest, KeysGoStraightToTheCoreOnTheCallersThread)
{
    // With the master stopped, no thread would handle a post, so calls that show up in the log can
    // only have run on the test thread.
    master.stop();
    PelMessageManager unstarted(core, master);
    const Key key(KeyCode(0x41), true);
    unstarted.postKeyDown(key, true);
    unstarted.postKeyUp(key);
    EXPECT_EQ(core.log.getCalls(), (std::vector<std::string>{"keyDown(" + Fakes::argText(key) + ", true)",
                                                             "keyUp(" + Fakes::argText(key) + ")"}));
}

TEST_F(PelMessageManagerTest, MessagesTravelPackedUnlessTheyCarryACellOrATick)
{
    // A tick of 0 is still a tick, so this message must go by the heap route and keep its time.
    PelMidiMessage timed = noteOn(62, 80);
    timed.setPpq(0);
    PelMidiMessage defaultChannel = noteOn(64, 1);
    // A channel of -1 marks the default channel, which packing must keep (checked against
    // isDefaultChannel below).
    defaultChannel.setChannel(-1);

    struct Case
    {
        const char* name;
        PelMidiMessage message;
        Cell expectedCell;
        int32_t expectedTick;
    };
    // Row 15 keeps its cell and row 16 loses it, and a negative column also travels packed and
    // loses its cell; every other field must arrive unchanged in each case.
    const Case cases[] = {
        {"plain note travels packed", noteOn(60, 100), Cell(), -1},
        {"default channel survives packing", defaultChannel, Cell(), -1},
        {"tick 0 travels on the heap", timed, Cell(), 0},
        {"cell 3,15 travels on the heap", controlMessage(3, 15), Cell(3, 15), -1},
        {"cell 0,0 travels on the heap", controlMessage(0, 0), Cell(0, 0), -1},
        {"cell 3,16 travels packed and loses it", controlMessage(3, 16), Cell(), -1},
        {"cell -1,5 travels packed", controlMessage(-1, 5), Cell(), -1},
    };
    // Runs every case through both routes, play and input event, since each has its own way of
    // carrying a message.
    for (bool asInput : {false, true})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (asInput ? " (input event)" : " (play)"));
            core.log.clear();
            if (asInput)
                manager.postProcessMidiInputEvent(c.message);
            else
                manager.postPlayMidi(c.message);
            barrier();
            // A reference into the vector the chosen route fills; it stays valid because nothing
            // adds to the vector until the next barrier.
            const std::vector<PelMidiMessage>& arrived = asInput ? core.midiInputEvents : core.playedMessages;
            // Asserted before back(), which on an empty vector would be undefined.
            ASSERT_FALSE(arrived.empty());
            const PelMidiMessage& got = arrived.back();
            EXPECT_EQ(got.getFromControl(), c.expectedCell);
            EXPECT_EQ(got.getPpq(), c.expectedTick);
            EXPECT_EQ(got.getMessageType(), c.message.getMessageType());
            EXPECT_EQ(got.getD1(), c.message.getD1());
            EXPECT_EQ(got.getD2(), c.message.getD2());
            EXPECT_EQ(got.getChannel(), c.message.getChannel());
            EXPECT_EQ(got.isDefaultChannel(), c.message.isDefaultChannel());
            EXPECT_EQ(got.getOutput(), c.message.getOutput());
            EXPECT_EQ(got.getZone(), c.message.getZone());
            EXPECT_EQ(got.getInput(), c.message.getInput());
        }
    }
}

TEST_F(PelMessageManagerTest, UnpackingClearsTheChannelBitsOfChannelMessagesOnly)
{
    struct Case
    {
        const char* name;
        uint64_t wParam;
        MidiMessage::MessageType expectedType;
        char expectedChannel;
    };
    // wParam: type, data 1, data 2 and channel from the low byte up.
    const Case cases[] = {
        {"note on with channel bits", 0x05406495u, MidiMessage::NOTE_ON, 5},
        {"controller", 0x0F7F07B0u, MidiMessage::CONTROLLER_CHANGE, 15},
        {"timing clock whole", 0x000000F8u, MidiMessage::TIMING_TICK, 0},
    };
    const int64_t lParam = 0x03FF0102;  // output 2, default channel, no input, zone 3
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both raw numbers must unpack wParam and lParam the same way.
        for (UINT number : {PelMessageManager::MSG_PLAY_MIDI_VIA_PARAM,
                            PelMessageManager::MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM})
        {
            // Posts the raw number straight to the master, skipping the post methods, so that only
            // unpacking is tested.
            ASSERT_TRUE(master.postMessage(number, c.wParam, lParam));
            barrier();
            const PelMidiMessage& got = number == PelMessageManager::MSG_PLAY_MIDI_VIA_PARAM
                                            ? core.playedMessages.back()
                                            : core.midiInputEvents.back();
            // For 0x05406495 the low byte 0x95 has its channel bits cleared to 0x90, which is note
            // on; data 1 is 0x64; the channel, 5, comes from the top byte. 0xF8 is not a channel
            // message, so it stays whole as a timing tick.
            EXPECT_EQ(got.getMessageType(), c.expectedType);
            EXPECT_EQ(got.getChannel(), c.expectedChannel);
            EXPECT_EQ(got.getD1(), static_cast<char>((c.wParam >> 8) & 0xFF));
            EXPECT_EQ(got.getOutput(), 2);
            EXPECT_TRUE(got.isDefaultChannel());
            EXPECT_EQ(got.getInput(), -1);
            EXPECT_EQ(got.getZone(), 3);
            EXPECT_TRUE(got.getFromControl().isNone());
            EXPECT_EQ(got.getPpq(), -1);
            EXPECT_FALSE(got.isPelReset());
        }
    }
}

TEST_F(PelMessageManagerTest, TheNumbersThatCarryNothingAreConsumedWithoutEffect)
{
    // + 469 carries a setting now.
    for (UINT number : {WM_APP + 449, WM_APP + 450, WM_APP + 470, WM_APP + 505, WM_APP + 506})
        ASSERT_TRUE(master.postMessage(number, 1, 1));
    barrier();
    // The three numbers inside the manager's block were taken, and none of them reached the core.
    EXPECT_TRUE(core.log.getCalls().empty());
    // Only the numbers outside the block reach the next manager.
    EXPECT_EQ(tail.getSeen(), (std::vector<UINT>{WM_APP + 449, WM_APP + 506}));
}

TEST_F(PelMessageManagerTest, ACopyPostsToTheSameCoreAndThread)
{
    // A copy built from the manager, which must post to the same core and master as the manager.
    PelMessageManager copy(manager);
    copy.postSetDisplayHeight(77);
    barrier();
    EXPECT_EQ(core.log.last(), "setDisplayHeight(77)");
    // Compares addresses, so the copy must hold the very same master, not a copy of it.
    EXPECT_EQ(&copy.getMaster(), &master);
}
}  // namespace
}  // namespace PelMessageManagerTest
