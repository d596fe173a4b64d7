/*
 * Drives the layers screen against a running core through window messages. It clicks the strips
 * for data and edit selection, types settings, presses buttons, uses the keyboard's note-range
 * mode, and works with presets and banks. It then checks the core's layer list, the notes the fake
 * player reports, and the files the core writes. The fixture's helpers post input and then wait:
 * coreLayers runs a barrier so every earlier post has reached the core, useLayers waits for the
 * screen's echo, and playNoteOns drives time slices until enough note-ons appear. When an
 * environment variable names a folder, written files are copied there with expected values for an
 * outside xmllint or MIDI check. The recorder tests replace the recorder's clock with a counter
 * that the play loop advances.
 */
#include "GuiTestSupport.h"
#include "LayersResources.h"
#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/layers/Fraction.h"
#include "backend/layers/LayerManager.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/recorder/RetroRecorder.h"
#include "backend/recorder/RetroSaveReport.h"
#include "base/PelMidiMessage.h"
#include "base/PresetList.h"
#include "base/RelativeFixedValue.h"
#include "base/ScratchFolder.h"
#include "base/SelectType.h"
#include "base/WindowPost.h"
#include "dialogs/DialogSeams.h"
#include "gui/screens/layers/LayerPanel.h"
#include "gui/screens/output/OutputPanel.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MusicKeyboardCtl.h"
#include "gui/toolkit/TimeIntervalCtl.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "pel/PelMessageManager.h"
#include "resources/DialogsResources.h"
#include "screens/StripScreenFixture.h"
#include "support/GdiObjectCount.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LayerScreenTest
{
namespace
{
using Backend::Layers::Layer;
using Gui::Layers::LayerCtl;
using Gui::Layers::LayerPanel;

// The layers screen on the running core.
class LayerScreenTest : public StripScreenFixture
{
  protected:
    // Hands the fixture the PelGui method that shows this screen.
    LayerScreenTest()
        : StripScreenFixture(&Gui::PelGui::showLayer, 700)
    {
    }

    // The layer panel is reached through the output panel; it is not a top-level screen of its
    // own.
    LayerPanel& screen() { return gui->getOutputPanel().getLayerPanel(); }
    LayerCtl& strips() { return screen().getMainPanel().getStrips(); }
    HWND settings() { return screen().getSettingsPanel().getWindow(); }

    // The core's list after every earlier post was handled.
    std::vector<Layer> coreLayers()
    {
        barrier();
        return pel->getLayerManager().getLayerList().getLayers();
    }

    // Gives the core count default layers and waits until the screen shows its echo.
    void useLayers(int count)
    {
        // Default layers whose ids equal their positions, which is how the core numbers its list
        // (see the plus and minus test).
        std::vector<Layer> layers(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            layers[static_cast<size_t>(i)].id = i;
        screen().getBackendManager().postSetLayers(layers);
        screen().getBackendManager().postUpdateLayers({}, true);
        // Both the screen's list and the strip control must reach the new count before a test
        // clicks a row.
        ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getLayers().size() == count; }));
        ASSERT_EQ(strips().getStripCount(), count);
    }

    void click(UINT message, int row, bool box = false)
    {
        // The box at x 5 is a strip's mute or solo box, as the mute test uses it; otherwise the
        // click lands mid-strip. Rows stack ROW_HEIGHT apart and the click goes 7 pixels into the
        // row, so row 2 is hit at 2 * ROW_HEIGHT + 7.
        const int x = box ? 5 : LayerCtl::WIDTH / 2;
        SendMessageA(strips().getWindow(), message, 0, MAKELPARAM(x, LayerCtl::ROW_HEIGHT * row + 7));
    }

    void type(int id, const std::string& text)
    {
        // Setting the text makes the edit control notify the panel, and pumping lets the panel
        // handle that change before the caller reads the core.
        SetDlgItemTextA(settings(), id, text.c_str());
        TestSupport::pumpMessages();
    }

    // Types ticks into a time-interval control's value box in PPQ mode and ends the edit with Enter.
    static void typeTicks(Gui::TimeIntervalCtl& control, int ticks)
    {
        const HWND window = control.getWindow();
        const auto centre = [](const RECT& r) {
            return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        };
        // A click on the unit switches the control to ticks only when it is not already there,
        // because a second click would switch it on to another unit.
        if (control.getType().getType() != TimeIntervalType::TICKS)
            SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, centre(control.unitRect()));
        // A click on the value opens the control's editor; the typed ticks then go into that
        // editor window.
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, centre(control.valueRect()));
        const HWND editor = control.getEditor();
        ASSERT_NE(editor, nullptr);
        SetWindowTextA(editor, std::to_string(ticks).c_str());
        SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
        // The edit counts as ended only once the control has closed its editor, allowing up to
        // 2000 ms with all messages handled.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return control.getEditor() == nullptr; }, 2000,
                                           TestSupport::Handled::ALL));
    }

    // A press and release of a mouse button on the lower part of a key, where no other key lies.
    void clickKey(int note, bool left)
    {
        Gui::MusicKeyboardCtl& keyboard = gui->getMainMusicKeyboardCtl();
        const RECT key = keyboard.keyBounds(note);
        const LPARAM point = MAKELPARAM((key.left + key.right) / 2, key.bottom - 3);
        SendMessageA(keyboard.getWindow(), left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN,
                     left ? MK_LBUTTON : MK_RBUTTON, point);
        // The release goes to the same point as the press, so the keyboard sees one click on one
        // key.
        SendMessageA(keyboard.getWindow(), left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, point);
        TestSupport::pumpMessages();
    }

    void postNote(int note, bool on)
    {
        using Backend::MidiEngine::MidiMessage;
        using Backend::MidiEngine::PelMidiMessage;
        PelMidiMessage played(on ? MidiMessage::NOTE_ON : MidiMessage::NOTE_OFF, static_cast<char>(note), 100,
                              0, PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                              PelMidiMessage::DEFAULT_INPUT, -1);
        played.setDefaultChannel(true);
        messages().postPlayMidi(played);
    }

    // Plays time slices of ten ticks from tick until count note-ons were sent (notes reach the engine through
    // its own thread), then extra ticks more; the note-ons sent, with the engine's ticks.
    std::vector<FakeMidiPlayer::Played> playNoteOns(int& tick, size_t count, int extra)
    {
        player.engine = &pel->getMidiEngine();
        std::vector<FakeMidiPlayer::Played> notes;
        // Each slice plays ten ticks and keeps only note-ons with a non-zero velocity; a note-on
        // with velocity 0 is a note-off in MIDI.
        const auto slice = [&] {
            core->playTimeSlice(tick, tick + 10);
            tick += 10;
            for (const FakeMidiPlayer::Played& each : player.takePlayed())
            {
                const auto& message = each.message.getMidiMessage();
                if (message.getMessageType() == Backend::MidiEngine::MidiMessage::NOTE_ON &&
                    message.getD2() != 0)
                    notes.push_back(each);
            }
        };
        // Slices keep running until enough note-ons have been gathered, or until the wait times
        // out and fails the expectation.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            slice();
            return notes.size() >= count;
        }));
        // The extra ticks run in whole slices of ten: an extra of 500 adds 50 slices and 0 adds
        // none, while 15 would add two slices, 20 ticks, because the loop stops only once tick
        // reaches the end.
        for (const int end = tick + extra; tick < end;)
            slice();
        return notes;
    }

    std::vector<int> selection(int kind)
    {
        // Rows are checked against the strip control's own marks, DATA or EDIT, rather than the
        // core's flags.
        std::vector<int> rows;
        for (int row = 0; row < strips().getStripCount(); ++row)
        {
            if (strips().isSelected(row, kind))
                rows.push_back(row);
        }
        return rows;
    }
};

