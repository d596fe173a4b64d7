/*
 * Exercises the engine's output stage. Each message is played through the fixture's player and,
 * when a GUI window handle is set, is also posted to that window as a display event. The fixture
 * points the engine's handle at a GuiWindowSink. takeShown turns those posts back into the same
 * text that takePlayed gives, so each test can compare what was played with what was shown. The
 * cases cover note counting per output, channel and note, the note stack, MIDI thru, time slices
 * and both kinds of reset.
 */
#include "EngineTestSupport.h"
#include "backend/engine/MidiEngine.h"
#include "fakes/GuiWindowSink.h"

#include <gtest/gtest.h>

namespace OutputStageTest
{
using namespace EngineTest;

namespace
{
// Builds a message for output 1, channel 0 and input -1 unless told otherwise; the sixth argument
// of makeMessage is always -1 here.
PelMidiMessage routed(MidiMessage::MessageType type, int note, int velocity, char output = 1,
                      char channel = 0, char input = -1)
{
    return makeMessage(type, note, velocity, output, channel, -1, input);
}
}  // namespace

// An engine whose GUI window is the shared sink, so its posts can be read back.
class OutputStage : public EngineFixture
{
  protected:
    // The engine posts to the sink from the start; one test sets the handle back to nullptr to see
    // that the posting stops.
    OutputStage() { pel.guiWindowHandle = gui.get(); }

    // The messages the GUI window was sent, in order.
    Texts takeShown()
    {
        Texts shown;
        // The display event is given as both bounds, so only those posts are taken and any other
        // kind stays in the sink.
        const UINT shownMessage = Backend::PelGuiMessages::MSG_DISPLAY_MIDI_OUTPUT_EVENT;
        gui.take(shownMessage, shownMessage, [&shown](const GuiWindowSink::Post& post) {
            // The post carries the whole message in wParam and lParam, so rebuilding it from them
            // lets describe print it just like a played message.
            shown.push_back(describe(
                PelMidiMessage(static_cast<uint64_t>(post.wParam), static_cast<int64_t>(post.lParam))));
        });
        return shown;
    }

    GuiWindowSink gui{&Backend::PelGuiMessages::freePayload};
};

TEST_F(OutputStage, NoteStackHoldsBackANoteOffWhileTheNoteStillSounds)
{
    struct Case
    {
        const char* name;
        bool useNoteStack;
        Texts played;
        std::vector<int> counts;
    };
    // Trace of the first case: the two note-ons take the count of 60 to 1 and then 2. The first
    // note-off brings it back to 1 and is held back because the note still sounds. The second
    // reaches 0 and is played. Without the note stack the counts move the same way, but both
    // note-offs are played.
    const Case cases[] = {
        {"with the note stack the first note-off is held back",
         true,
         {"on 60 100 o1 c0", "on 60 100 o1 c0", "off 60 0 o1 c0"},
         {1, 2, 1, 0}},
        {"without it both note-offs leave",
         false,
         {"on 60 100 o1 c0", "on 60 100 o1 c0", "off 60 0 o1 c0", "off 60 0 o1 c0"},
         {1, 2, 1, 0}},
    };
    const PelMidiMessage sequence[] = {
        routed(MidiMessage::NOTE_ON, 60, 100), routed(MidiMessage::NOTE_ON, 60, 100),
        routed(MidiMessage::NOTE_OFF, 60, 0), routed(MidiMessage::NOTE_OFF, 60, 0)};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int> counts;
        for (const PelMidiMessage& message : sequence)
        {
            engine.playMidiInternal(message, c.useNoteStack);
            counts.push_back(engine.getNoteCount(1, 0, 60));
        }
        // The first case ends with the count back at 0 and takePlayed empties the played list, so
        // the second case starts from the same state.
        EXPECT_EQ(c.played, takePlayed());
        EXPECT_EQ(c.counts, counts);
        // The GUI sees every message, a held-back note-off too.
        EXPECT_EQ((Texts{"on 60 100 o1 c0", "on 60 100 o1 c0", "off 60 0 o1 c0", "off 60 0 o1 c0"}),
                  takeShown());
    }
}

