/*
 * Tests Sequence's text grammar and how a sequence formats, steps, folds and plays notes, then
 * SequenceSetting's XML reading and writing and its mapping of version-2 preset numbers. The
 * fields helper flattens every note of every step into one string, so a whole parsed sequence is
 * checked in a single comparison; the fixture's describe adds the preset name and the three flags
 * in front of it. Most tests are tables run in a loop, with SCOPED_TRACE naming the failing input.
 * The setting tests run with COM initialized for each test, around their XmlDocument use.
 */
#include "backend/sequences/Sequence.h"

#include "backend/ArpeggioHarness.h"
#include "backend/sequences/SequencePresetSteps.h"
#include "backend/sequences/SequenceSetting.h"
#include "base/ComUtil.h"
#include "base/Win32.h"
#include "base/XmlDocument.h"

#include <gtest/gtest.h>
#include <sstream>

namespace SequenceTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

// Every field of every note: "note:velocity:length", with "R" for a rest; notes joined by "|", steps by ",".
std::string fields(const Backend::SequenceManagement::Sequence& sequence)
{
    std::string text;
    for (size_t s = 0; s < sequence.getSteps().size(); ++s)
    {
        // The separator goes before every step but the first, so a sequence without steps gives an
        // empty string and a one-step sequence gives no comma.
        text += s > 0 ? "," : "";
        const Backend::SequenceManagement::Sequence::Step& step = sequence.getSteps()[s];
        for (size_t n = 0; n < step.size(); ++n)
        {
            const Backend::SequenceManagement::SequenceNote& note = step[n];
            // Note, velocity and length print even at their defaults, so "60" shows as
            // "60:0:1920"; an R marks a rest, whose other fields still print.
            text += (n > 0 ? "|" : "") + std::to_string(note.getNote()) + ":" +
                    std::to_string(note.getVelocity()) + ":" + std::to_string(note.getLength()) +
                    (note.isRest() ? "R" : "");
        }
    }
    return text;
}

// The cases show the defaults (note 0, velocity 0, length 1920) and the grammar: "," splits steps,
// "|" splits notes, blanks split tokens, a bare number is the note, and V or L in either case
// prefixes a velocity or a length. An empty or "-" piece is a rest, except that an empty piece at
// the very end of the text or of a step is dropped, as "60," and "60|" show; one in front or
// between is kept, as "|60" and "60,,64" show.
TEST(SequenceTest, ParsesTheTextGrammar)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"    ", ""},
        {",", "0:0:1920R"},
        {"60,", "60:0:1920"},
        {"60,,64", "60:0:1920,0:0:1920R,64:0:1920"},
        {" 60 | 64 ,  67 ", "60:0:1920|64:0:1920,67:0:1920"},
        {"60|", "60:0:1920"},
        {"|60", "0:0:1920R|60:0:1920"},
        {"0|4|7,-,12 V-20 L960", "0:0:1920|4:0:1920|7:0:1920,0:0:1920R,12:-20:960"},
        // An empty token between two blanks sets rest, and nothing clears it.
        {"60  V10", "60:10:1920R"},
        {"v7 -3", "-3:7:1920"},
        {"V7", "0:7:1920"},
        {"l0", "0:0:0"},
        // Later tokens override earlier ones.
        {"- 60", "60:0:1920"},
        {"60 -", "60:0:1920R"},
        {"60 V1 V2", "60:2:1920"},
        // Only three tokens count.
        {"60 V10 L960 72", "60:10:960"},
        // A number is read as far as it goes; an unreadable one sets nothing.
        {"+5x", "5:0:1920"},
        {"abc", "0:0:1920"},
        {"V L", "0:0:1920"},
        {"12 Vx", "12:0:1920"},
        {"99999999999", "0:0:1920"},
        {"- L960", "0:0:960R"},
    };
    for (const auto& c : cases)
    {
        // Every case shares one loop, so the trace labels a failure with its input text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fields(Backend::SequenceManagement::Sequence(c.text)), c.expected);
    }
}