// Hands a copy of a file the core wrote to the xmllint check, when the check asked for files.
void offerToXmllint(const std::string& file, const std::string& name, const std::string& xpath,
                    const std::string& value)
{
    // Without the variable nothing is written. With it, the file is copied under the given name,
    // and a ".expect" file holds the XPath on its first line and the expected value on the second.
    if (const char* folder = std::getenv("PEL_LAYERS_SCREEN_XML_CHECK_DIR"))
    {
        ScratchFolder::writeFile(std::string(folder) + "\\" + name, ScratchFolder::readFile(file));
        ScratchFolder::writeFile(std::string(folder) + "\\" + name + ".expect", xpath + "\n" + value);
    }
}

// The recorder's clock in the test: the tick of the slice being played, one a millisecond.
std::atomic<uint32_t> recorderClock{0};

uint32_t readRecorderClock()
{
    return recorderClock.load();
}

// Installs the test clock for the object's lifetime and removes it again in the destructor, so
// later tests run with the recorder's own clock. Copying is deleted so the clock is removed only
// once.
struct RecorderClock
{
    explicit RecorderClock(uint32_t start)
    {
        recorderClock = start;
        Backend::Recorder::RetroRecorder::setClock(&readRecorderClock);
    }
    ~RecorderClock() { Backend::Recorder::RetroRecorder::setClock(nullptr); }
    RecorderClock(const RecorderClock&) = delete;
    RecorderClock& operator=(const RecorderClock&) = delete;
};

void command(HWND dialog, int id)
{
    // Sends the click notification a dialog button would send, with no control handle in lParam,
    // so the dialog handles it synchronously.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

std::vector<int> selectedIds(const std::vector<Layer>& layers)
{
    // Ids of the layers whose selected flag is set, in list order: the core's view of the data
    // selection.
    std::vector<int> ids;
    for (const Layer& layer : layers)
    {
        if (layer.selected)
            ids.push_back(layer.id);
    }
    return ids;
}

TEST_F(LayerScreenTest, TheClickRuleSelectsLayersAndTheCoreFollowsTheDataSelection)
{
    struct Case
    {
        const char* name;
        std::vector<int> before;
        int current;
        int clicked;
        bool ctrl;
        bool shift;
        std::vector<int> after;
        int currentAfter;
    };
    // Each case gives the rows selected before, the current row (-1 for none), the clicked row
    // with Ctrl and Shift, and the selection and current row expected after. For example, Shift on
    // row 4 with row 1 current selects rows 1 to 4 and makes row 4 current. A plain click on the
    // only selected row clears it but leaves that row current.
    const Case cases[] = {
        {"plain click selects alone", {1, 3}, 1, 4, false, false, {4}, 4},
        {"plain click on the only one clears it", {2}, 2, 2, false, false, {}, 2},
        {"plain click on one of several keeps it alone", {1, 2, 3}, 1, 2, false, false, {2}, 2},
        {"ctrl adds", {1}, 1, 3, true, false, {1, 3}, 3},
        {"ctrl removes", {1, 3}, 3, 1, true, false, {3}, 3},
        {"shift selects the range from the current item", {1}, 1, 4, false, true, {1, 2, 3, 4}, 4},
        {"shift on a selected one keeps the current item", {0, 1, 4}, 4, 1, false, true, {1, 2, 3, 4}, 4},
        {"shift without a current item selects alone", {}, -1, 2, false, true, {2}, 2},
    };
    useLayers(5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every row's data selection is cleared before each case, so no case inherits the previous
        // one's marks.
        strips().setOthersSelected(-1, false, LayerCtl::DATA);
        for (int row : c.before)
            strips().setSelected(row, true, LayerCtl::DATA);
        screen().setDataCurrent(c.current);
        setModifiers(c.ctrl, c.shift);
        click(WM_LBUTTONDOWN, c.clicked);
        // The modifiers are released before the checks, so no later click in the loop sees them
        // held.
        setModifiers(false, false);
        EXPECT_EQ(selection(LayerCtl::DATA), c.after);
        EXPECT_EQ(screen().getDataCurrent(), c.currentAfter);
        // The core's selected flags must match the strip control's data selection after every
        // click.
        EXPECT_EQ(selectedIds(coreLayers()), c.after);
    }
}

TEST_F(LayerScreenTest, RightClicksMoveTheEditSelectionAndShowTheSettings)
{
    useLayers(5);
    click(WM_RBUTTONDOWN, 1);
    EXPECT_EQ(selection(LayerCtl::EDIT), std::vector<int>{1});
    EXPECT_TRUE(IsWindowVisible(settings()));
    setModifiers(false, true);
    click(WM_RBUTTONDOWN, 4);
    setModifiers(false, false);
    // Shift with row 1 as the edit anchor selects the range 1 to 4, and several layers show
    // "-----" as the layer number.
    EXPECT_EQ(selection(LayerCtl::EDIT), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_NUMBER), "-----");
    // The first click on row 3 leaves it alone selected; the second, on the only selected row,
    // clears it and hides the settings panel.
    click(WM_RBUTTONDOWN, 3);
    click(WM_RBUTTONDOWN, 3);
    EXPECT_TRUE(selection(LayerCtl::EDIT).empty());
    EXPECT_FALSE(IsWindowVisible(settings()));
    // The edit selection is the GUI's own: the core's layers stay unselected.
    EXPECT_TRUE(selectedIds(coreLayers()).empty());
}