TEST_F(OutputStage, CountingStaysWithinTheTableAndNeverBelowZero)
{
    engine.playMidiInternal(routed(MidiMessage::NOTE_OFF, 60, 0), true);  // never sounded
    // The note-off stops the count at 0 rather than taking it below, and it is still played; it is
    // one of the five plays counted below.
    EXPECT_EQ(0, engine.getNoteCount(1, 0, 60));

    // Outside the table: played, not counted, no memory touched.
    engine.playMidiInternal(routed(MidiMessage::NOTE_ON, 60, 100, static_cast<char>(200)), false);
    engine.playMidiInternal(routed(MidiMessage::NOTE_ON, 200, 100), false);
    // routed cannot give channel 16, so the channel is set on the raw MidiMessage and the message
    // is rebuilt from it.
    PelMidiMessage channel16 = routed(MidiMessage::NOTE_ON, 61, 100);
    MidiMessage raw = channel16.getMidiMessage();
    raw.setChannel(16);
    channel16.setMidiMessage(raw);
    engine.playMidiInternal(channel16, false);
    engine.playMidiInternal(routed(MidiMessage::NOTE_OFF, 200, 0), true);
    // Five plays: the uncounted note-off, the note for output byte 200, note 200, channel 16, and
    // the note-off for note 200, which is played even though its note was never counted.
    EXPECT_EQ(5u, takePlayed().size());
    EXPECT_EQ(0, engine.getNoteCount(1, 0, 61));
    // static_cast<char>(200) reads back as -56 where char is signed, so the output-200 note is
    // looked up under both -56 and 200.
    EXPECT_EQ(0, engine.getNoteCount(-56, 0, 60));
    EXPECT_EQ(0, engine.getNoteCount(200, 0, 60));
    EXPECT_EQ(0, engine.getNoteCount(1, 16, 61));
}

