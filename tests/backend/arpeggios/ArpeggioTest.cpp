/*
 * Runs every arpeggio kind through an engine built by ArpeggioHarness and checks what reaches the
 * fake player, then checks the factory functions that build arpeggios from XML elements, type
 * names and version-2 values. Most timing rules live in the CASES table, which one test plays:
 * each case installs one layer, runs its script and compares the harness's note string. The other
 * engine tests read state after a script, such as the shared phase's start time, each arpeggio's
 * last step tick and its sequence position. The factory tests run in a fixture that initializes
 * COM around each test.
 */
#include "backend/ArpeggioHarness.h"
#include "backend/arpeggios/ChordArpeggio.h"
#include "backend/arpeggios/UpArpeggio.h"
#include "base/ComUtil.h"
#include "base/XmlDocument.h"

#include <gtest/gtest.h>

namespace ArpeggioTest
{
namespace
{
using Backend::ArpeggioManagement::Arpeggio;

// One layer with one arpeggio, a script of key presses and time slices, and what the player must get.
// Note-ons sound at once when no arpeggio runs, later notes wait for the shared steps.
struct ArpeggioCase
{
    // Also the SCOPED_TRACE label, so a failure names its case.
    const char* name;
    // The type name that makeLayer turns into an arpeggio, as the factory reads it.
    const char* kind;
    int beat;
    int length;
    // Sequence steps separated by commas: "0,12,24" with key 60 plays 60, 72 and 84 at successive
    // steps, and an empty string means no sequence.
    const char* sequence;
    // "+N" presses and "-N" releases key N; "run:A-B" moves the clock from tick A to tick B, and B
    // may be below A.
    const char* script;
    // "+N@T" is a note-on of N at tick T and "-N@T" its note-off, in the order the player received
    // them.
    const char* expected;
    // True passes through only the note-ons, for cases whose note-offs would only clutter the
    // string.
    bool noteOnsOnly;
};

// Trace of "chord note-off falls length ticks after a note-on": nothing runs before tick 1000, so
// the note-on sounds at once and the shared phase starts there; the note-off follows at 1000 + 120
// = 1120, and the next step falls one beat into the phase, at 1000 + 480 = 1480. The last three
// cases hold beats and lengths of zero or below, which the expected strings show falling back to
// 480-tick steps.
const ArpeggioCase CASES[] = {
    // Chord: all held notes together, once per beat.
    {"chord with a length below the beat", "ChordArpeggio", 480, 240, "", "+60 +64 run:0-1000",
     "+60@0 +64@0 -60@240 -64@240 +60@480 +64@480 -60@720 -64@720 +60@960 +64@960", false},
    {"chord with a length of the beat ends and starts on the step", "ChordArpeggio", 480, 480, "",
     "+60 +64 run:0-1000", "+60@0 +64@0 -60@480 -64@480 +60@480 +64@480 -60@960 -64@960 +60@960 +64@960",
     false},
    {"chord note pressed between steps joins at the next step", "ChordArpeggio", 480, 240, "",
     "+60 +64 run:0-300 +67 run:300-1000",
     "+60@0 +64@0 -60@240 -64@240 +60@480 +64@480 +67@480 -60@720 -64@720 -67@720 +60@960 +64@960 +67@960",
     false},
    {"chord releasing one of two keys", "ChordArpeggio", 480, 240, "", "+60 +64 run:0-100 -60 run:100-1000",
     "+60@0 +64@0 -60@240 -64@240 +64@480 -64@720 +64@960", false},
    {"chord releasing the last key stops at the next tick", "ChordArpeggio", 480, 240, "",
     "+60 +64 run:0-100 -60 -64 run:100-1000", "+60@0 +64@0 -60@100 -64@100", false},
    {"chord keeps one entry per note-on; one note-off releases both", "ChordArpeggio", 480, 240, "",
     "+60 +60 run:0-100 -60 run:100-200", "+60@0 +60@0 -60@100 -60@100", false},
    {"chord note-off falls length ticks after a note-on, the step on the shared phase", "ChordArpeggio", 480,
     120, "", "+60 run:1000-1500", "+60@1000 -60@1120 +60@1480", false},
    {"chord sequence moves at every step but the first", "ChordArpeggio", 480, 240, "0,12,24",
     "+60 run:0-1500 -60 run:1500-1600", "+60@0 -60@240 +72@480 -72@720 +84@960 -84@1200 +60@1440 -60@1500",
     false},
    {"chord after the clock went back ends its note", "ChordArpeggio", 480, 240, "",
     "+60 run:0-500 run:500-100 run:100-500", "+60@0 -60@240 +60@480 -60@240 +60@480", false},

    // One note per step.
    {"up plays lowest to highest", "UpArpeggio", 240, 240, "", "+60 +64 +67 run:0-1400",
     "+60@0 -60@240 +64@240 -64@480 +67@480 -67@720 +60@720 -60@960 +64@960 -64@1200 +67@1200", false},
    {"down plays highest to lowest", "DownArpeggio", 240, 240, "", "+60 +64 +67 run:0-800",
     "+67@0 -67@240 +64@240 -64@480 +60@480 -60@720 +67@720", false},
    {"up and down plays the turning notes once", "UpDownArpeggio", 240, 240, "", "+60 +64 +67 run:0-1500",
     "+60@0 -60@240 +64@240 -64@480 +67@480 -67@720 +64@720 -64@960 +60@960 -60@1200 +64@1200 -64@1440 "
     "+67@1440",
     false},
    {"up with a length below the beat", "UpArpeggio", 240, 120, "", "+60 +64 +67 run:0-600",
     "+60@0 -60@120 +64@240 -64@360 +67@480", false},
    {"up repeats a single note", "UpArpeggio", 240, 240, "", "+60 run:0-500",
     "+60@0 -60@240 +60@240 -60@480 +60@480", false},
    {"down repeats a single note", "DownArpeggio", 240, 240, "", "+60 run:0-500",
     "+60@0 -60@240 +60@240 -60@480 +60@480", false},
    {"up and down repeats a single note", "UpDownArpeggio", 240, 240, "", "+60 run:0-500",
     "+60@0 -60@240 +60@240 -60@480 +60@480", false},
    {"up walks all notes before the sequence moves", "UpArpeggio", 240, 240, "0,12,24", "+60 +64 run:0-1500",
     "+60@0 -60@240 +64@240 -64@480 +72@480 -72@720 +76@720 -76@960 +84@960 -84@1200 +88@1200 -88@1440 "
     "+60@1440",
     false},
    {"up and down walks the (step, note) pairs", "UpDownArpeggio", 240, 240, "0,12", "+60 +64 run:0-2000",
     "+60@0 +64@240 +72@480 +76@720 +72@960 +64@1200 +60@1440 +64@1680 +72@1920", true},
    {"up and down with one note walks the steps", "UpDownArpeggio", 240, 240, "0,12,24", "+60 run:0-1500",
     "+60@0 +72@240 +84@480 +72@720 +60@960 +72@1200 +84@1440", true},
    {"a note pressed while running takes its place in the order", "UpArpeggio", 240, 240, "",
     "+67 run:0-100 +60 +64 run:100-1000",
     "+67@0 -67@240 +60@240 -60@480 +64@480 -64@720 +67@720 -67@960 +60@960", false},
    {"a released silent note goes at once, a sounding one at its note-off", "UpArpeggio", 240, 120, "",
     "+60 +64 +67 run:0-50 -64 run:50-500 -60 run:500-800",
     "+60@0 -60@120 +67@240 -67@360 +60@480 -60@600 +67@720", false},
    {"up releasing every note stops at the next tick", "UpArpeggio", 240, 240, "",
     "+60 +64 run:0-100 -60 -64 run:100-200", "+60@0 -60@100", false},
    {"up keeps one entry per note", "UpArpeggio", 240, 240, "", "+60 +60 run:0-100 -60 run:100-200",
     "+60@0 -60@100", false},
    {"a chord clone with length 0 plays for the beat", "ChordArpeggio", 240, 0, "",
     "+60 +64 run:0-300 -60 run:300-500",
     "+60@0 +64@0 -60@240 -64@240 +60@240 +64@240 -60@480 -64@480 +64@480", false},
    {"a clone with length 0 plays for the beat", "UpArpeggio", 240, 0, "", "+60 +64 run:0-500",
     "+60@0 -60@240 +64@240 -64@480 +60@480", false},

    // Values a file may hold that the timing must survive.
    {"a beat of 0 steps as a quarter note", "ChordArpeggio", 0, 480, "", "+60 run:0-500",
     "+60@0 -60@480 +60@480", false},
    {"a chord clone with a length below 0 plays for the beat", "ChordArpeggio", 480, -60000000, "",
     "+60 run:0-1000", "+60@0 +60@480 +60@960", true},
    {"up with a beat below 0 steps as a quarter note", "UpArpeggio", -5, 480, "", "+60 run:0-500",
     "+60@0 -60@480 +60@480", false},
};

// Each case gets a fresh harness, so no phase, held notes or played messages carry over from the
// case before.
TEST(ArpeggioTest, PlaysTheCasesThroughTheEngine)
{
    for (const ArpeggioCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        ArpeggioHarness harness;
        // install takes a list of layers; here one, holding a single arpeggio of the case's kind.
        harness.install({ArpeggioHarness::makeLayer(c.kind, c.beat, c.length, c.sequence)});
        harness.script(c.script);
        EXPECT_EQ(harness.takeNotes(c.noteOnsOnly), c.expected);
    }
}

// For each kind, releasing every key must undo what running set up: the arpeggio's step tick and
// sequence position, and the engine's shared phase.
TEST(ArpeggioTest, StopLeavesTheArpeggioIdleAndTheSharedPhaseFree)
{
    for (const char* kind : {"ChordArpeggio", "UpArpeggio", "DownArpeggio", "UpDownArpeggio"})
    {
        SCOPED_TRACE(kind);
        ArpeggioHarness harness;
        harness.install({ArpeggioHarness::makeLayer(kind, 240, 240, "0,12,24")});
        harness.script("+60 +64 run:0-500");
        // The first note-on starts the phase at the clock's first tick.
        EXPECT_EQ(harness.engine.getStartTime(), ArpeggioHarness::CLOCK_START);
        EXPECT_GE(harness.lastStepTick(0), ArpeggioHarness::CLOCK_START);
        // With "0,12,24" and 500 ticks at a 240-tick beat, steps past the first have moved the
        // position off 0.
        EXPECT_NE(harness.sequencePosition(0), 0);

        // A single tick is enough, since the release stops the arpeggio at the next tick.
        harness.script("-60 -64 run:500-501");
        // -1 marks an arpeggio that has no step to time from.
        EXPECT_EQ(harness.lastStepTick(0), -1);
        EXPECT_EQ(harness.engine.getStartTime(), -1);
        EXPECT_EQ(harness.sequencePosition(0), 0);
        // Nothing keeps sounding.
        EXPECT_EQ(harness.engine.getNoteCount(0, 0, 60) + harness.engine.getNoteCount(0, 0, 64) +
                      harness.engine.getNoteCount(0, 0, 72) + harness.engine.getNoteCount(0, 0, 76) +
                      harness.engine.getNoteCount(0, 0, 84) + harness.engine.getNoteCount(0, 0, 88),
                  0);
    }
}

// The sequence "0,0,0" keeps every pitch at 60, so only the position changes; sampling just after
// each step gives 0, 1, 2, 0, showing the first step does not move and the fourth wraps back.
TEST(ArpeggioTest, ChordSequencePositionMovesAtEachStepButTheFirst)
{
    ArpeggioHarness harness;
    harness.install({ArpeggioHarness::makeLayer("ChordArpeggio", 480, 240, "0,0,0")});
    harness.press(60);
    std::vector<int> positions;
    for (int32_t step = 0; step < 4; ++step)
    {
        // Runs one tick into the step so that step has played before the position is read.
        harness.run(step * 480, step * 480 + 1);
        positions.push_back(harness.sequencePosition(0));
        // Then on to the start of the next step.
        harness.run(step * 480 + 1, (step + 1) * 480);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 0}));
}