TEST_F(LayerScreenTest, PlusAndMinusChangeTheCoresListWithIdsAsPositions)
{
    useLayers(5);
    Gui::Layers::MainPanel& main = screen().getMainPanel();
    // Only the screen's copy of layer 3 is changed; nothing is posted. After "+" the core's layer
    // 4 has channel 9, so the list sent to the core is built from the screen's copy, with the
    // layer that was at 3 moved one place down.
    screen().getLayers().getLayers()[3].channel = 9;
    click(WM_RBUTTONDOWN, 1);
    setModifiers(true, false);
    click(WM_RBUTTONDOWN, 3);
    setModifiers(false, false);
    press(main.getButton(IDC_LAYER_ADD));
    std::vector<Layer> layers = coreLayers();
    ASSERT_EQ(layers.size(), 6u);
    // After "+" the ids are renumbered to match positions 0 to 5.
    for (size_t i = 0; i < layers.size(); ++i)
        EXPECT_EQ(layers[i].id, static_cast<int>(i));
    EXPECT_EQ(layers[4].channel, 9);
    EXPECT_EQ(selection(LayerCtl::EDIT), std::vector<int>{1});

    setModifiers(true, false);
    click(WM_RBUTTONDOWN, 4);
    setModifiers(false, false);
    // With rows 1 and 4 edit-selected, "-" removes two layers, from 6 to 4, and the ids are
    // renumbered again.
    press(main.getButton(IDC_LAYER_DELETE));
    layers = coreLayers();
    ASSERT_EQ(layers.size(), 4u);
    for (size_t i = 0; i < layers.size(); ++i)
        EXPECT_EQ(layers[i].id, static_cast<int>(i));
    EXPECT_EQ(selection(LayerCtl::EDIT), std::vector<int>{1});

    click(WM_RBUTTONDOWN, 1);  // nothing edit-selected: "-" takes the last layer
    // Each "-" with nothing edit-selected removes one layer, until the list is empty and the
    // settings panel is hidden.
    for (int left = 3; left >= 0; --left)
    {
        press(main.getButton(IDC_LAYER_DELETE));
        EXPECT_EQ(coreLayers().size(), static_cast<size_t>(left));
    }
    EXPECT_EQ(strips().getStripCount(), 0);
    EXPECT_FALSE(IsWindowVisible(settings()));
}

TEST_F(LayerScreenTest, MuteSoloAndLeavingSoloModeReachTheCore)
{
    useLayers(3);
    // A click on a strip's box outside solo mode toggles that layer's mute.
    click(WM_LBUTTONDOWN, 1, true);
    EXPECT_TRUE(coreLayers()[1].mute);
    Gui::Button& solo = screen().getMainPanel().getButton(IDC_LAYER_SOLO);
    press(solo);
    ASSERT_TRUE(strips().isSoloMode());
    // In solo mode, the same box clicks set solo on layers 0 and 2 and leave layer 1's mute as it
    // was.
    click(WM_LBUTTONDOWN, 0, true);
    click(WM_LBUTTONDOWN, 2, true);
    std::vector<Layer> layers = coreLayers();
    EXPECT_TRUE(layers[0].solo && layers[2].solo && !layers[1].solo);
    EXPECT_TRUE(layers[1].mute);
    // Leaving solo mode clears every solo flag in the core but keeps the mute.
    press(solo);
    EXPECT_FALSE(strips().isSoloMode());
    layers = coreLayers();
    EXPECT_FALSE(layers[0].solo || layers[2].solo);
    EXPECT_TRUE(layers[1].mute);
}

TEST_F(LayerScreenTest, SettingsEditsWriteEveryEditSelectedLayer)
{
    useLayers(3);
    click(WM_RBUTTONDOWN, 0);
    setModifiers(true, false);
    click(WM_RBUTTONDOWN, 2);
    setModifiers(false, false);
    // Channel list position 2 stores channel 2; the true argument sends the change notification
    // the panel acts on.
    screen().getSettingsPanel().getList(IDC_LAYER_CHANNEL).setSelectedIndex(2, true);
    TestSupport::pumpMessages();
    type(IDC_LAYER_TRANSPOSE, "+12");
    // Zone and maximum velocity typed as 200 are both held at 127.
    type(IDC_LAYER_ZONE, "200");
    type(IDC_LAYER_MAX_VELOCITY, "200");
    type(IDC_LAYER_COMPRESSION, "3/4");
    std::vector<Layer> layers = coreLayers();
    for (int id : {0, 2})
    {
        SCOPED_TRACE(id);
        const Layer& layer = layers[static_cast<size_t>(id)];
        EXPECT_EQ(layer.channel, 2);
        EXPECT_EQ(layer.transpose, RelativeFixedValue(true, 12));
        EXPECT_EQ(layer.zone, 127);
        EXPECT_EQ(layer.maxVelocity, 127);
        EXPECT_EQ(layer.compress, Backend::Layers::Fraction(3, 4));
    }
    // Layer 1 was not edit-selected, so it keeps its defaults.
    EXPECT_EQ(layers[1].channel, 0);
    EXPECT_EQ(layers[1].transpose, RelativeFixedValue(true, 0));

    // A blank zone stores -1. A maximum note of 48 reaches only layers 0 and 2, which are still
    // edit-selected.
    type(IDC_LAYER_ZONE, "");
    type(IDC_LAYER_MIN_NOTE, "300");  // no note: nothing changes
    type(IDC_LAYER_MAX_NOTE, "48");
    layers = coreLayers();
    EXPECT_EQ(layers[0].zone, -1);
    EXPECT_EQ(layers[0].minNote.getNumber(), 0);
    EXPECT_EQ(layers[0].maxNote.getNumber(), 48);
    EXPECT_EQ(layers[1].maxNote.getNumber(), 127);
}

TEST_F(LayerScreenTest, ChannelAndTranspositionEditsChangeWhatIsPlayed)
{
    using Backend::MidiEngine::MidiMessage;
    using Backend::MidiEngine::PelMidiMessage;
    // One enabled output port, made the default output, so the layer's note reaches the fake
    // player.
    Backend::MidiEngine::MidiOutputPort synth;
    synth.index = 0;
    synth.name = "Synth";
    synth.enabled = true;
    synth.exists = true;
    messages().sendSetMidiOutputPorts({synth});
    messages().postChangeDefaultMidiOutput(SelectType(SelectType::BY_INDEX, 0));
    useLayers(1);
    click(WM_RBUTTONDOWN, 0);
    screen().getSettingsPanel().getList(IDC_LAYER_CHANNEL).setSelectedIndex(2, true);
    TestSupport::pumpMessages();
    type(IDC_LAYER_TRANSPOSE, "+12");
    barrier();

    PelMidiMessage played(MidiMessage::NOTE_ON, 60, 100, 0, PelMidiMessage::DEFAULT_OUTPUT,
                          PelMidiMessage::DEFAULT_ZONE, PelMidiMessage::DEFAULT_INPUT, -1);
    played.setDefaultChannel(true);
    messages().postPlayMidi(played);
    int tick = 1000;
    std::vector<PelMidiMessage> notes;
    // Slices of one tick from 1000 run until a note-on shows up. The assert that follows checks
    // that exactly one arrived.
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        core->playTimeSlice(tick, tick + 1);
        ++tick;
        for (const FakeMidiPlayer::Played& each : player.takePlayed())
        {
            if (each.message.getMidiMessage().getMessageType() == MidiMessage::NOTE_ON)
                notes.push_back(each.message);
        }
        return !notes.empty();
    }));
    ASSERT_EQ(notes.size(), 1u);
    // Note 60 played through the layer comes out 12 higher, as 72, on the layer's channel 2.
    EXPECT_EQ(notes[0].getMidiMessage().getD1(), 72);
    EXPECT_EQ(notes[0].getMidiMessage().getChannel(), 2);
}

