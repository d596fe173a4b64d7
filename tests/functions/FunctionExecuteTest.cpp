/*
 * Each test parses a function kind from its XML element and runs it against a fake core, then
 * checks what reached the core: the operation the fake logs, the message handed to playMidi, the
 * message a real engine plays for the system kinds, or a post to the GUI window. The case tables
 * pair an element with its expected result. For every case the test parses with fromXml, clears
 * the fake's record, executes, and compares. The system kinds need ThreadedFakePel, whose engine
 * thread queues the posted message so that playPosted can play it.
 */
#include "FunctionTestSupport.h"
#include "base/ComUtil.h"
#include "fakes/ThreadedFakePel.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace FunctionExecuteTest
{
using namespace FunctionTest;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
struct CallCase
{
    // Settings left out of the element fall back to defaults. For example, <ChangeProgram/> logs
    // changeProgram(0) and <MoveWindow/> logs empty coordinates.
    const char* element;
    // The core operation the function calls, as the fake logs it; empty: none.
    const char* call;
};

// ShowZone with type ON in capitals logs toggleZone(), so a type value that matches no known word
// case for case gives the toggle. MoveWindow passes x and y through as written, with signs and the
// = prefix. The &amp; escape is decoded before the preset name reaches the core. SetWidgetFocus
// calls no core operation; its post to the GUI is checked in its own test.
const CallCase CALL_CASES[] = {
    {"<ShowSystem type=\"on\"/>", "showSystemPanel(true)"},
    {"<ShowSystem type=\"off\"/>", "showSystemPanel(false)"},
    {"<ShowSystem/>", "toggleSystemPanel()"},
    {"<ShowHelp type=\"on\"/>", "showHelp(true)"},
    {"<ShowHelp/>", "toggleHelp()"},
    {"<ShowDisplay type=\"off\"/>", "showDisplay(false)"},
    {"<ShowDisplay/>", "toggleDisplay()"},
    {"<ShowOscillator type=\"on\"/>", "showOsc(true)"},
    {"<ShowOscillator/>", "toggleOsc()"},
    {"<ShowJoystick type=\"on\"/>", "showJoystick(true)"},
    {"<ShowJoystick/>", "toggleJoystick()"},
    {"<ShowMidiInput type=\"off\"/>", "showMidiInput(false)"},
    {"<ShowMidiInput/>", "toggleMidiInput()"},
    {"<ShowComputerInput type=\"on\"/>", "showComputerInput(true)"},
    {"<ShowComputerInput/>", "toggleComputerInput()"},
    {"<ShowControl type=\"on\"/>", "showControl(true)"},
    {"<ShowControl/>", "toggleControl()"},
    {"<ShowOutput type=\"off\"/>", "showOutput(false)"},
    {"<ShowOutput/>", "toggleOutput()"},
    {"<ShowCC type=\"off\"/>", "showCc(false)"},
    {"<ShowCC/>", "toggleCc()"},
    {"<ShowZone type=\"on\"/>", "showZone(true)"},
    {"<ShowZone type=\"ON\"/>", "toggleZone()"},
    {"<ShowLayer type=\"off\"/>", "showLayer(false)"},
    {"<ShowLayer/>", "toggleLayer()"},
    {"<ChangeMidiThru type=\"toggle\"/>", "changeMidiThru(toggle, true)"},
    {"<ChangeMidiThru type=\"off\"/>", "changeMidiThru(off, true)"},
    {"<ChangeGlobalKeyboard type=\"on\"/>", "changeGlobalKeyboard(on, true)"},
    {"<ShowSaveDialog/>", "showSaveDialog()"},
    {"<ShowProgramMenu/>", "showProgramMenu()"},
    {"<ShowDefaultMidiOutputMenu/>", "showDefaultMidiOutputMenu()"},
    {"<ResetPel/>", "resetPel()"},
    {"<MoveWindow x=\"-20\" y=\"+5\"/>", "moveWindow(-20, +5)"},
    {"<MoveWindow x=\"100\" y=\"50\"/>", "moveWindow(100, 50)"},
    {"<MoveWindow x=\"=-1920\" y=\"-20\"/>", "moveWindow(=-1920, -20)"},
    {"<MoveWindow/>", "moveWindow(, )"},
    {"<ChangeProgram type=\"up\"/>", "changeProgram(up)"},
    {"<ChangeProgram/>", "changeProgram(0)"},
    {"<ChangeDefaultMidiOutput type=\"2\"/>", "changeDefaultMidiOutput(2)"},
    {"<ChangeTempo type=\"down\" value=\"+10\"/>", "changeTempo(+10, true)"},
    {"<ChangeTempo value=\"250\"/>", "changeTempo(250, true)"},
    {"<SelectZone type=\"7\"/>", "selectZone(7)"},
    {"<ChangeZoneTranspose type=\"all\" value=\"-1\"/>", "changeZoneTranspose(all, -1)"},
    {"<DataSelectLayer type=\"down\"/>", "dataSelectLayer(down)"},
    {"<EditSelectLayer type=\"selected\"/>", "editSelectLayer(selected)"},
    {"<ChangeLayerTranspose type=\"up\" value=\"+1\"/>", "changeLayerTranspose(up, +1)"},
    {"<ChangeLayerVelocity type=\"3\" value=\"10\"/>", "changeLayerVelocity(3, 10)"},
    {"<SelectControl type=\"left\"/>", "selectControl(left)"},
    {"<ChangeControl type=\"2,5\" value=\"+1\"/>", "changeControl(2,5, +1)"},
    {"<SendControlData type=\"all\"/>", "sendControlData(all)"},
    {"<ChangeLayerMute type=\"up\" value=\"on\"/>", "changeLayerMute(up, on)"},
    {"<ChangeLayerMono type=\"selected\" value=\"off\"/>", "changeLayerMono(selected, off)"},
    {"<ChangeLayerSolo type=\"all\" value=\"toggle\"/>", "changeLayerSolo(all, toggle)"},
    {"<ChangeLayerNoteToggle type=\"all\" value=\"type2\"/>", "changeLayerNoteToggle(all, type2)"},
    {"<LoadComputerInputPreset preset=\"001 - A &amp; B\"/>", "loadComputerInputPreset(\"001 - A & B\")"},
    {"<LoadMidiInputPreset preset=\"001 - A &amp; B\"/>", "loadMidiInputPreset(\"001 - A & B\")"},
    {"<LoadControlPreset preset=\"Faders\"/>", "loadControlPreset(\"Faders\")"},
    {"<LoadJoystickInputPreset preset=\"Pad\"/>", "loadJoystickInputPreset(\"Pad\")"},
    {"<SetWidgetFocus type=\"2,5\"/>", ""},
};

// Type, data, channel with " dc" for the default-channel flag, zone and output of a message.
std::string describe(const PelMidiMessage& message)
{
    char text[80];
    // D1 and D2 go through unsigned char so each byte prints in 0..255 rather than as a negative
    // number. The channel gets the " dc" suffix only when the default-channel flag is set.
    std::snprintf(text, sizeof text, "%02X %d %d c%d%s z%d o%d",
                  static_cast<unsigned>(message.getMessageType()),
                  static_cast<unsigned char>(message.getD1()), static_cast<unsigned char>(message.getD2()),
                  message.getChannel(), message.isDefaultChannel() ? " dc" : "", message.getZone(),
                  message.getOutput());
    return text;
}

struct MidiCase
{
    // The XML element that fromXml parses into the function under test.
    const char* element;
    // What the core's playMidi receives.
    const char* played;
};

// Values beyond their range are clamped: channel 20 gives c15, controller value 300 and program
// 200 give 127, and pitch bend -7 gives 0. A negative channel or no channel gives channel 0 with
// the default flag, and note C5 becomes 72. Wide values split into D1 low and D2 high 7 bits, so
// pitch bend 8192 gives 0 64 and song position 300 = 2*128 + 44 gives 44 2. Zone and output stay
// -1 unless given, and velocity defaults to 100.
const MidiCase MIDI_CASES[] = {
    {"<MidiNoteOn channel=\"9\" note=\"60\" velocity=\"100\"/>", "90 60 100 c9 z-1 o-1"},
    {"<MidiNoteOn note=\"60\"/>", "90 60 100 c0 dc z-1 o-1"},
    {"<MidiNoteOff zone=\"2\" output=\"3\" channel=\"20\" note=\"C5\" velocity=\"0\"/>", "80 72 0 c15 z2 o3"},
    {"<MidiKeyPressure key=\"60\" pressure=\"90\"/>", "A0 60 90 c0 dc z-1 o-1"},
    {"<MidiControllerChange channel=\"-5\" controller=\"7\" value=\"300\"/>", "B0 7 127 c0 dc z-1 o-1"},
    {"<ProgramChange channel=\"1\" program=\"200\"/>", "C0 127 0 c1 z-1 o-1"},
    {"<MidiChannelPressure pressure=\"33\"/>", "D0 33 0 c0 dc z-1 o-1"},
    {"<MidiPitchBend value=\"8192\"/>", "E0 0 64 c0 dc z-1 o-1"},
    {"<MidiPitchBend value=\"16383\"/>", "E0 127 127 c0 dc z-1 o-1"},
    {"<MidiPitchBend value=\"0\"/>", "E0 0 0 c0 dc z-1 o-1"},
    {"<MidiPitchBend value=\"-7\"/>", "E0 0 0 c0 dc z-1 o-1"},
    {"<MidiSongPosition zone=\"1\" value=\"300\"/>", "F2 44 2 c0 dc z1 o-1"},
};

// The system kinds without zone go to the engine's message manager: status and zone as the engine got them.
struct EngineCase
{
    const char* element;
    // The full status byte the engine received; these kinds carry no channel bits.
    int status;
    // D1 after clamping: bus number 200 arrives as 127.
    int d1;
};

// A zone given in the element, as for song select and tune request, does not reach the engine:
// each message is checked for zone -1.
const EngineCase ENGINE_CASES[] = {
    {"<MidiSongSelect zone=\"3\" songNumber=\"4\"/>", 0xF3, 4},
    {"<MidiBusSelect busNumber=\"200\"/>", 0xF5, 127},
    {"<MidiTuneRequest zone=\"2\"/>", 0xF6, 0},
    {"<MidiEndOfSysEx/>", 0xF7, 0},
    {"<MidiTimingTick/>", 0xF8, 0},
    {"<MidiStartSong/>", 0xFA, 0},
    {"<MidiContinueSong/>", 0xFB, 0},
    {"<MidiStopSong/>", 0xFC, 0},
    {"<MidiActiveSensing/>", 0xFE, 0},
    {"<MidiSystemReset/>", 0xFF, 0},
};
}  // namespace

