/*
 * Tests how a layer changes incoming notes before the engine plays them: note, zone and velocity
 * filters, mono and toggle modes, transposition, velocity scaling and output choice, plus the
 * diatonic transposer and note stack. Each case sets up one layer on output 1, feeds text inputs
 * through parseInput into the engine, and compares what the player recorded, written as note,
 * velocity, "o" output and "c" channel. run resets the engine and default output after each case,
 * so held notes do not pass from one case to the next.
 */
#include "backend/engine/LayerRuntime.h"

#include "EngineTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace LayerRuntimeTest
{
using namespace EngineTest;
using Backend::MidiEngine::NoteStack;
using Backend::MidiEngine::transposeDiatonic;

namespace
{
// "on 60 100" or "off 64 50", optionally followed by "z3" for zone 3. (The cases also take "default 2": the
// engine's default output becomes 2.)
PelMidiMessage parseInput(const std::string& text)
{
    // Missing fields keep their defaults, and any type other than "on" is read as a note-off.
    std::istringstream in(text);
    std::string type;
    std::string zoneText;
    int note = 0;
    int velocity = 0;
    in >> type >> note >> velocity >> zoneText;
    // With no zone word the zone is -1; "z3" drops the z and gives 3.
    const char zone = zoneText.empty() ? -1 : static_cast<char>(std::stoi(zoneText.substr(1)));
    return type == "on" ? noteOn(note, velocity, zone) : noteOff(note, velocity, zone);
}

struct RuntimeCase
{
    const char* name;
    // Changes the layer after run has set output 1 and before the layer is installed.
    std::function<void(Layer&)> configure;
    std::vector<std::string> inputs;
    Texts expected;
};

// Leaves the layer at its defaults apart from output 1.
void plain(Layer&) {}
}  // namespace

class LayerRuntimeCases : public EngineFixture
{
  protected:
    void run(const RuntimeCase& c)
    {
        SCOPED_TRACE(c.name);
        Layer layer;
        // Set before configure so that a case can override it, as the default-output cases do with
        // -1.
        layer.output = 1;
        c.configure(layer);
        setLayers({layer});
        for (const std::string& input : c.inputs)
        {
            // "default N" is not a note: it sets the engine's default output, so "default 2"
            // passes 2.
            if (input.rfind("default ", 0) == 0)
            {
                engine.setDefaultMidiOutput(std::stoi(input.substr(8)));
                continue;
            }
            engine.playMidi(parseInput(input));
        }
        EXPECT_EQ(c.expected, takePlayed());
        // sendReset and the take that follows clear held notes and their recorded offs; the
        // default output then goes back to 0 for the next case.
        engine.sendReset();
        player.takePlayed();
        engine.setDefaultMidiOutput(0);
    }
};

TEST_F(LayerRuntimeCases, Acceptance)
{
    const RuntimeCase cases[] = {
        {"note range 48..72 ignores 47 and takes 48 and 72",
         [](Layer& l) {
             l.minNote = Note(48);
             l.maxNote = Note(72);
         },
         {"on 47 100", "on 48 100", "on 72 100", "on 73 100"},
         {"on 48 100 o1 c0", "on 72 100 o1 c0"}},
        {"zone 2 takes zone 2 and no zone, not zone 3",
         [](Layer& l) { l.zone = 2; },
         {"on 60 100 z3", "on 61 100 z2", "on 62 100"},
         {"on 61 100 o1 c0", "on 62 100 o1 c0"}},
        {"velocity range 10..20",
         [](Layer& l) {
             l.minVelocity = 10;
             l.maxVelocity = 20;
         },
         {"on 60 9", "on 61 10", "on 62 20", "on 63 21"},
         {"on 61 10 o1 c0", "on 62 20 o1 c0"}},
        {"a layer read without notes takes nothing",
         [](Layer& l) {
             // Note::NONE at both ends leaves no range, so even 0 and 127 are refused.
             l.minNote = Note(Note::NONE);
             l.maxNote = Note(Note::NONE);
         },
         {"on 60 100", "on 0 100", "on 127 100"},
         {}},
        {"note bytes above 127 are not notes", plain, {"on 200 100"}, {}},
    };
    for (const RuntimeCase& c : cases)
    {
        run(c);
    }
}

TEST_F(LayerRuntimeCases, MonoAndToggles)
{
    // In mono, the off for the replaced note carries that note's own on-velocity (100), and a note
    // that returns restarts with the release velocity of the note that left (30).
    const RuntimeCase cases[] = {
        {"plain layer passes every note",
         plain,
         {"on 60 100", "on 64 90", "off 60 0", "off 64 0"},
         {"on 60 100 o1 c0", "on 64 90 o1 c0", "off 60 0 o1 c0", "off 64 0 o1 c0"}},
        {"mono: the new note starts before the old one ends, and the old one returns",
         [](Layer& l) { l.mono = true; },
         {"on 60 100", "on 64 90", "off 64 30", "off 60 20"},
         {"on 60 100 o1 c0", "on 64 90 o1 c0", "off 60 100 o1 c0", "on 60 30 o1 c0", "off 64 30 o1 c0",
          "off 60 20 o1 c0"}},
        {"mono: releasing the older note first sends nothing and no retrigger",
         [](Layer& l) { l.mono = true; },
         {"on 60 100", "on 64 90", "off 60 10", "off 64 20"},
         {"on 60 100 o1 c0", "on 64 90 o1 c0", "off 60 100 o1 c0", "off 64 20 o1 c0"}},
        {"type1: a note sounds until it is pressed again",
         [](Layer& l) { l.toggle = NoteToggle(1); },
         {"on 60 100", "off 60 0", "on 60 80", "off 60 0", "on 60 70"},
         {"on 60 100 o1 c0", "off 60 80 o1 c0", "on 60 70 o1 c0"}},
        {"type2: pressing again restarts the note",
         [](Layer& l) { l.toggle = NoteToggle(2); },
         {"on 60 100", "off 60 0", "on 60 80"},
         {"on 60 100 o1 c0", "off 60 80 o1 c0", "on 60 80 o1 c0"}},
        {"type1 mono: the next note ends the previous one",
         [](Layer& l) {
             // With toggle and mono together, pressing 64 ends 60, and pressing 64 again ends 64
             // with that press's velocity, 50.
             l.toggle = NoteToggle(1);
             l.mono = true;
         },
         {"on 60 100", "on 64 90", "on 64 50"},
         {"on 60 100 o1 c0", "on 64 90 o1 c0", "off 60 100 o1 c0", "off 64 50 o1 c0"}},
    };
    for (const RuntimeCase& c : cases)
    {
        run(c);
    }
}

TEST_F(LayerRuntimeCases, TranspositionAndVelocity)
{
    const RuntimeCase cases[] = {
        {"chromatic +3 folds 126 to 117",
         [](Layer& l) { l.transpose = RelativeFixedValue(true, 3); },
         {"on 126 100", "off 126 0"},
         {"on 117 100 o1 c0", "off 117 0 o1 c0"}},
        {"fixed 40 turns every note into 40",
         [](Layer& l) { l.transpose = RelativeFixedValue(false, 40); },
         {"on 60 100", "on 20 100"},
         {"on 40 100 o1 c0", "on 40 100 o1 c0"}},
        {"huge relative values fold without overflow",
         [](Layer& l) { l.transpose = RelativeFixedValue(true, 2147483647); },
         {"on 60 100"},
         {"on 127 100 o1 c0"}},
        {"key C, two steps up: C4 gives E4",
         [](Layer& l) {
             // With a key set, the value counts scale steps, not semitones: 60 goes to 64, and 61,
             // which is off the scale, also lands on 64.
             l.key = Note(0);
             l.transpose = RelativeFixedValue(false, 2);
         },
         {"on 60 100", "on 61 100"},
         {"on 64 100 o1 c0", "on 64 100 o1 c0"}},
        {"key steps use the low byte of the value, read signed",
         [](Layer& l) {
             // 255 read as a signed byte is -1, one step down, so C4 becomes B3 (59).
             l.key = Note(0);
             l.transpose = RelativeFixedValue(true, 255);
         },
         {"on 60 100"},
         {"on 59 100 o1 c0"}},
        {"relative +10 with compression 1/2",
         [](Layer& l) {
             // Worked: 100 * 1/2 + 10 = 60, and 101 also gives 60, so the fraction is applied,
             // with 50.5 dropping to 50, before the 10 is added; 0 gives 10.
             l.velocity = RelativeFixedValue(true, 10);
             l.compress = Backend::Layers::Fraction(1, 2);
         },
         {"on 60 100", "on 61 101", "on 62 0"},
         {"on 60 60 o1 c0", "on 61 60 o1 c0", "on 62 10 o1 c0"}},
        {"fixed velocity 127 ignores the incoming one",
         [](Layer& l) { l.velocity = RelativeFixedValue(false, 127); },
         {"on 60 3"},
         {"on 60 127 o1 c0"}},
        {"relative -20 on 10 clamps to 0",
         [](Layer& l) { l.velocity = RelativeFixedValue(true, -20); },
         {"on 60 10"},
         {"on 60 0 o1 c0"}},
        {"velocities clamp at 127",
         [](Layer& l) {
             // 100 * 3/2 + 50 = 200, which is clamped to 127.
             l.velocity = RelativeFixedValue(true, 50);
             l.compress = Backend::Layers::Fraction(3, 2);
         },
         {"on 60 100"},
         {"on 60 127 o1 c0"}},
        {"channel -1 plays on channel 0 and marks the default channel",
         [](Layer& l) { l.channel = -1; },
         {"on 60 100"},
         {"on 60 100 o1 c0 dc"}},
        {"channel 16 or more plays on channel 0",
         [](Layer& l) { l.channel = 20; },
         {"on 60 100"},
         {"on 60 100 o1 c0"}},
        {"output -1 is the engine's default output",
         [](Layer& l) {
             // Output -1 plays on the engine's default output, which is 0 here because run
             // restores it after each case.
             l.output = -1;
             l.channel = 9;
         },
         {"on 60 100"},
         {"on 60 100 o0 c9"}},
        {"an output beyond the port list plays nothing", [](Layer& l) { l.output = 9; }, {"on 60 100"}, {}},
    };
    for (const RuntimeCase& c : cases)
    {
        run(c);
    }
}

TEST_F(LayerRuntimeCases, NoteOffsFollowTheirNoteOnsWhenTheDefaultOutputChanges)
{
    auto toDefault = [](Layer& l) { l.output = -1; };
    // Each held note ends on the output it started on, and is found again by the note pressed
    // rather than the transposed note.
    const RuntimeCase cases[] = {
        {"a held note ends on the old output, the next one plays on the new",
         toDefault,
         {"on 60 100", "default 2", "off 60 0", "on 60 90", "off 60 0"},
         {"on 60 100 o0 c0", "off 60 0 o0 c0", "on 60 90 o2 c0", "off 60 0 o2 c0"}},
        {"transposed notes are remembered by the note pressed",
         [](Layer& l) {
             l.output = -1;
             l.transpose = RelativeFixedValue(true, 7);
         },
         {"on 60 100", "default 3", "off 60 0"},
         {"on 67 100 o0 c0", "off 67 0 o0 c0"}},
        {"mono: the note a new note ends and the note that returns",
         [](Layer& l) {
             // The off for 60 goes to output 0, where 60 started. Its return plays on output 2, so
             // its final off follows it to 2 even after the default has become 1.
             l.output = -1;
             l.mono = true;
         },
         {"on 60 100", "default 2", "on 64 90", "off 64 30", "default 1", "off 60 20"},
         {"on 60 100 o0 c0", "on 64 90 o2 c0", "off 60 100 o0 c0", "on 60 30 o2 c0", "off 64 30 o2 c0",
          "off 60 20 o2 c0"}},
        {"type1: the second press ends the note where it sounds",
         [](Layer& l) {
             l.output = -1;
             l.toggle = NoteToggle(1);
         },
         {"on 60 100", "default 2", "on 60 80"},
         {"on 60 100 o0 c0", "off 60 80 o0 c0"}},
        {"a note-off without a note-on goes to the default output",
         toDefault,
         {"default 2", "off 61 0"},
         {"off 61 0 o2 c0"}},
        {"a layer with its own output is not moved",
         plain,
         {"on 60 100", "default 2", "off 60 0"},
         {"on 60 100 o1 c0", "off 60 0 o1 c0"}},
    };
    for (const RuntimeCase& c : cases)
    {
        run(c);
    }
}

TEST(DiatonicTransposition, StepsOfTheMajorScale)
{
    struct Row
    {
        const char* name;
        int note;
        int key;
        int steps;
        int expected;
    };
    // The result is not clamped: -128 steps are 18 octaves (-216) plus two more steps, C to B to
    // A, giving -219.
    const Row rows[] = {
        {"C: C4 +2 is E4", 60, 0, 2, 64},
        {"C: E4 +2 is G4", 64, 0, 2, 67},
        {"C: C#4 +2 is E4", 61, 0, 2, 64},
        {"C: C4 -1 is B3", 60, 0, -1, 59},
        {"C: C4 +7 is C5", 60, 0, 7, 72},
        {"C: C4 -7 is C3", 60, 0, -7, 48},
        {"C: B3 +1 is C4", 59, 0, 1, 60},
        {"D: D4 +1 is E4", 62, 2, 1, 64},
        {"D: C#4 +1 is D4", 61, 2, 1, 62},
        {"key above an octave counts by pitch class", 62, 14, 1, 64},
        {"zero steps leave any note", 61, 0, 0, 61},
        {"far below the range", 0, 0, -128, -219},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.expected, transposeDiatonic(r.note, r.key, r.steps));
    }
}

TEST(NoteStackTest, RemoveAnswersWhetherTheTopWent)
{
    // remove answers true on an empty stack and false for a note below the top. Only the 60 pushed
    // last is removed, leaving the first 60 with velocity 1 on top.
    NoteStack stack;
    EXPECT_TRUE(stack.remove(60));  // empty
    stack.push(60, 1);
    stack.push(64, 2);
    stack.push(60, 3);
    EXPECT_FALSE(stack.remove(61));  // absent
    EXPECT_FALSE(stack.remove(64));
    EXPECT_TRUE(stack.remove(60));  // the upper 60 goes
    ASSERT_EQ(1u, stack.size());
    EXPECT_EQ(1, stack.top().velocity);
}
}  // namespace LayerRuntimeTest