TEST_F(LayerScreenTest, DifferingLayersShowMixedFieldsUntilAnEditWritesThemAll)
{
    useLayers(2);
    std::vector<Layer> layers = screen().getLayers().getLayers();
    // Layer 1 is given a different channel, transposition and arpeggio beat, and all of it is
    // posted, so these fields differ across the selection of both layers.
    layers[1].channel = 1;
    layers[1].transpose = RelativeFixedValue(true, 5);
    layers[1].setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("UpArpeggio"));
    layers[1].getArpeggio()->setBeat(240);
    screen().getBackendManager().postUpdateLayers(layers, true);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getLayers().getLayers()[1].channel == 1; }));
    click(WM_RBUTTONDOWN, 0);
    setModifiers(true, false);
    click(WM_RBUTTONDOWN, 1);
    setModifiers(false, false);
    const HWND panel = settings();
    EXPECT_TRUE(Gui::WindowProperties::hasFlag(GetDlgItem(panel, IDC_LAYER_CHANNEL), "GRAYTEXT"));
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(panel, IDC_LAYER_TRANSPOSE), "?");
    // Both layers keep the default zone, so the zone field is not grey.
    EXPECT_FALSE(Gui::WindowProperties::hasFlag(GetDlgItem(panel, IDC_LAYER_ZONE), "GRAYTEXT"));
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(panel, IDC_LAYER_NUMBER), "-----");
    Gui::TimeIntervalCtl& beat = screen().getSettingsPanel().getBeatControl();
    EXPECT_TRUE(beat.isInvalid());
    EXPECT_EQ(beat.valueText(), "?");

    click(WM_RBUTTONDOWN, 1);
    ASSERT_EQ(selection(LayerCtl::EDIT), (std::vector<int>{1}));
    // With layer 1 alone selected, the beat control shows its arpeggio's 240 instead of "?".
    EXPECT_FALSE(beat.isInvalid());
    EXPECT_EQ(beat.getValue(), 240);
    setModifiers(true, false);
    click(WM_RBUTTONDOWN, 0);
    setModifiers(false, false);

    // One typed value goes to both layers and clears the field's grey mark. The channel, which was
    // not edited, keeps its difference.
    type(IDC_LAYER_TRANSPOSE, "-3");
    EXPECT_FALSE(Gui::WindowProperties::hasFlag(GetDlgItem(panel, IDC_LAYER_TRANSPOSE), "GRAYTEXT"));
    layers = coreLayers();
    EXPECT_EQ(layers[0].transpose, RelativeFixedValue(true, -3));
    EXPECT_EQ(layers[1].transpose, RelativeFixedValue(true, -3));
    EXPECT_EQ(layers[1].channel, 1);
}

TEST_F(LayerScreenTest, ArpeggioAndTypedSequenceReachTheCore)
{
    useLayers(1);
    click(WM_RBUTTONDOWN, 0);
    Gui::Layers::SettingsPanel& panel = screen().getSettingsPanel();
    // Without an arpeggio, the sequence list and the beat control are disabled, and the beat
    // control shows 480.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(settings(), IDC_LAYER_SEQUENCE)));
    EXPECT_FALSE(IsWindowEnabled(panel.getBeatControl().getWindow()));
    EXPECT_EQ(panel.getBeatControl().getValue(), 480);
    Gui::ComboBox& arpeggios = panel.getList(IDC_LAYER_ARPEGGIO);
    arpeggios.setSelectedIndex(2, true);  // Up
    TestSupport::pumpMessages();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(settings(), IDC_LAYER_SEQUENCE)));
    ASSERT_TRUE(IsWindowEnabled(panel.getBeatControl().getWindow()));
    typeTicks(panel.getBeatControl(), 240);
    // 100000 ticks is past the length range, so the length is held at its longest, 30720.
    typeTicks(panel.getLengthControl(), 100000);  // beyond the range: the longest length
    type(IDC_LAYER_SEQUENCE_EDITOR, "0,4,7");
    std::vector<Layer> layers = coreLayers();
    ASSERT_NE(layers[0].getArpeggio(), nullptr);
    EXPECT_EQ(layers[0].getArpeggio()->getTypeName(), "UpArpeggio");
    EXPECT_EQ(layers[0].getArpeggio()->getBeat(), 240);
    EXPECT_EQ(layers[0].getArpeggio()->getLength(), 30720);
    EXPECT_EQ(layers[0].sequenceSetting.getSequence().getStepCount(), 3);
    // A typed sequence has no preset name, and the list shows "--local--" for it; an empty
    // sequence shows "Off".
    EXPECT_TRUE(layers[0].sequenceSetting.getPreset().empty());
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_SEQUENCE), "--local--");

    type(IDC_LAYER_SEQUENCE_EDITOR, "");
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_SEQUENCE), "Off");
    const auto height = [&] {
        RECT bounds = {};
        GetWindowRect(settings(), &bounds);
        return bounds.bottom - bounds.top;
    };
    const int baseHeight = height();
    press(panel.getButton(IDC_LAYER_EDIT));
    // The edit button opens the editor row and the panel grows by exactly EDITOR_HEIGHT.
    EXPECT_EQ(height(), baseHeight + Gui::Layers::SettingsPanel::EDITOR_HEIGHT);
    // Arpeggio "Off" removes the arpeggio in the core, unchecks the edit button and closes the
    // editor row, so the height returns to its base.
    arpeggios.setSelectedIndex(0, true);  // Off: the editor row goes too
    TestSupport::pumpMessages();
    EXPECT_EQ(coreLayers()[0].getArpeggio(), nullptr);
    EXPECT_FALSE(panel.getButton(IDC_LAYER_EDIT).isChecked());
    EXPECT_EQ(height(), baseHeight);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(settings(), IDC_LAYER_SEQUENCE)));
    EXPECT_FALSE(IsWindowEnabled(panel.getBeatControl().getWindow()));

    // One of the use flags stays on.
    Gui::Button& useNote = panel.getButton(IDC_LAYER_USE_NOTE);
    Gui::Button& useVelocity = panel.getButton(IDC_LAYER_USE_VELOCITY);
    // List position 1 is the chord arpeggio, as the test below shows; it turns the use flags back
    // on for editing.
    arpeggios.setSelectedIndex(1, true);
    TestSupport::pumpMessages();
    press(useNote);
    press(useVelocity);
    EXPECT_TRUE(useVelocity.isChecked());
    layers = coreLayers();
    EXPECT_FALSE(layers[0].sequenceSetting.getUseNote());
    EXPECT_TRUE(layers[0].sequenceSetting.getUseVelocity());
}