// Two layers whose arpeggios have different beats must step on one phase kept by the engine,
// started by whichever arpeggio runs first.
TEST(ArpeggioTest, ArpeggiosOfAllLayersShareOnePhase)
{
    ArpeggioHarness harness;
    // The last two values split the keys between the layers: 60 goes to the 240-tick arpeggio and
    // 70 to the 480-tick one.
    harness.install({ArpeggioHarness::makeLayer("UpArpeggio", 240, 240, "", 0, 63),
                     ArpeggioHarness::makeLayer("UpArpeggio", 480, 480, "", 64, 127)});
    harness.script("+60 run:0-100 +70 run:100-500");
    // The second arpeggio waits for a step of its own beat counted from the first one's start.
    EXPECT_EQ(harness.takeNotes(), "+60@0 -60@240 +60@240 -60@480 +60@480 +70@480");

    // The phase stays while one of them runs.
    harness.script("-60 run:500-501");
    // The first arpeggio is idle once its only key is released.
    EXPECT_EQ(harness.lastStepTick(0), -1);
    // The phase stays because the second arpeggio still runs.
    EXPECT_EQ(harness.engine.getStartTime(), ArpeggioHarness::CLOCK_START);
    harness.script("-70 run:501-502");
    // Only when the last running arpeggio stops is the phase freed.
    EXPECT_EQ(harness.engine.getStartTime(), -1);
}

