/*
 * Runs function elements built by make() from XML against a running core and checks what they
 * cause: messages the fake MIDI player plays, posts recorded in the GUI sink, and the state of the
 * layer, oscillator, control, MIDI-input and joystick managers. Most tests first post setup
 * messages through the core's message managers and call barrier() so the backend has handled them
 * before any function executes. playUntil(n) then collects what was played. The preset tests write
 * their presets into the fixture's data folder, either by posting saves or by writing the file by
 * hand, and then load them by name through a function.
 */
#include "FunctionsOnCoreFixture.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscManager.h"
#include "backend/oscillators/Oscillator.h"
#include "inputs/controls/ControlManager.h"
#include "inputs/joystick/JoystickGuiMessages.h"
#include "inputs/joystick/JoystickManager.h"
#include "midiinput/manager/MidiInputManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace FunctionsOnCoreTest
{
using namespace FunctionTest;
using Backend::ButtonConfiguration;
using Backend::MidiEngine::MidiOutputPort;

namespace
{
// The fixture's wait bound, used by the polling loops below so that a post or value that never
// arrives ends the loop instead of hanging the test.
constexpr DWORD CORE_WAIT_MILLISECONDS = FunctionsOnCoreFixture::WAIT_MILLISECONDS;

// An empty subclass gives TEST_F a suite name of its own, while all the state (core, pel, sink,
// the helpers) comes from FunctionsOnCoreFixture.
class FunctionsOnCoreTest : public FunctionsOnCoreFixture
{
};

// A key entry with a note-on for its down function and a note-off for its up function: each press
// and each release should play exactly one message, on output 0 and the default channel.
TEST_F(FunctionsOnCoreTest, ANoteEntryPressedAndReleasedPlaysOnTheDefaultChannel)
{
    // Messages for the default output and channel go out through the layers: one that keeps the default.
    Backend::Layers::Layer layer;
    // With channel -1 the note is expected to keep channel nibble 0 (status 0x90) and still report
    // isDefaultChannel, which the assertions below check.
    layer.channel = -1;
    core->getLayerMessageManager().postSetLayers({layer});
    // The layer list is posted to the backend, and barrier() is called so it is in place before
    // the key runs.
    barrier();

    TestConfiguration key;
    key.setDownFunction(make("<MidiNoteOn note=\"60\" velocity=\"100\"/>"), 0);
    key.setUpFunction(make("<MidiNoteOff note=\"60\" velocity=\"0\"/>"), 0);

    key.run(ButtonConfiguration::Run::PRESS);
    // One message is asked for, and ASSERT_EQ on the size stops the test if nothing or more than
    // one came.
    std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    // 0x90 is a note-on with channel nibble 0; note 60 and velocity 100 come straight from the
    // element's attributes.
    EXPECT_EQ(0x90u, played[0].message.getStatusWithChannel());
    EXPECT_EQ(60, played[0].message.getD1());
    EXPECT_EQ(100, played[0].message.getD2());
    EXPECT_EQ(0, played[0].message.getOutput());
    EXPECT_TRUE(played[0].message.isDefaultChannel());

    // The release runs the up function only, so again a single message is expected, this time
    // 0x80, the note-off on channel nibble 0.
    key.run(ButtonConfiguration::Run::RELEASE);
    played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(0x80u, played[0].message.getStatusWithChannel());
    EXPECT_EQ(60, played[0].message.getD1());
    EXPECT_EQ(0, played[0].message.getOutput());
}

// A layer on channel 5 gives channel messages that channel, while a system message such as Start
// (0xFA) passes with its status unchanged.
TEST_F(FunctionsOnCoreTest, ASystemMessageThroughALayerOnChannelFiveKeepsItsStatus)
{
    Backend::Layers::Layer layer;
    // Channel 5 turns a note-on status of 0x90 into 0x90 | 5 = 0x95, as the last assertion
    // expects.
    layer.channel = 5;
    core->getLayerMessageManager().postSetLayers({layer});
    barrier();

    // Executed one after the other, so playUntil(2) expects the Start first and the note-on
    // second.
    make("<MidiStartSong/>")->execute();
    make("<MidiNoteOn note=\"64\"/>")->execute();
    const std::vector<FakeMidiPlayer::Played> played = playUntil(2);
    ASSERT_EQ(2u, played.size());
    EXPECT_EQ(0xFAu, played[0].message.getStatusWithChannel());
    // The low byte of the short message packed for output is the status byte, so this checks that
    // the packed form was not given a channel either.
    EXPECT_EQ(0xFAu, played[0].message.getMidiOutShortMsg() & 0xFF);
    EXPECT_EQ(0x95u, played[1].message.getStatusWithChannel());
}

// Each panel, window and focus kind posts one message to the GUI while the core holds a GUI window
// handle, and nothing at all once the handle is removed.
TEST_F(FunctionsOnCoreTest, PanelWindowAndFocusKindsPostToTheGuiOnlyWhileItHasAWindow)
{
    // Seven elements; the order of the array is the order of the posts checked below.
    const char* const elements[] = {
        "<ShowZone type=\"on\"/>",
        "<ShowSystem/>",
        "<ShowSaveDialog/>",
        "<ShowProgramMenu/>",
        "<ShowDefaultMidiOutputMenu/>",
        "<MoveWindow x=\"-20\" y=\"+5\"/>",
        "<SetWidgetFocus type=\"2,5\"/>",
    };
    for (const char* element : elements)
        make(element)->execute();
    // take() empties the sink, so the second round after the handle is removed sees only its own
    // posts.
    const std::vector<GuiPostRecorder::Post> posts = sink.take();
    ASSERT_EQ(7u, posts.size());
    // Each kind has its own message number. ShowZone with type on also carries 1 in wParam.
    EXPECT_EQ(WM_APP + 483u, posts[0].message);
    EXPECT_EQ(1u, posts[0].wParam);
    EXPECT_EQ(WM_APP + 462u, posts[1].message);
    EXPECT_EQ(WM_APP + 485u, posts[2].message);
    EXPECT_EQ(WM_APP + 491u, posts[3].message);
    EXPECT_EQ(WM_APP + 492u, posts[4].message);
    EXPECT_EQ(WM_APP + 460u, posts[5].message);
    // Both offsets are relative: "-20" gives RelativeFixedValue(true, -20), and the leading plus
    // sign of "+5" makes it relative too.
    EXPECT_EQ(RelativeFixedValue(true, -20), posts[5].x);
    EXPECT_EQ(RelativeFixedValue(true, 5), posts[5].y);
    // type "2,5" becomes Cell(2, 5); its key travels in lParam and the second number, 5, in
    // wParam.
    EXPECT_EQ(WM_APP + 1205u, posts[6].message);
    EXPECT_EQ(5u, posts[6].wParam);
    EXPECT_EQ(Cell(2, 5).getKey(), posts[6].lParam);

    // Without a window handle the same seven executions must post nothing.
    core->removeGuiWindowHandle();
    for (const char* element : elements)
        make(element)->execute();
    EXPECT_TRUE(sink.take().empty());
}

// Oscillator kinds address oscillators by zero-based index, and a preset name that does not exist
// changes nothing.
TEST_F(FunctionsOnCoreTest, OscillatorKindsReachTheOscillators)
{
    Backend::Oscillators::OscList list;
    for (int i = 0; i < 3; ++i)
        list.addOscillator(Backend::Oscillators::Oscillator());
    // Three default oscillators. barrier() lets the backend settle them, and take() drops the GUI
    // posts caused by this setup.
    pel->getOscManager().handleSetOscillators(list, false);
    barrier();
    sink.take();

    // type "1" is the second oscillator: afterwards oscillators[1] plays and oscillators[0] does
    // not.
    make("<ChangeOscPlaying type=\"1\" value=\"on\"/>")->execute();
    // Both type "2" elements address the third oscillator, which ends selected with speed 480.
    make("<DataSelectOsc type=\"2\"/>")->execute();
    make("<ChangeOscSpeed type=\"2\" value=\"480\"/>")->execute();
    // A preset that does not exist leaves the oscillators as they are.
    make("<LoadOscillatorPreset preset=\"none such\"/>")->execute();

    const std::vector<Backend::Oscillators::Oscillator>& oscillators =
        pel->getOscManager().getOscList().getOscillators();
    ASSERT_EQ(3u, oscillators.size());
    EXPECT_FALSE(oscillators[0].playing);
    EXPECT_TRUE(oscillators[1].playing);
    EXPECT_TRUE(oscillators[2].selected);
    EXPECT_EQ(480, oscillators[2].speed);
}
}  // namespace

namespace
{
// Layer, oscillator, MIDI-input and joystick preset kinds each load the preset they name, and each
// load is seen as a change from the state just before it.
TEST_F(FunctionsOnCoreTest, PresetKindsLoadTheNamedPreset)
{
    Backend::Layers::Layer layer;
    // Two layers are saved as "Two & more" and then replaced by one layer, so that a load shows as
    // the count going from 1 back to 2.
    core->getLayerMessageManager().postSetLayers({layer, layer});
    core->getLayerMessageManager().postSavePreset("Two & more", {});
    core->getLayerMessageManager().postSetLayers({layer});
    Backend::Oscillators::OscList oscillators;
    oscillators.addOscillator(Backend::Oscillators::Oscillator());
    pel->getOscManager().handleSetOscillators(oscillators, false);
    // The oscillator preset folder is created before the save is posted so that the save has a
    // folder to write into.
    WindowsLib::createFolders(dataFolder() + "\\Oscillator Presets");
    core->getOscMessageManager().postSavePreset("One", {});
    barrier();
    // The live oscillators are cleared after the barrier, so the single oscillator counted later
    // can only come from loading "One".
    pel->getOscManager().handleSetOscillators(Backend::Oscillators::OscList(), false);
    ASSERT_EQ(1u, pel->getLayerManager().getLayerList().getLayers().size());

    WindowsLib::createFolders(dataFolder() + "\\Midi Input Presets");
    // A MIDI-input preset written by hand: one rule for note-on 60 that plays a note-on with d1
    // raised by 12. After the load the map holds that one rule.
    ScratchFolder::writeFile(dataFolder() + "\\Midi Input Presets\\Rules.pst",
                             "<MidiInput merge=\"false\"><MidiEvent input=\"-1\" channel=\"-1\" "
                             "midiEvent=\"Note On,60\"><Translation><MidiNoteOn d1=\"D1 +12\" d2=\"D2\"/>"
                             "</Translation></MidiEvent></MidiInput>");

    // In XML "&amp;" reads as "&", so this names the preset saved above as "Two & more".
    make("<LoadLayerPreset preset=\"Two &amp; more\"/>")->execute();
    make("<LoadOscillatorPreset preset=\"One\"/>")->execute();
    make("<LoadMidiInputPreset preset=\"Rules\"/>")->execute();
    // These checks come straight after the executes, with no barrier in between.
    EXPECT_EQ(2u, pel->getLayerManager().getLayerList().getLayers().size());
    EXPECT_EQ(1, pel->getOscManager().getOscList().size());
    EXPECT_EQ(1u, pel->getMidiInputManager().getMap().size());

    WindowsLib::createFolders(dataFolder() + "\\Joystick Presets");
    // A merging joystick preset for joystick 1, button 3, whose down function is ChangeProgram up.
    ScratchFolder::writeFile(dataFolder() + "\\Joystick Presets\\Steps.pst",
                             "<Joystick merge=\"true\"><Button joystick=\"1\" button=\"3\"><Function><Down>"
                             "<ChangeProgram type=\"up\"/></Down></Function></Button></Joystick>");
    const Backend::Joystick::JoystickManager& joystick = pel->getJoystickManager();
    // Before the load the manager already has an entry for button {1, 3}, but it holds no function
    // entries.
    const Backend::Joystick::JoystickButtonConfiguration* button = joystick.getButtons().find({1, 3});
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->getEntries().empty());
    // Earlier posts are dropped so that the refresh searched for below must have come from this
    // load.
    sink.take();
    make("<LoadJoystickInputPreset preset=\"Steps\"/>")->execute();
    button = joystick.getButtons().find({1, 3});
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(1u, button->getEntries().size());
    std::vector<UINT> posted;
    for (const GuiPostRecorder::Post& post : sink.take())
        posted.push_back(post.message);
    const UINT refresh = Backend::Joystick::JoystickGuiMessages::MSG_REFRESH;
    // Any post in the list may be the refresh; only its presence is checked, not its position.
    EXPECT_NE(posted.end(), std::find(posted.begin(), posted.end(), refresh));
}
}  // namespace