TEST(FunctionExecuteTest, EachKindCallsItsCoreOperationWithItsSettings)
{
    // COM is initialized on this thread before any function is parsed and uninitialized after the
    // last case.
    CoInitialize(nullptr);
    FakePel pel;
    for (const CallCase& c : CALL_CASES)
    {
        SCOPED_TRACE(c.element);
        const std::unique_ptr<Function> function = fromXml(c.element, &pel);
        ASSERT_TRUE(function);
        // The log is cleared after fromXml, so only the calls made by execute are compared.
        pel.log.clear();
        function->execute();
        const std::vector<std::string> calls = pel.log.getCalls();
        // An empty call marks a kind that must log nothing. The front() call is streamed only when
        // the expectation fails, that is, only when calls holds at least one entry.
        if (std::string(c.call).empty())
        {
            EXPECT_TRUE(calls.empty()) << calls.front();
        }
        else
        {
            EXPECT_EQ(std::vector<std::string>{c.call}, calls);
        }
    }
    CoUninitialize();
}

TEST(FunctionExecuteTest, MidiKindsBuildTheirMessageForTheCore)
{
    CoInitialize(nullptr);
    FakePel pel;
    for (const MidiCase& c : MIDI_CASES)
    {
        SCOPED_TRACE(c.element);
        const std::unique_ptr<Function> function = fromXml(c.element, &pel);
        ASSERT_TRUE(function);
        // The record is cleared per case so that each case sees exactly its own one message.
        pel.playedMessages.clear();
        function->execute();
        ASSERT_EQ(1u, pel.playedMessages.size());
        EXPECT_EQ(c.played, describe(pel.playedMessages[0]));
        // A function-built message carries no input, no PPQ and no source control.
        EXPECT_EQ(-1, pel.playedMessages[0].getInput());
        EXPECT_EQ(-1, pel.playedMessages[0].getPpq());
        EXPECT_TRUE(pel.playedMessages[0].getFromControl().isNone());
    }
    // A note kind without a note plays nothing.
    pel.playedMessages.clear();
    // A note-on without a note attribute and a note-off with an empty one both execute but play
    // nothing.
    fromXml("<MidiNoteOn/>", &pel)->execute();
    fromXml("<MidiNoteOff note=\"\"/>", &pel)->execute();
    EXPECT_TRUE(pel.playedMessages.empty());
    CoUninitialize();
}