// Trace of "0|7 V-20,-": the first step plays both entries, 60 + 0 at the key's velocity 100 and
// 60 + 7 = 67 at 100 - 20 = 80; the step at 480 moves to "-", a rest, so up to tick 900 only those
// two notes and their note-offs arrive.
TEST(ArpeggioTest, SequenceStepsPlayRelativeToTheArpeggioNote)
{
    ArpeggioHarness harness;
    harness.install({ArpeggioHarness::makeLayer("ChordArpeggio", 480, 240, "0|7 V-20,-")});
    harness.script("+60 run:0-900");
    std::vector<int> velocities;
    // D2 is the velocity byte; read from player.played before takeNotes is called.
    for (const FakeMidiPlayer::Played& played : harness.player.played)
        velocities.push_back(played.message.getD2());
    // The rest step plays nothing, and the note-offs carry the velocities of their note-ons.
    EXPECT_EQ(harness.takeNotes(), "+60@0 +67@0 -60@240 -67@240");
    EXPECT_EQ(velocities, (std::vector<int>{100, 80, 100, 80}));
}

// An arpeggio with no engine set takes no note from processNote, and stop then leaves it with no
// step tick.
TEST(ArpeggioTest, NotesArriveOnlyOnceAnEngineIsSet)
{
    Backend::ArpeggioManagement::Arpeggios::ChordArpeggio chord;
    Backend::SequenceManagement::SequenceSetting sequence;
    chord.processNote(Backend::MidiEngine::PelMidiMessage(Backend::MidiEngine::MidiMessage::NOTE_ON, 60, 100,
                                                          0, 0, -1, -1, -1),
                      sequence);
    EXPECT_TRUE(chord.getNotes().empty());
    chord.stop(sequence);
    EXPECT_EQ(chord.getLastStepTick(), -1);
}