namespace
{
// Builds a knob at the cell with the given value and autoSend flag, whose one function sends a
// controller change on that controller number. The number passes through a char cast, so only
// values up to 127 keep their number.
Backend::Controls::Control controlOf(const Cell& cell, int controller, int value, bool autoSend)
{
    Backend::Controls::Control control;
    control.cell = cell;
    control.type = Backend::Controls::ControlType(Backend::Controls::ControlType::KNOB);
    control.value = value;
    control.autoSend = autoSend;
    control.functions.emplace_back(
        Backend::Controls::MidiMessage(Backend::Controls::MidiMessage::CONTROLLER_CHANGE,
                                       static_cast<char>(controller), 0, 0),
        -1, -1, -1);
    return control;
}

// A controller change played by a function moves every control that sends that controller, here
// the two on controller 7 but not the one on 10, and nothing is played again. After that, a
// control moved from the GUI plays once and its twin follows.
TEST_F(FunctionsOnCoreTest, AControllerPlayedByAKeyMovesTheControlsThatSendItWithoutSendingAgain)
{
    Backend::Controls::ControlManager& controls = pel->getControlManager();
    Backend::Layers::Layer layer;
    layer.channel = -1;
    core->getLayerMessageManager().postSetLayers({layer});
    // Two knobs share controller 7 and one uses controller 10. All start at 0 with autoSend off,
    // so setting them plays nothing.
    core->getControlMessageManager().postSetControls({controlOf(Cell(0, 0), 7, 0, false),
                                                      controlOf(Cell(1, 0), 7, 0, false),
                                                      controlOf(Cell(2, 0), 10, 0, false)},
                                                     false);
    barrier();
    sink.take();

    make("<MidiControllerChange controller=\"7\" value=\"99\"/>")->execute();
    const std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    // 0xB0 is a controller change with channel nibble 0, as the default-channel layer leaves it.
    EXPECT_EQ(0xB0u, played[0].message.getStatusWithChannel());
    // The engine reports from the clock thread; the backend thread follows.
    std::vector<GuiPostRecorder::Post> posts;
    // Polls until two control posts have arrived or the wait ends. barrier() runs on each pass,
    // and only posts in the message range checked here are kept, so other GUI traffic does not
    // count.
    const DWORD start = GetTickCount();
    while (posts.size() < 2 && GetTickCount() - start < CORE_WAIT_MILLISECONDS)
    {
        barrier();
        for (const GuiPostRecorder::Post& post : sink.take())
        {
            if (post.message >= WM_APP + 1200 && post.message <= WM_APP + 1210)
                posts.push_back(post);
        }
    }
    // Exactly two posts: one for each controller-7 control, each carrying the value 99 in lParam.
    ASSERT_EQ(2u, posts.size());
    for (const GuiPostRecorder::Post& post : posts)
    {
        EXPECT_EQ(Backend::Controls::ControlGuiMessages::MSG_SET_CONTROL_VALUE, post.message);
        EXPECT_EQ(99, post.lParam);
    }
    EXPECT_EQ(99, controls.getControlMap().find(Cell(0, 0))->value);
    EXPECT_EQ(99, controls.getControlMap().find(Cell(1, 0))->value);
    // The controller-10 control keeps its 0.
    EXPECT_EQ(0, controls.getControlMap().find(Cell(2, 0))->value);
    // Nothing was sent again.
    EXPECT_TRUE(playSlices(100).empty());

    // A control moved on the screen plays once; its twin follows on screen only.
    core->getControlMessageManager().postSetControlValue(Cell(0, 0), 20);
    // Two messages are allowed for but only one is expected, so a second send from the twin would
    // show up as a size of 2.
    const std::vector<FakeMidiPlayer::Played> moved = playUntil(2);
    ASSERT_EQ(1u, moved.size());
    EXPECT_EQ(20, moved[0].message.getD2());
    const DWORD again = GetTickCount();
    // The twin's value reaches the backend later, so the test polls for 20 before checking it.
    while (controls.getControlMap().find(Cell(1, 0))->value != 20 &&
           GetTickCount() - again < CORE_WAIT_MILLISECONDS)
        barrier();
    EXPECT_EQ(20, controls.getControlMap().find(Cell(1, 0))->value);
}

// Control presets load every control in them, and selection, change and send kinds act on the
// loaded controls.
TEST_F(FunctionsOnCoreTest, ControlKindsAndControlPresetsReachTheControls)
{
    Backend::Layers::Layer layer;
    layer.channel = -1;
    core->getLayerMessageManager().postSetLayers({layer});
    // Knob (0,0) sends controller 7 at 10 with autoSend on; knob (1,0) sends controller 8 at 20
    // with autoSend off. Both are saved as "Two".
    core->getControlMessageManager().postSetControls(
        {controlOf(Cell(0, 0), 7, 10, true), controlOf(Cell(1, 0), 8, 20, false)}, false);
    WindowsLib::createFolders(dataFolder() + "\\Control Presets");
    core->getControlMessageManager().postSavePreset("Two", {});
    // A control of no type removes its cell.
    Backend::Controls::Control none;
    none.cell = Cell(1, 0);
    core->getControlMessageManager().postSetControls({none}, false);
    barrier();
    // Only (0,0) is left now, so the load below shows as one control becoming two.
    ASSERT_EQ(1u, pel->getControlManager().getControlMap().getControls().size());

    make("<LoadControlPreset preset=\"Two\"/>")->execute();
    EXPECT_EQ(2u, pel->getControlManager().getControlMap().getControls().size());
    // The autoSend control sent at the load.
    std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(7, played[0].message.getD1());
    EXPECT_EQ(10, played[0].message.getD2());

    // After these two elements the changed control is (0,0), which goes from 10 to 10 + 5 = 15.
    make("<SelectControl type=\"right\"/>")->execute();
    make("<ChangeControl type=\"selected\" value=\"+5\"/>")->execute();
    EXPECT_EQ(15, pel->getControlManager().getControlMap().find(Cell(0, 0))->value);
    make("<SendControlData type=\"all\"/>")->execute();
    // SendControlData all is expected to play three messages, the first of them carrying the new
    // 15.
    played = playUntil(3);
    ASSERT_EQ(3u, played.size());
    EXPECT_EQ(15, played[0].message.getD2());

    // The end of start-up sends the autoSend values once more.
    messages().sendEndInitialize();
    played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(15, played[0].message.getD2());
}
}  // namespace
}  // namespace FunctionsOnCoreTest