// These kinds post to the engine's message manager instead of calling playMidi, so a
// ThreadedFakePel runs a real engine on its own thread.
TEST(FunctionExecuteTest, SystemKindsGoToTheEngineWithoutZone)
{
    CoInitialize(nullptr);
    ThreadedFakePel pel;
    for (const EngineCase& c : ENGINE_CASES)
    {
        SCOPED_TRACE(c.element);
        const std::unique_ptr<Function> function = fromXml(c.element, &pel);
        ASSERT_TRUE(function);
        function->execute();
        // playPosted waits until the one posted message is queued, then plays two slices so that
        // it comes out. Taking the player's record also empties it for the next case.
        const std::vector<FakeMidiPlayer::Played> played = pel.playPosted(1);
        ASSERT_EQ(1u, played.size());
        const PelMidiMessage& message = played[0].message;
        EXPECT_EQ(c.status, static_cast<int>(message.getStatusWithChannel()));
        EXPECT_EQ(c.d1, message.getD1());
        EXPECT_EQ(0, message.getD2());
        EXPECT_EQ(-1, message.getZone());
        // Output 0 is the only port ThreadedFakePel enables.
        EXPECT_EQ(0, message.getOutput());
    }
    // None of them went through the core's playMidi.
    EXPECT_TRUE(pel.playedMessages.empty());
    CoUninitialize();
}