TEST_F(LayerScreenTest, BeatAndArpeggioKindEditsOfSeveralLayersKeepWhatTheyDoNotChange)
{
    useLayers(3);
    std::vector<Layer> layers = screen().getLayers().getLayers();
    const auto giveArpeggio = [](Layer& layer, const char* kind, int ticks) {
        layer.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType(kind));
        layer.getArpeggio()->setBeat(ticks);
        layer.getArpeggio()->setLength(ticks);
    };
    // Layers 0 and 2 get different kinds and beats and layer 1 gets none, so the beat control is
    // invalid over the range 0 to 2.
    giveArpeggio(layers[0], "UpArpeggio", 480);
    giveArpeggio(layers[2], "ChordArpeggio", 960);
    screen().getBackendManager().postUpdateLayers(layers, true);
    ASSERT_TRUE(
        TestSupport::pumpUntil([&] { return screen().getLayers().getLayers()[2].getArpeggio() != nullptr; }));
    click(WM_RBUTTONDOWN, 0);
    setModifiers(false, true);
    click(WM_RBUTTONDOWN, 2);
    setModifiers(false, false);
    Gui::Layers::SettingsPanel& panel = screen().getSettingsPanel();
    EXPECT_TRUE(panel.getBeatControl().isInvalid());

    // A beat goes into every layer with an arpeggio; the one without stays without.
    typeTicks(panel.getBeatControl(), 120);
    EXPECT_FALSE(panel.getBeatControl().isInvalid());
    layers = coreLayers();
    EXPECT_EQ(layers[0].getArpeggio()->getBeat(), 120);
    EXPECT_EQ(layers[1].getArpeggio(), nullptr);
    EXPECT_EQ(layers[2].getArpeggio()->getBeat(), 120);

    // "Chord" replaces the other kinds with the controls' beat and length; the chord keeps its length.
    panel.getList(IDC_LAYER_ARPEGGIO).setSelectedIndex(1, true);
    TestSupport::pumpMessages();
    layers = coreLayers();
    for (const Layer& layer : layers)
    {
        SCOPED_TRACE(layer.id);
        ASSERT_NE(layer.getArpeggio(), nullptr);
        EXPECT_EQ(layer.getArpeggio()->getTypeName(), "ChordArpeggio");
        EXPECT_EQ(layer.getArpeggio()->getBeat(), 120);
    }
    // Layer 1 had no arpeggio and takes the length control's value, 480 here. Layer 2 was already
    // a chord and keeps its 960.
    EXPECT_EQ(layers[1].getArpeggio()->getLength(), 480);
    EXPECT_EQ(layers[2].getArpeggio()->getLength(), 960);
}

TEST_F(LayerScreenTest, AnUpArpeggioWithATypedSequencePlaysTheHeldNoteEveryBeatAndTheRecorderKeepsIt)
{
    // The recorder reads the test clock from tick 1000, and the destructor removes the clock when
    // the test ends.
    const RecorderClock clock(1000);
    useSynth();
    // The recorder has started recording the synth at 1000 once it answers a save into no folder.
    const auto saveMidi = [&](const std::string& name) {
        pel->getRetroRecorder().getMessageManager().postSaveMidi(name, host->get());
        MSG done = {};
        // The save's answer is posted to the host window, so the loop pulls MSG_SAVE_MIDI_DONE out
        // of that window's queue.
        const bool answered = TestSupport::waitUntil([&] {
            return PeekMessageA(&done, host->get(), Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE,
                                Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE, PM_REMOVE) != FALSE;
        });
        // Takes the report carried in lParam back from the message, so it is released even though
        // the test does not read it.
        WindowsLib::takeWindowPayload<Backend::Recorder::RetroSaveReport>(done.lParam);
        return answered;
    };
    ASSERT_TRUE(saveMidi(scratch / "missing\\sync.mid"));
    useLayers(1);
    click(WM_RBUTTONDOWN, 0);
    Gui::Layers::SettingsPanel& panel = screen().getSettingsPanel();
    // List position 2 is the up arpeggio.
    panel.getList(IDC_LAYER_ARPEGGIO).setSelectedIndex(2, true);  // Up
    TestSupport::pumpMessages();
    typeTicks(panel.getBeatControl(), 240);
    type(IDC_LAYER_SEQUENCE_EDITOR, "0,4,7");
    barrier();
    postNote(60, true);
    barrier();

    // Slices of one tick, the recorder's clock following them.
    player.engine = &pel->getMidiEngine();
    std::vector<FakeMidiPlayer::Played> notes;
    std::string expected;
    // Plays one tick per slice with the recorder's clock set to that tick. Each note-on and
    // note-off is logged as a line of kind, note and seconds after 1000, so a note-on of 64 at
    // tick 1240 logs "on 64 0.240". Only note-ons with a velocity above 0 are kept as notes.
    const auto play = [&](int from, int to) {
        for (int at = from; at < to; ++at)
        {
            recorderClock = static_cast<uint32_t>(at);
            core->playTimeSlice(at, at + 1);
            for (const FakeMidiPlayer::Played& each : player.takePlayed())
            {
                const auto& message = each.message.getMidiMessage();
                const bool on = message.getMessageType() == Backend::MidiEngine::MidiMessage::NOTE_ON;
                if (!on && message.getMessageType() != Backend::MidiEngine::MidiMessage::NOTE_OFF)
                    continue;
                if (on && message.getD2() != 0)
                    notes.push_back(each);
                char line[64];
                snprintf(line, sizeof(line), "%s %d %.3f\n", on ? "on" : "off", message.getD1(),
                         (static_cast<double>(each.tick) - 1000) / 1000);
                expected += line;
            }
        }
    };
    int tick = 1000;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        play(tick, tick + 1);
        ++tick;
        return !notes.empty();
    }));
    // Six beats of 240 ticks after the first note-on.
    play(tick, tick + 240 * 6);
    ASSERT_GE(notes.size(), 6u);
    const int offsets[] = {0, 4, 7};
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        // The typed steps 0, 4 and 7 repeat over the held 60, giving 60, 64, 67, 60, 64, 67, each
        // 240 ticks after the one before.
        EXPECT_EQ(notes[i].message.getMidiMessage().getD1(), 60 + offsets[i % 3]);
        if (i > 0)
        {
            EXPECT_EQ(notes[i].tick - notes[i - 1].tick, 240);
        }
    }
    postNote(60, false);
    barrier();
    // The tick jumps 1440 ahead without playing the skipped ticks; three more beats are then
    // played after the release.
    tick += 240 * 6;
    play(tick, tick + 240 * 3);

    ASSERT_TRUE(saveMidi(scratch / "take.mid"));
    // The recorder names the written file after the requested name with the port's name appended.
    const std::string file = scratch / "take_Synth.mid";
    ASSERT_TRUE(ScratchFolder::isFile(file));
    if (const char* folder = std::getenv("PEL_LAYERS_SCREEN_MIDI_CHECK_DIR"))
    {
        const std::string copy = std::string(folder) + "\\arpeggio.mid";
        EXPECT_TRUE(CopyFileA(file.c_str(), copy.c_str(), FALSE));
        ScratchFolder::writeFile(copy + ".expect", expected);
    }
}