// Values that no editor produces, set on an arpeggio the engine already plays: nothing divides by them.
TEST(ArpeggioTest, TimingSurvivesBeatAndLengthOfZeroOrLess)
{
    // The harness is used here only for its engine and player; the arpeggio is not installed in a
    // layer.
    ArpeggioHarness harness;
    // Beat 0 and a length far below 0, set on the arpeggio directly so no factory can correct
    // them.
    Backend::ArpeggioManagement::Arpeggios::ChordArpeggio chord(0, -60000000);
    chord.setMidiEngine(&harness.engine);
    Backend::SequenceManagement::SequenceSetting noSequence;
    chord.processNote(Backend::MidiEngine::PelMidiMessage(Backend::MidiEngine::MidiMessage::NOTE_ON, 60, 100,
                                                          0, 0, -1, -1, -1),
                      noSequence);
    // Ticks it one tick at a time for 1000 ticks without the harness's script, as the engine
    // would.
    for (int32_t tick = 0; tick < 1000; ++tick)
        chord.tick(ArpeggioHarness::CLOCK_START + tick, noSequence);

    // With steps every 480 ticks, ticks 0, 480 and 960 each give one note-on.
    int noteOns = 0;
    for (const FakeMidiPlayer::Played& played : harness.player.takePlayed())
        noteOns += played.message.isNoteOn() ? 1 : 0;
    // A step at every quarter note of the shared phase.
    EXPECT_EQ(noteOns, 3);
    // The first note-on still started the shared phase at the clock's start.
    EXPECT_EQ(harness.engine.getStartTime(), ArpeggioHarness::CLOCK_START);
}