TEST_F(OutputStage, MidiThruLetsInputMessagesOut)
{
    struct Case
    {
        const char* name;
        bool thru;
        char input;
        bool played;
    };
    // With thru off, only the message from input 2 is kept from the player; input byte 200 is
    // handled like -1. Every case is shown exactly once.
    const Case cases[] = {
        {"thru off: from input 2 only shown", false, 2, false},
        {"thru off: not from an input is played", false, -1, true},
        {"thru on: from input 2 is played", true, 2, true},
        {"thru off: input byte 200 counts as no input", false, static_cast<char>(200), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The thru setting stays on the engine between cases, so each case sets it again.
        engine.setMidiThru(c.thru);
        engine.playMidiInternal(routed(MidiMessage::CONTROLLER_CHANGE, 7, 64, 1, 0, c.input), false);
        EXPECT_EQ(c.played ? 1u : 0u, takePlayed().size());
        EXPECT_EQ(1u, takeShown().size());
    }
}

TEST_F(OutputStage, NothingIsShownWithoutAGuiWindowOrForADroppedMessage)
{
    engine.playMidi(routed(MidiMessage::NOTE_ON, 60, 100, 3));
    engine.playMidi(routed(MidiMessage::NOTE_ON, 60, 100, 9));  // no such port
    // The message to port 9 is neither played nor shown; the first message to port 3 is both
    // played and shown.
    EXPECT_EQ((Texts{"on 60 100 o3 c0"}), takeShown());
    pel.guiWindowHandle = nullptr;
    engine.playMidi(routed(MidiMessage::NOTE_ON, 61, 100, 3));
    EXPECT_TRUE(takeShown().empty());
    // Both port-3 note-ons were played; the handle decides only whether a message is shown.
    EXPECT_EQ(2u, takePlayed().size());
}

TEST_F(OutputStage, ASliceShowsItsMessagesOnlyOnceItsOutputIsComplete)
{
    // A slice keeps a bounded number of messages to tell; beyond that it tells them during the slice, and
    // none may be lost or reordered.
    for (const int count : {3, 1500})
    {
        SCOPED_TRACE(count);
        Texts expected;
        for (int i = 0; i < count; ++i)
        {
            // i % 128 and i / 128 keep both data bytes within 0 to 127 (the highest, 1499 / 128,
            // is 11). Every message also differs, so a lost or swapped message changes the text.
            const PelMidiMessage message = routed(MidiMessage::CONTROLLER_CHANGE, i % 128, i / 128);
            engine.postPlayMidi(message);
            expected.push_back(describe(message));
        }
        Texts shown;
        size_t shownBeforeTheEnd = 0;
        // Posts taken in this hook were made before the slice's end; whatever the engine posts
        // after the hook is taken below as late.
        player.onEndTimeSlice = [&] {
            const Texts early = takeShown();
            shownBeforeTheEnd += early.size();
            shown.insert(shown.end(), early.begin(), early.end());
        };
        engine.playTimeSlice(0, 10);
        engine.playTimeSlice(10, 20);
        player.onEndTimeSlice = nullptr;
        const Texts late = takeShown();
        shown.insert(shown.end(), late.begin(), late.end());

        EXPECT_EQ(static_cast<size_t>(count), takePlayed().size());
        EXPECT_EQ(expected, shown);
        // Three messages fit in what the slice keeps, so none is shown before the end. 1500 do not
        // fit, so some are shown during the slice, and the last are still told at the end.
        if (count < 10)
        {
            EXPECT_EQ(0u, shownBeforeTheEnd);
        }
        else
        {
            EXPECT_LT(shownBeforeTheEnd, shown.size());
        }
    }
}

TEST_F(OutputStage, ResetSendsOneNoteOffPerCountedNote)
{
    for (int i = 0; i < 3; ++i)
    {
        // The same note three times, so note 60 on output 0, channel 5 has a count of 3.
        engine.playMidiInternal(routed(MidiMessage::NOTE_ON, 60, 90, 0, 5), false);
    }
    engine.playMidiInternal(routed(MidiMessage::NOTE_ON, 127, 90, 3, 15), false);
    takePlayed();
    engine.sendReset();
    // The count of 3 for note 60 gives a single note-off, and every note-off carries velocity 100
    // whatever the note-on had. Note 127 on channel 15 shows that the top corner of the table is
    // counted.
    EXPECT_EQ((Texts{"off 60 100 o0 c5", "off 127 100 o3 c15"}), takePlayed());
    EXPECT_EQ(0, engine.getNoteCount(0, 5, 60));
    EXPECT_EQ(0, engine.getNoteCount(3, 15, 127));
    // All counts are zero now, so a second reset has nothing to end.
    engine.sendReset();
    EXPECT_TRUE(takePlayed().empty());
    // Before the first slice the reset runs here and leaves the tempo source alone.
    EXPECT_TRUE(player.tempoSources.empty());
}

TEST_F(OutputStage, HardResetSendsControllersThenSystemResetToTheDefaultOutput)
{
    // Controllers and the system reset go to default output 1, while the note-off follows its note
    // to output 2.
    engine.setDefaultMidiOutput(1);
    engine.playMidiInternal(routed(MidiMessage::NOTE_ON, 60, 90, 2, 3), false);
    takePlayed();
    engine.sendHardReset();
    Texts expected{"off 60 100 o2 c3"};
    for (int channel = 0; channel < 16; ++channel)
    {
        // Controllers 120 and 121 are sent for every channel from 0 to 15.
        expected.push_back("cc 120 0 o1 c" + std::to_string(channel));
        expected.push_back("cc 121 0 o1 c" + std::to_string(channel));
    }
    expected.push_back("sysreset 0 0 o1 c0");
    EXPECT_EQ(expected, takePlayed());
    EXPECT_EQ(35u, takeShown().size());  // the note-on shown earlier, then the 34 of the reset
}

TEST_F(OutputStage, ResetClearsHeldAndToggledNotesButKeepsTheLayers)
{
    Layer mono;
    mono.output = 1;
    mono.mono = true;
    Layer toggling;
    toggling.output = 2;
    toggling.toggle = NoteToggle(1);
    // Before the reset, note 60 sounds on both outputs: it is held on the mono layer and toggled
    // on on the other.
    setLayers({mono, toggling});

    engine.playMidi(noteOn(60, 100));
    engine.sendReset();
    takePlayed();
    engine.playMidi(noteOn(64, 100));  // no held 60 to end, no toggled 64 to end
    engine.playMidi(noteOn(60, 80));   // 60 was toggled off by the reset: it sounds again
    // On the mono layer the new 60 sounds before 64 is ended, and the toggling layer sends no
    // note-off for 64.
    EXPECT_EQ(
        (Texts{"on 64 100 o1 c0", "on 64 100 o2 c0", "on 60 80 o1 c0", "off 64 100 o1 c0", "on 60 80 o2 c0"}),
        takePlayed());
}
}  // namespace OutputStageTest