TEST_F(LayerScreenTest, ARangeChosenOnTheKeyboardSilencesNotesOutsideIt)
{
    useSynth();
    useLayers(2);
    Gui::MusicKeyboardCtl& keyboard = gui->getMainMusicKeyboardCtl();
    const auto keyLeft = [&](int note) {
        RECT key = keyboard.keyBounds(note);
        // Maps the key's rectangle into the strip control's coordinates, so its left edge can be
        // compared with a strip's.
        MapWindowPoints(keyboard.getWindow(), strips().getWindow(), reinterpret_cast<POINT*>(&key), 2);
        return key.left;
    };
    EXPECT_EQ(strips().getStripRect(0).left, keyLeft(0));

    // A middle click on a strip starts note-range mode, with every key from 0 to 127 marked.
    click(WM_MBUTTONDOWN, 0);
    EXPECT_TRUE(screen().isNoteRangeMode());
    EXPECT_TRUE(keyboard.getKey(0).selected && keyboard.getKey(127).selected);
    // A left click sets the lower end at 48 and a right click the upper end at 72. Strip 0 then
    // starts at key 48's left edge, and only layer 0 takes the range.
    clickKey(48, true);
    clickKey(72, false);
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_MIN_NOTE), "C3");
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_MAX_NOTE), "C5");
    EXPECT_FALSE(keyboard.getKey(47).selected || keyboard.getKey(73).selected);
    EXPECT_TRUE(keyboard.getKey(48).selected && keyboard.getKey(72).selected);
    EXPECT_EQ(keyboard.getKey(48).hilightCount, 0);
    EXPECT_EQ(strips().getStripRect(0).left, keyLeft(48));
    std::vector<Layer> layers = coreLayers();
    EXPECT_EQ(layers[0].minNote.getNumber(), 48);
    EXPECT_EQ(layers[0].maxNote.getNumber(), 72);
    EXPECT_EQ(layers[1].minNote.getNumber(), 0);
    EXPECT_EQ(layers[1].maxNote.getNumber(), 127);

    // The second layer muted, only the first one sounds; the clicks on 48 and 72, had they played, would too.
    click(WM_LBUTTONDOWN, 1, true);
    int tick = 1000;
    for (int note : {40, 60, 80})
        postNote(note, true);
    barrier();
    std::vector<int> played;
    // Plays until one note-on has come, then 500 ticks more, so a note from the muted layer or
    // from outside the range would still show up.
    for (const FakeMidiPlayer::Played& each : playNoteOns(tick, 1, 500))
        played.push_back(each.message.getMidiMessage().getD1());
    EXPECT_EQ(played, std::vector<int>{60});

    // A right click on a strip ends the mode and clears the marks.
    click(WM_RBUTTONDOWN, 1);
    EXPECT_FALSE(screen().isNoteRangeMode());
    EXPECT_FALSE(keyboard.getKey(60).selected);
}

TEST_F(LayerScreenTest, TheNoteRangeModeEndsWhenNoLayerIsLeftToTakeTheRange)
{
    useSynth();
    useLayers(2);
    int tick = 1000;
    Gui::MusicKeyboardCtl& keyboard = gui->getMainMusicKeyboardCtl();
    struct Case
    {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"a whole list from the core",
         [&] {
             Gui::Layers::LayerGuiMessageManager::postLayerList(gui->getWindowHandle(),
                                                                Backend::Layers::LayerList(coreLayers()));
             ASSERT_TRUE(TestSupport::pumpUntil([&] { return !strips().isAnySelected(LayerCtl::EDIT); }));
         }},
        {"the screen hidden", [&] { gui->showLayer(false); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case first shows the screen again, because the second case ends by hiding it.
        gui->showLayer(true);
        click(WM_MBUTTONDOWN, 1);
        ASSERT_TRUE(screen().isNoteRangeMode());
        c.end();
        EXPECT_FALSE(screen().isNoteRangeMode());
        EXPECT_FALSE(keyboard.getKey(64).selected);
        // The keyboard plays again instead of setting a range.
        clickKey(64, true);
        const std::vector<FakeMidiPlayer::Played> played = playNoteOns(tick, 1, 0);
        ASSERT_FALSE(played.empty());
        for (const FakeMidiPlayer::Played& each : played)
            EXPECT_EQ(each.message.getMidiMessage().getD1(), 64);
        EXPECT_EQ(coreLayers()[1].minNote.getNumber(), 0);
    }
}

TEST_F(LayerScreenTest, ALayerSelectedForEditingShowsTheScreenAlsoWhenTheOutputScreenIsHidden)
{
    useLayers(2);
    // The output screen is hidden first, so the edit selection must bring the output panel and
    // this screen back itself.
    gui->showOutput(false);
    TestSupport::pumpMessages();
    ASSERT_FALSE(IsWindowVisible(screen().getWindow()));
    // What the "select layer (edit)" functions have the core tell the screen.
    pel->editSelectLayer(SelectType(SelectType::BY_INDEX, 1));
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().isSelected(1, LayerCtl::EDIT); }));
    EXPECT_TRUE(gui->isOutputPanelShowing());
    EXPECT_TRUE(IsWindowVisible(screen().getWindow()));
}

TEST_F(LayerScreenTest, TheSequenceMenuOpensTheSequencePresetsDialog)
{
    useLayers(1);
    click(WM_RBUTTONDOWN, 0);
    Gui::Layers::SettingsPanel& panel = screen().getSettingsPanel();
    // List position 2, the up arpeggio, enables the sequence controls that the menu belongs to.
    panel.getList(IDC_LAYER_ARPEGGIO).setSelectedIndex(2, true);
    TestSupport::pumpMessages();
    int listed = -1;
    // The handler counts the list box's items and cancels the dialog. It leaves -2 when no list
    // box is found, which differs from -1, the value when the dialog never opened.
    GuiTest::DuringDialog dialog("Sequence Preset Dialog", [&](HWND window) {
        const HWND list = FindWindowExA(window, nullptr, "ListBox", nullptr);
        listed = list != nullptr ? static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : -2;
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    });
    // Both handlers are set before the press, because the press runs the menu's and the dialog's
    // modal loops before it returns.
    GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(0); });
    press(panel.getButton(IDC_LAYER_SEQUENCE_F));
    EXPECT_EQ(listed, static_cast<int>(gui->getSequencePresetList().size()));
}