// The formatted text is canonical: blanks are dropped, the note comes before V, and a zero
// velocity or a length of 1920 is left out, so "l0" prints as "0 L0" and "v-20 12" as "12 V-20". A
// rest prints as "-" plus any length other than 1920.
TEST(SequenceTest, FormatsTheTextThatParsesBackTheSame)
{
    const struct
    {
        const char* text;
        const char* formatted;
    } cases[] = {
        {"0|4|7,-,12 V-20 L960", "0|4|7,-,12 V-20 L960"},
        {"v-20 12", "12 V-20"},
        {" 60 | 64 ,  67 ", "60|64,67"},
        {"l0", "0 L0"},
        // A rest shows its length, never a velocity.
        {"60  V10", "-"},
        {"- L960 V5", "- L960"},
        {",", "-"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Backend::SequenceManagement::Sequence sequence(c.text);
        EXPECT_EQ(sequence.toString(), c.formatted);
        // Parsing the formatted text and formatting it again must give the same string, so
        // toString is a fixed point of the round trip.
        EXPECT_EQ(Backend::SequenceManagement::Sequence(sequence.toString()).toString(), c.formatted);
    }
}

// Each step taken off the front of the rest of the text copied that rest: a 10 MB sequence file kept the
// program from starting for minutes. Walked along, the text costs its length.
TEST(SequenceTest, ParsingCostsTheLengthOfTheText)
{
    // "60|7 V-3, " gives a two-note step and "-," a rest step; the final trailing comma adds no
    // empty step, so the count comes out at exactly steps.
    const int steps = 300000;
    std::string text;
    for (int i = 0; i < steps; ++i)
        text += i % 2 == 0 ? "60|7 V-3, " : "-,";
    // GetTickCount64 counts wall-clock milliseconds, coarse but enough for a ten-second bound.
    const ULONGLONG start = GetTickCount64();
    const Backend::SequenceManagement::Sequence sequence(text);
    const ULONGLONG elapsed = GetTickCount64() - start;
    ASSERT_EQ(sequence.getStepCount(), steps);
    EXPECT_EQ(sequence.getSteps()[0].size(), 2u);
    // The text ends in "-,", so a rest as the last step shows that the walk reached the very end
    // of the text.
    EXPECT_TRUE(sequence.getSteps()[steps - 1][0].isRest());
    // A fraction of a second on a busy machine; taking steps off the front took minutes.
    EXPECT_LT(elapsed, 10000u);
}

// advance moves one step and wraps from the last back to 0: starting at 0 on three steps the
// positions are 1, 2, 0, 1. With no steps the position stays at 0.
TEST(SequenceTest, PositionAdvancesAndWrapsAndStaysWithoutSteps)
{
    Backend::SequenceManagement::Sequence three("0,1,2");
    std::vector<int> positions;
    for (int i = 0; i < 4; ++i)
    {
        three.advance();
        positions.push_back(three.getPosition());
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 0, 1}));

    Backend::SequenceManagement::Sequence none;
    none.advance();
    EXPECT_EQ(none.getPosition(), 0);
}

// foldNote moves a note outside 0..127 by whole octaves until it fits: 144 drops two octaves to
// 120, 140 also needs two (128 is still too high) and lands on 116, and -13 rises two octaves to
// 11. The inputs are int64_t, so values past the int range are covered too, such as 2147483647 +
// 100 folding to 119.
TEST(SequenceTest, FoldsNotesIntoRangeKeepingThePitchClass)
{
    const struct
    {
        int64_t note;
        int expected;
    } cases[] = {
        {144, 120},
        {128, 116},
        {139, 127},
        {140, 116},
        {127, 127},
        {0, 0},
        {-3, 9},
        {-1, 11},
        {-12, 0},
        {-13, 11},
        {-2147483648LL - 100, 0},
        {2147483647LL + 100, 119},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(Backend::SequenceManagement::Sequence::foldNote(c.note), c.expected);
        // C++ % keeps the sign of the dividend, so -3 % 12 is -3; adding 12 and taking % again
        // gives the pitch class 9, which must match the folded note's.
        EXPECT_EQ((c.note % 12 + 12) % 12, c.expected % 12);
    }
}