// Without a GUI window handle the function posts nothing. With one, it posts WM_APP + 1205 with
// the mode in wParam and the cell in lParam, packed as the first number shifted left 16 bits OR
// the second: type 2,5 gives (2 << 16) | 5.
TEST(FunctionExecuteTest, SetWidgetFocusPostsTheModeAndCellToTheGui)
{
    CoInitialize(nullptr);
    FakePel pel;
    GuiPostRecorder gui;
    fromXml("<SetWidgetFocus type=\"2,5\"/>", &pel)->execute();
    EXPECT_TRUE(gui.take().empty());

    pel.guiWindowHandle = gui.get();
    fromXml("<SetWidgetFocus type=\"2,5\"/>", &pel)->execute();
    fromXml("<SetWidgetFocus type=\"all\"/>", &pel)->execute();
    fromXml("<SetWidgetFocus type=\"-1,-3\"/>", &pel)->execute();
    const std::vector<GuiPostRecorder::Post> posts = gui.take();
    ASSERT_EQ(3u, posts.size());
    EXPECT_EQ(WM_APP + 1205u, posts[0].message);
    EXPECT_EQ(5u, posts[0].wParam);
    EXPECT_EQ((2 << 16) | 5, posts[0].lParam);
    // Type all gives mode 6 and no cell (lParam 0).
    EXPECT_EQ(6u, posts[1].wParam);
    EXPECT_EQ(0, posts[1].lParam);
    // Sign-extended: the cell comes back whole from the key.
    EXPECT_EQ(Cell(-1, -3), Cell::fromKey(static_cast<int32_t>(posts[2].lParam)));
    // A negative first number makes the packed key negative as an LPARAM.
    EXPECT_LT(posts[2].lParam, 0);
    CoUninitialize();
}

// This checks the fake itself: posts to the backend message manager run the fake's operations in
// posting order. waitForBackendThread sends endInitialize, which is handled after both posts, so
// the earlier calls are already logged when the log is read.
TEST(FunctionExecuteTest, TheThreadedFakeCorePassesPostsToItsOperations)
{
    ThreadedFakePel pel;
    pel.getPelMessageManager().postChangeProgram(SelectType(SelectType::DOWN));
    pel.getPelMessageManager().postChangeMidiThru(OnOffToggle(OnOffToggle::OFF), true);
    pel.waitForBackendThread();
    EXPECT_EQ(
        (std::vector<std::string>{"changeProgram(down)", "changeMidiThru(off, true)", "endInitialize()"}),
        pel.log.getCalls());
}
}  // namespace FunctionExecuteTest