TEST_F(LayerScreenTest, TheTempoAndItsSourceReachTheCoreAndATempoOutOfRangeIsNotTaken)
{
    Backend::MidiEngine::MidiInputPort keys;
    keys.index = 0;
    keys.name = "Keys";
    keys.enabled = true;
    keys.exists = true;
    messages().sendSetMidiInputPorts({keys});
    Gui::Layers::MainPanel& main = screen().getMainPanel();
    Gui::ComboBox& sources = main.getTempoSourceList();
    // The source list holds "Internal" and then the one input port, so two items.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return sources.getItems().size() == 2; }));
    const HWND panel = main.getWindow();
    const HWND tempo = GetDlgItem(panel, IDC_LAYER_TEMPO);

    SetWindowTextA(tempo, "90");
    TestSupport::pumpMessages();
    barrier();
    EXPECT_EQ(pel->getCurrentProgram().tempo, 90);
    SetWindowTextA(tempo, "300");
    TestSupport::pumpMessages();
    barrier();
    // 300 is out of range, so the core and the GUI keep 90 and the field is marked grey.
    EXPECT_EQ(pel->getCurrentProgram().tempo, 90);
    EXPECT_EQ(gui->getCurrentProgram().tempo, 90);
    EXPECT_TRUE(Gui::WindowProperties::hasFlag(tempo, "GRAYTEXT"));

    // A MIDI input as the source: the core's answer greys the field out; "Internal" brings it back.
    sources.setSelectedIndex(1, true);
    TestSupport::pumpMessages();
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return IsWindowEnabled(tempo) == FALSE; }));
    // Source list position 1 stores tempo source 0, the port's index. The field is disabled and
    // shows "-".
    EXPECT_EQ(pel->getCurrentProgram().tempoSource, 0);
    EXPECT_EQ(Gui::WindowText::getWindowTextAsString(tempo), "-");
    sources.setSelectedIndex(0, true);
    TestSupport::pumpMessages();
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return IsWindowEnabled(tempo) != FALSE; }));
    // "Internal", position 0, stores -1 and shows the kept tempo of 90 again.
    EXPECT_EQ(pel->getCurrentProgram().tempoSource, -1);
    EXPECT_EQ(Gui::WindowText::getWindowTextAsString(tempo), "90");
}

TEST_F(LayerScreenTest, TheOutputListKeepsItsChoiceOverPortChangesUntilThePortGoes)
{
    const auto ports = [](std::vector<const char*> names) {
        std::vector<Backend::MidiEngine::MidiOutputPort> result;
        for (const char* name : names)
        {
            Backend::MidiEngine::MidiOutputPort port;
            // Port indexes follow the order of the names, from 0 up.
            port.index = static_cast<char>(result.size());
            port.name = name;
            port.enabled = true;
            port.exists = true;
            result.push_back(port);
        }
        return result;
    };
    messages().sendSetMidiOutputPorts(ports({"A", "B"}));
    useLayers(1);
    click(WM_RBUTTONDOWN, 0);
    Gui::ComboBox& outputs = screen().getSettingsPanel().getList(IDC_LAYER_OUTPUT);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return outputs.getItems().size() == 3; }));
    outputs.setSelectedIndex(2, true);  // "B"
    TestSupport::pumpMessages();
    // The list holds a leading item and then the ports, so position 2, "B", stores output 1.
    EXPECT_EQ(coreLayers()[0].output, 1);

    messages().sendSetMidiOutputPorts(ports({"A", "B", "C"}));
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return outputs.getItems().size() == 4; }));
    // Adding "C" after "B" keeps "B" at position 2, and it stays selected.
    EXPECT_EQ(outputs.getSelectedIndex(), 2);
    messages().sendSetMidiOutputPorts(ports({"A"}));
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return outputs.getItems().size() == 2; }));
    // Once "B" is gone the list selects nothing.
    EXPECT_EQ(outputs.getSelectedIndex(), -1);
}

TEST_F(LayerScreenTest, BackendMessagesOutsideTheListChangeNothing)
{
    useLayers(4);
    namespace Messages = Backend::Layers::LayerGuiMessages;
    const HWND window = gui->getWindowHandle();
    // The layer numbers 7, -1, 4 and 9 and the edit-select index 8 all lie outside the four layers
    // 0 to 3.
    Messages::postLayerTranspose(window, 7, RelativeFixedValue(true, 5));
    Messages::postLayerVelocity(window, -1, RelativeFixedValue(true, 5));
    Messages::postLayerMute(window, 4, true);
    Messages::postLayerSolo(window, 9, true);
    Messages::postEditSelectLayer(window, SelectType(SelectType::BY_INDEX, 8));
    // A valid change on layer 2 is posted last. Posts to one window arrive in order, so once it
    // shows, every earlier post has been handled.
    Messages::postLayerTranspose(window, 2, RelativeFixedValue(false, 60));
    ASSERT_TRUE(TestSupport::pumpUntil(
        [&] { return screen().getLayers().getLayers()[2].transpose == RelativeFixedValue(false, 60); }));
    for (const Layer& layer : screen().getLayers().getLayers())
        EXPECT_FALSE(layer.mute || layer.solo);
    EXPECT_FALSE(strips().isSoloMode());
    EXPECT_TRUE(selection(LayerCtl::EDIT).empty());

    // "up" with nothing edit-selected selects the first layer, "down" from there does nothing.
    Messages::postEditSelectLayer(window, SelectType(SelectType::UP));
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return !selection(LayerCtl::EDIT).empty(); }));
    EXPECT_EQ(selection(LayerCtl::EDIT), std::vector<int>{0});
    Messages::postEditSelectLayer(window, SelectType(SelectType::DOWN));
    // UP moves the edit selection from row 0 to row 1; the two posts are handled in order.
    Messages::postEditSelectLayer(window, SelectType(SelectType::UP));
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().isSelected(1, LayerCtl::EDIT); }));
    EXPECT_EQ(selection(LayerCtl::EDIT), std::vector<int>{1});
}

TEST_F(LayerScreenTest, AWholeListFromTheCorePostsNothingBack)
{
    useLayers(2);
    click(WM_RBUTTONDOWN, 0);
    std::vector<Layer> layers = screen().getLayers().getLayers();
    layers[0].transpose = RelativeFixedValue(true, 7);
    layers[0].zone = 3;
    // The core is told nothing, then its list reaches the screen as if a program had loaded.
    Backend::Layers::LayerList shown(layers);
    Gui::Layers::LayerGuiMessageManager::postLayerList(gui->getWindowHandle(), shown);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getLayers().getLayers()[0].zone == 3; }));
    click(WM_RBUTTONDOWN, 0);
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_TRANSPOSE), "+7");
    // The stored zone 3 is shown one higher, as "4".
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_LAYER_ZONE), "4");
    // Had the texts set by the screen been taken for typing, the core would hold them now.
    const std::vector<Layer> stored = coreLayers();
    EXPECT_EQ(stored[0].transpose, RelativeFixedValue(true, 0));
    EXPECT_EQ(stored[0].zone, -1);
}