// A clone taken while the arpeggio runs must carry its kind, its step tick and the state of each
// held note.
TEST(ArpeggioTest, CloneKeepsKindTimingAndState)
{
    ArpeggioHarness harness;
    harness.install({ArpeggioHarness::makeLayer("UpArpeggio", 240, 240)});
    // After 10 ticks of a 240-tick beat only the first step has played: 60 sounds and 64 waits.
    harness.script("+60 +64 run:0-10");
    const Arpeggio& running = *harness.layer(0).getArpeggio();
    std::unique_ptr<Arpeggio> copy = running.clone();
    EXPECT_EQ(copy->getTypeName(), "UpArpeggio");
    EXPECT_EQ(copy->getLastStepTick(), running.getLastStepTick());
    // A dynamic_cast to a reference throws std::bad_cast if clone returned another kind.
    const auto& notes = dynamic_cast<Backend::ArpeggioManagement::Arpeggios::UpArpeggio&>(*copy).getNotes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].sounding);
    EXPECT_EQ(notes[0].state, Backend::ArpeggioManagement::ArpeggioNote::STATE_PLAYED);
    EXPECT_EQ(notes[1].state, Backend::ArpeggioManagement::ArpeggioNote::STATE_HELD);
}
}  // namespace

namespace
{
using Backend::ArpeggioManagement::createArpeggio;
using Backend::ArpeggioManagement::createArpeggioByType;
using Backend::ArpeggioManagement::createArpeggioFromV2;

class ArpeggioFactoryTest : public ::testing::Test
{
  protected:
    // CoInitializeEx also succeeds with S_FALSE when COM is already up on the thread, and that
    // call too needs its own CoUninitialize, so success is all that is recorded.
    void SetUp() override { comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    void TearDown() override
    {
        if (comInitialized)
            CoUninitialize();
    }

    // A malformed document must still give a root element that createArpeggio can turn down, as
    // the "<UpArpeggio" case expects.
    static std::unique_ptr<Arpeggio> fromXml(const std::string& xml)
    {
        return createArpeggio(XmlDocument(xml, false).getRootElement());
    }

  private:
    bool comInitialized = false;
};

// "none" when no arpeggio is expected, otherwise its type name, beat and length.
std::string describeArpeggio(const std::unique_ptr<Arpeggio>& arpeggio)
{
    if (!arpeggio)
        return "none";
    // For example "UpArpeggio 480 480" for an element without attributes.
    return arpeggio->getTypeName() + " " + std::to_string(arpeggio->getBeat()) + " " +
           std::to_string(arpeggio->getLength());
}

// Missing or unreadable attributes give 480; "80x" reads as 80 from its leading digits. A beat of
// 0 or below becomes 480, a length of -240 with beat 240 becomes 480 while -239 stays, and element
// names must match exactly, case included.
TEST_F(ArpeggioFactoryTest, CreatesTheKindNamedByTheElement)
{
    const struct
    {
        const char* xml;
        const char* expected;
    } cases[] = {
        {"<UpArpeggio/>", "UpArpeggio 480 480"},
        {"<ChordArpeggio beat=\"240\" length=\"120\"/>", "ChordArpeggio 240 120"},
        {"<DownArpeggio beat=\"960\" length=\"0\"/>", "DownArpeggio 960 0"},
        {"<UpDownArpeggio beat=\"80x\" length=\"abc\"/>", "UpDownArpeggio 80 480"},
        // A beat that leaves no step to fall on.
        {"<UpArpeggio beat=\"0\" length=\"120\"/>", "UpArpeggio 480 120"},
        {"<UpArpeggio beat=\"-240\"/>", "UpArpeggio 480 480"},
        {"<UpArpeggio beat=\"240\" length=\"-240\"/>", "UpArpeggio 240 480"},
        {"<UpArpeggio beat=\"240\" length=\"-239\"/>", "UpArpeggio 240 -239"},
        {"<upArpeggio/>", "none"},
        {"<Arpeggio/>", "none"},
        {"<UpArpeggio", "none"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(describeArpeggio(fromXml(c.xml)), c.expected);
    }
}

// writeXml indents by its second argument in tabs, here two, and what it writes must parse back to
// the same kind, beat and length.
TEST_F(ArpeggioFactoryTest, WrittenElementReadsBack)
{
    Backend::ArpeggioManagement::Arpeggios::ChordArpeggio chord(240, 120);
    std::ostringstream out;
    chord.writeXml(out, 2);
    EXPECT_EQ(out.str(), "\t\t<ChordArpeggio beat=\"240\" length=\"120\"/>\n");
    EXPECT_EQ(describeArpeggio(fromXml(out.str())), "ChordArpeggio 240 120");
}

// createArpeggioByType wants the type name, not the label toString shows ("Up + Down"). The
// version-2 values trace as beat 24 and length 12 giving 480 and 240, 20 ticks per unit, and kind
// 0 to 3 giving Chord, Up, Down and UpDown; a beat of 0 or below or a kind outside 0 to 3 gives
// none.
TEST_F(ArpeggioFactoryTest, CreatesByTypeNameAndFromVersion2Values)
{
    EXPECT_EQ(describeArpeggio(createArpeggioByType("UpDownArpeggio")), "UpDownArpeggio 480 480");
    EXPECT_EQ(describeArpeggio(createArpeggioByType("Up + Down")), "none");

    const struct
    {
        int beat;
        int length;
        int kind;
        const char* expected;
    } cases[] = {
        {24, 12, 2, "DownArpeggio 480 240"},
        {24, 0, 0, "ChordArpeggio 480 0"},
        {1, 96, 1, "UpArpeggio 20 1920"},
        {6, 6, 3, "UpDownArpeggio 120 120"},
        {0, 12, 1, "none"},
        {-1, 12, 1, "none"},
        {24, 12, 7, "none"},
        {24, 12, -1, "none"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.beat) + " " + std::to_string(c.length) + " " + std::to_string(c.kind));
        EXPECT_EQ(describeArpeggio(createArpeggioFromV2(c.beat, c.length, c.kind)), c.expected);
    }
}

// toString names the kind and shows the beat as a note value (720 is "1/4 Dotted", 20 is "1/64
// Triplet"); a length with no note value of its own stays in ticks, as "30", and 30720 reads "16
// Whole".
TEST_F(ArpeggioFactoryTest, DescribesKindBeatAndLength)
{
    const struct
    {
        const char* kind;
        int beat;
        int length;
        const char* expected;
    } cases[] = {
        {"UpArpeggio", 240, 120, "Up Arp 1/8 Len:1/16"},
        {"DownArpeggio", 480, 480, "Down Arp 1/4 Len:1/4"},
        {"UpDownArpeggio", 720, 30, "Up + Down Arp 1/4 Dotted Len:30"},
        {"ChordArpeggio", 1920, 0, "Chord Arp Whole Len:0"},
        {"ChordArpeggio", 20, 30720, "Chord Arp 1/64 Triplet Len:16 Whole"},
    };
    for (const auto& c : cases)
    {
        // Each kind in the table is one the factory knows, so the pointer is used without a check.
        std::unique_ptr<Arpeggio> arpeggio = createArpeggioByType(c.kind);
        arpeggio->setBeat(c.beat);
        arpeggio->setLength(c.length);
        EXPECT_EQ(arpeggio->toString(), c.expected);
    }
}
}  // namespace
}  // namespace ArpeggioTest