// playStep adds the current step's note and velocity offsets to the incoming message and sends the
// result through the engine: "0,12,24" at position 2 turns 60 into 84, and "-13" on 10 gives -3,
// which folds to 9. Velocity clamps to 0..127 instead of folding (120 + 20 plays 127). A false
// useNote or useVelocity drops that offset. Only Note On and Note Off play, rests are skipped, and
// a position without a step plays nothing.
TEST(SequenceTest, PlaysTheCurrentStepThroughTheEngine)
{
    const struct
    {
        const char* name;
        const char* sequence;
        int position;
        MidiMessage::MessageType type;
        int note;
        int velocity;
        bool useNote;
        bool useVelocity;
        const char* expected;
    } cases[] = {
        {"note offsets", "0|4|7", 0, MidiMessage::NOTE_ON, 60, 100, true, true,
         "on 60/100 on 64/100 on 67/100"},
        {"note-offs too", "0|4", 0, MidiMessage::NOTE_OFF, 60, 100, true, true, "off 60/100 off 64/100"},
        {"the current step", "0,12,24", 2, MidiMessage::NOTE_ON, 60, 100, true, true, "on 84/100"},
        {"rests play nothing", "0|-|7,-", 0, MidiMessage::NOTE_ON, 60, 100, true, true,
         "on 60/100 on 67/100"},
        {"a rest step plays nothing", "0,-", 1, MidiMessage::NOTE_ON, 60, 100, true, true, ""},
        {"above 127 folds down", "24", 0, MidiMessage::NOTE_ON, 120, 100, true, true, "on 120/100"},
        {"below 0 folds up", "-13", 0, MidiMessage::NOTE_ON, 10, 100, true, true, "on 9/100"},
        {"velocity clamps at 127", "V20", 0, MidiMessage::NOTE_ON, 60, 120, true, true, "on 60/127"},
        {"velocity clamps at 0", "V-20", 0, MidiMessage::NOTE_ON, 60, 10, true, true, "on 60/0"},
        {"without note offsets", "12 V-20", 0, MidiMessage::NOTE_ON, 60, 100, false, true, "on 60/80"},
        {"without velocity offsets", "12 V-20", 0, MidiMessage::NOTE_ON, 60, 100, true, false, "on 72/100"},
        {"a controller plays nothing", "0|4", 0, MidiMessage::CONTROLLER_CHANGE, 7, 100, true, true, ""},
        {"a position past the steps plays nothing", "0|4", 1, MidiMessage::NOTE_ON, 60, 100, true, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArpeggioHarness harness;
        Backend::SequenceManagement::Sequence sequence(c.sequence);
        sequence.setPosition(c.position);
        // The message carries channel 3, output 0 and zone 5, which the loop below expects on
        // every played message.
        const PelMidiMessage message(c.type, static_cast<char>(c.note), static_cast<char>(c.velocity), 3, 0,
                                     5, -1, -1);
        sequence.playStep(harness.engine, message, c.useNote, c.useVelocity);

        std::string played;
        for (const FakeMidiPlayer::Played& p : harness.player.takePlayed())
        {
            // Everything but the note and the velocity comes from the incoming message.
            EXPECT_EQ(p.message.getChannel(), 3);
            EXPECT_EQ(p.message.getOutput(), 0);
            EXPECT_EQ(p.message.getZone(), 5);
            played += std::string(played.empty() ? "" : " ") + (p.message.isNoteOn() ? "on " : "off ") +
                      std::to_string(p.message.getD1()) + "/" + std::to_string(p.message.getD2());
        }
        EXPECT_EQ(played, c.expected);
        // Playing never moves the position; only advance does.
        EXPECT_EQ(sequence.getPosition(), c.position);
    }
}

class SequenceSettingTest : public ::testing::Test
{
  protected:
    // comInitialized records only a successful CoInitializeEx, so TearDown calls CoUninitialize
    // once for each initialization that took effect.
    void SetUp() override { comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    void TearDown() override
    {
        if (comInitialized)
            CoUninitialize();
    }

    static Backend::SequenceManagement::SequenceSetting read(const std::string& xml)
    {
        return Backend::SequenceManagement::SequenceSetting(XmlDocument(xml, false).getRootElement());
    }

    static std::string write(const Backend::SequenceManagement::SequenceSetting& setting, int indent)
    {
        std::ostringstream out;
        setting.writeXml(out, indent);
        return out.str();
    }

    // Preset, flags and steps.
    static std::string describe(const Backend::SequenceManagement::SequenceSetting& setting)
    {
        // An upper-case N, V or L means the flag is on, so the default setting reads "[] NVl "
        // followed by no steps.
        return "[" + setting.getPreset() + "] " + (setting.getUseNote() ? "N" : "n") +
               (setting.getUseVelocity() ? "V" : "v") + (setting.getUseLength() ? "L" : "l") + " " +
               fields(setting.getSequence());
    }

  private:
    bool comInitialized = false;
};

// The default constructor leaves useLength off and counts as empty, while constructing from a name
// turns all three flags on; "Off" and a blank name both end up with no preset.
TEST_F(SequenceSettingTest, DefaultAndNamedSettings)
{
    EXPECT_EQ(describe(Backend::SequenceManagement::SequenceSetting()), "[] NVl ");
    EXPECT_TRUE(Backend::SequenceManagement::SequenceSetting().isEmpty());
    EXPECT_EQ(describe(Backend::SequenceManagement::SequenceSetting("Off")), "[] NVL ");
    EXPECT_EQ(describe(Backend::SequenceManagement::SequenceSetting("  ")), "[] NVL ");
}

// Missing flag attributes read as true. The Sequence child holds step text that Sequence parses,
// and its tag is matched case-sensitively, so <sequence> gives no steps. Preset names are trimmed,
// as " no such preset " shows.
TEST_F(SequenceSettingTest, ReadsTheElement)
{
    const struct
    {
        const char* xml;
        const char* expected;
    } cases[] = {
        {"<SequenceSetting/>", "[] NVL "},
        {"<SequenceSetting useNote=\"false\" useVelocity=\"no\" useLength=\"FALSE\"/>", "[] nvl "},
        {"<SequenceSetting useNote=\"False\" useVelocity=\"1\"/>", "[] NVL "},
        {"<SequenceSetting preset=\"\"><Sequence>0|7,12 V-5</Sequence></SequenceSetting>",
         "[] NVL 0:0:1920|7:0:1920,12:-5:1920"},
        // Unlike an empty text, an empty element is one step of one rest.
        {"<SequenceSetting><Sequence/></SequenceSetting>", "[] NVL 0:0:1920R"},
        {"<SequenceSetting><Other/><Sequence>1</Sequence></SequenceSetting>", "[] NVL "},
        {"<SequenceSetting><sequence>1</sequence></SequenceSetting>", "[] NVL "},
        // A preset wins over an embedded sequence, even when its file cannot be read.
        {"<SequenceSetting preset=\" no such preset \"><Sequence>1</Sequence></SequenceSetting>",
         "[no such preset] NVL "},
        // Names that would reach outside the sequence folder are not loaded.
        {"<SequenceSetting preset=\"..\\..\\Banks\\x\"/>", "[..\\..\\Banks\\x] NVL "},
        {"<SequenceSetting preset=\"..\"/>", "[..] NVL "},
        {"<SequenceSetting", "[] NVL "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(describe(read(c.xml)), c.expected);
    }
}

// A setting without a preset writes its steps as canonical text in a Sequence child, one tab
// deeper than the element; the indent argument sets the element's depth. own is
// default-constructed, so useLength stays false.
TEST_F(SequenceSettingTest, WritesTheElementAndReadsItBack)
{
    Backend::SequenceManagement::SequenceSetting own;
    own.setSequence(Backend::SequenceManagement::Sequence("0|4|7, - ,12 v-20 L960"));
    own.setUseVelocity(false);
    const std::string ownXml = write(own, 1);
    EXPECT_EQ(ownXml,
              "\t<SequenceSetting preset=\"\" useNote=\"true\" useVelocity=\"false\" useLength=\"false\">\n"
              "\t\t<Sequence>0|4|7,-,12 V-20 L960</Sequence>\n"
              "\t</SequenceSetting>\n");
    // Reading the written XML back must give the same preset, flags and steps.
    EXPECT_EQ(describe(read(ownXml)), describe(own));

    // A preset's steps stay in its file; the name is escaped.
    Backend::SequenceManagement::SequenceSetting named("a & \"b\"");
    named.setSequence(Backend::SequenceManagement::Sequence("1"));
    EXPECT_EQ(write(named, 0), "<SequenceSetting preset=\"a &amp; &quot;b&quot;\" useNote=\"true\" "
                               "useVelocity=\"true\" useLength=\"true\">\n"
                               "</SequenceSetting>\n");
}

// fromV2PresetIndex turns an old preset number and mode into a setting and reports drum and double
// timing through its reference arguments. In this table 33, 43 and 44 are drums, and 44 also maps
// to "042 - Drums 9" with double timing. Mode 0 or 3 keeps the note offset only, 1 the velocity
// offset only and 2 both; length is on in exactly the rows that name a preset.
TEST_F(SequenceSettingTest, MapsVersion2NumbersToPresetNames)
{
    const struct
    {
        int number;
        int mode;
        const char* name;
        bool drum;
        bool doubleTiming;
        const char* flags;
    } cases[] = {
        {0, 0, "001 - Oct 1 Up", false, false, "NvL"},
        {32, 2, "033 - Seq 10", false, false, "NVL"},
        {33, 1, "034 - Drums 1", true, false, "nVL"},
        {43, 3, "044 - Drums 11", true, false, "NvL"},
        {44, 0, "042 - Drums 9", true, true, "NvL"},
        {45, 0, "", false, false, "Nvl"},
        {48, 2, "", false, false, "NVl"},
        {49, 0, "050 - Note 1 of 2", false, false, "NvL"},
        {71, 0, "072 - Note 8 of 8", false, false, "NvL"},
        {72, 0, "", false, false, "Nvl"},
        {89, 1, "", false, false, "nVl"},
        {90, 0, "073 - Oct 1 Up (2)", false, false, "NvL"},
        {111, 0, "094 - m2 Down (2)", false, false, "NvL"},
        {112, 0, "", false, false, "Nvl"},
        {-1, 0, "", false, false, "Nvl"},
    };
    Backend::SequenceManagement::SequencePresetSteps presets;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.number);
        // drum starts opposite to the expected value, so a pass proves the call wrote it.
        bool drum = !c.drum;
        bool doubleTiming = false;
        const Backend::SequenceManagement::SequenceSetting setting =
            Backend::SequenceManagement::SequenceSetting::fromV2PresetIndex(c.number, c.mode, drum,
                                                                            doubleTiming, presets);
        EXPECT_EQ(setting.getPreset(), c.name);
        EXPECT_EQ(Backend::SequenceManagement::SequenceSetting::v2PresetName(c.number), c.name);
        EXPECT_EQ(drum, c.drum);
        EXPECT_EQ(doubleTiming, c.doubleTiming);
        // The three flag letters follow "[", the name and "] ", hence an offset of the name's
        // length plus 3.
        EXPECT_EQ(describe(setting).substr(setting.getPreset().size() + 3, 3), c.flags);
    }
}
}  // namespace
}  // namespace SequenceTest