TEST_F(LayerScreenTest, PresetsAreSavedWithTheirMergeFlagAndRenamesThatWouldClashAreRefused)
{
    useLayers(3);
    Gui::Preset::PresetGuiOwner& owner = screen();
    owner.savePreset("Whole", false);
    // Asked to keep only the selection while nothing is edit-selected, the preset is stored
    // without the merge flag, as the cases below check.
    owner.savePreset("Nothing selected", true);
    click(WM_RBUTTONDOWN, 2);
    // With row 2 edit-selected, "Third" keeps only the selection and is stored with the merge
    // flag.
    owner.savePreset("Third", true);
    barrier();
    // The screen lists each preset once the core answers that its file was written.
    const auto listed = [&](const char* name) {
        const std::vector<PresetInfo>& shown = owner.getPresetList();
        return std::any_of(shown.begin(), shown.end(), [&](const PresetInfo& p) { return p.name == name; });
    };
    ASSERT_TRUE(TestSupport::pumpUntil(
        [&] { return listed("Whole") && listed("Nothing selected") && listed("Third"); }));
    const PresetList& stored = pel->getLayerManager().getPresetList();
    struct Case
    {
        const char* name;
        bool merge;
    };
    for (const Case& c : {Case{"Whole", false}, Case{"Nothing selected", false}, Case{"Third", true}})
    {
        SCOPED_TRACE(c.name);
        const int place = stored.find(c.name);
        ASSERT_GE(place, 0);
        EXPECT_EQ(stored[static_cast<size_t>(place)].merge, c.merge);
        const std::vector<PresetInfo>& shown = owner.getPresetList();
        const auto it =
            std::find_if(shown.begin(), shown.end(), [&](const PresetInfo& p) { return p.name == c.name; });
        ASSERT_NE(it, shown.end());
        EXPECT_EQ(it->merge, c.merge);
    }
    // Collects the message boxes the renames raise instead of showing them.
    DialogSeams seams;
    // "WHOLE" clashes with the existing "Whole" in the preset folder, and "bad:name" cannot be a
    // file name; both are refused with a message box. "Last" is taken.
    owner.renamePreset("Third", "WHOLE");
    owner.renamePreset("Third", "bad:name");
    owner.renamePreset("Third", "Last");
    barrier();
    EXPECT_EQ(
        DialogSeams::boxes(),
        (std::vector<std::string>{"Not Renamed: The preset \"Third\" was not renamed.\nThe preset folder "
                                  "already holds a preset or file named \"WHOLE\".",
                                  "Not Renamed: The preset \"Third\" was not renamed.\nThe name cannot "
                                  "stand as a file name."}));
    EXPECT_LT(stored.find("WHOLE"), 0);
    EXPECT_GE(stored.find("Whole"), 0);
    EXPECT_GE(stored.find("Last"), 0);
    EXPECT_LT(stored.find("Third"), 0);
    owner.deletePreset("Last");
    barrier();
    EXPECT_LT(stored.find("Last"), 0);
    EXPECT_EQ(owner.getPresetList().size(), 2u);
}

TEST_F(LayerScreenTest, PresetsFromThePresetsDialogAndABankHoldTheScreensLayers)
{
    // A bank of two empty programs, A and B, so program changes have somewhere to go.
    ScratchFolder::writeFile(scratch / "live.bnk", "<Bank>\n<Program name=\"A\">\n</Program>\n"
                                                   "<Program name=\"B\">\n</Program>\n</Bank>\n");
    messages().postLoadBank(scratch / "live.bnk");
    barrier();
    useLayers(3);
    click(WM_RBUTTONDOWN, 1);
    screen().getSettingsPanel().getList(IDC_LAYER_CHANNEL).setSelectedIndex(4, true);
    TestSupport::pumpMessages();

    // Added in the Presets dialog: every layer, then the edit-selected one only.
    for (const auto& preset : {std::make_pair("All", false), std::make_pair("Second", true)})
    {
        GuiTest::DuringDialog add("Add Preset", [&](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_PRESET_NAME, preset.first);
            CheckDlgButton(dialog, IDC_PRESET_SELECTED_ONLY, preset.second ? BST_CHECKED : BST_UNCHECKED);
            command(dialog, IDOK);
        });
        GuiTest::DuringDialog presets("Presets", [](HWND dialog) {
            command(dialog, IDC_PRESET_ADD);
            command(dialog, IDCANCEL);
        });
        screen().getMainPanel().runFunction(IDM_LAYER_EDIT_PRESETS);
    }
    barrier();
    const std::string folder = dataFolder() + "\\Layer Presets\\";
    ASSERT_TRUE(ScratchFolder::isFile(folder + "All.pst"));
    ASSERT_TRUE(ScratchFolder::isFile(folder + "Second.pst"));
    // "All" holds the three layers without the merge flag, and its second layer has channel 4.
    offerToXmllint(folder + "All.pst", "layers-screen-all.xml",
                   "concat(count(/Layers/Layer), ' ', /Layers/@merge, ' ', /Layers/Layer[2]/@channel)",
                   "3 false 4");
    // "Second" holds only the edit-selected layer, with the merge flag.
    offerToXmllint(folder + "Second.pst", "layers-screen-selected.xml",
                   "concat(count(/Layers/Layer), ' ', /Layers/@merge, ' ', /Layers/Layer/@channel)",
                   "1 true 4");

    // Emptied with "-", then "All" chosen from the P menu.
    click(WM_RBUTTONDOWN, 1);
    Gui::Layers::MainPanel& main = screen().getMainPanel();
    for (int i = 0; i < 3; ++i)
        press(main.getButton(IDC_LAYER_DELETE));
    ASSERT_TRUE(coreLayers().empty());
    {
        // The first item of the P menu, "All", loads its three layers back into the screen and the
        // core.
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(0); });
        press(main.getButton(IDC_LAYER_P));
    }
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getLayers().size() == 3; }));
    EXPECT_EQ(strips().getStripCount(), 3);
    EXPECT_EQ(screen().getLayers().getLayers()[1].channel, 4);

    // Saved into the bank's first program, which then loads the same layers again.
    messages().postSaveToCurrentBank(0, nullptr);
    barrier();
    // Program 1 of the bank now holds the three layers, with channel 4 on the second.
    offerToXmllint(scratch / "live.bnk", "layers-screen-bank.xml",
                   "concat(count(/Bank/Program[1]//Layer), ' ', (/Bank/Program[1]//Layer)[2]/@channel)",
                   "3 4");
    press(main.getButton(IDC_LAYER_DELETE));
    // Changing to program B and back to A reloads A's saved layers, replacing the two left after
    // the "-".
    messages().postChangeProgram(SelectType(SelectType::BY_INDEX, 1));
    messages().postChangeProgram(SelectType(SelectType::BY_INDEX, 0));
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil(
        [&] { return screen().getLayers().size() == 3 && gui->getCurrentProgram().index == 0; }));
    EXPECT_EQ(strips().getStripCount(), 3);
    EXPECT_EQ(screen().getLayers().getLayers()[1].channel, 4);
}

TEST_F(LayerScreenTest, RebuildsAndRepaintsLeaveNoGdiObjectsBehind)
{
    useLayers(4);
    click(WM_RBUTTONDOWN, 1);
    // Ten warm-up rebuilds run before the baseline count, so objects made on first use are already
    // counted.
    for (int i = 0; i < 10; ++i)
        screen().getMainPanel().rebuildStrips();
    TestSupport::pumpMessages();
    const int before = Support::countGdiObjects();
    ASSERT_GT(before, 0);
    // Each round rebuilds the strips, edit-selects one of the four rows, refreshes the settings
    // and repaints everything. After 1000 rounds the GDI count must equal the baseline.
    for (int i = 0; i < 1000; ++i)
    {
        screen().getMainPanel().rebuildStrips();
        strips().setSelected(i % 4, true, LayerCtl::EDIT);
        screen().refreshSettingsPanel();
        RedrawWindow(screen().getWindow(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    TestSupport::pumpMessages();
    EXPECT_EQ(Support::countGdiObjects(), before);
}
}  // namespace
}  // namespace LayerScreenTest
