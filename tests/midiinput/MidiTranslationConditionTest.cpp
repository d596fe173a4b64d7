/*
 * Checks the per-translation condition: a text such as "D2 ge 64" names a data byte, a comparison
 * and a number, and holds() tests that byte of a message. TEXT_CASES pins how text is read into
 * the which, op and value fields and written back, and HOLDS_CASES pins each comparison at its
 * boundary. Text written by toXmlString must read back to the same text.
 */
#include "midiinput/model/MidiTranslationCondition.h"

#include <gtest/gtest.h>

namespace MidiTranslationConditionTest
{
using Backend::MidiEngine::MidiMessage;

namespace
{
// Data bytes pass through char, so 200 arrives as a byte above 127.
MidiMessage noteOn(int d1, int d2)
{
    return MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(d1), static_cast<char>(d2), 0);
}

struct TextCase
{
    const char* text;
    // 0 for off, 1 for data byte 1, 2 for data byte 2, as the cases read them.
    int which;
    // Index of the comparison as the cases read them: lt 0, gt 1, le 2, ge 3, eq 4, ne 5.
    int op;
    int value;
    // Off drops comparison and number; other conditions are written as source, comparison, number.
    const char* written;
};

// Unknown words compare with eq; a missing or malformed number is 0; runs of blanks separate too.
const TextCase TEXT_CASES[] = {
    {"Off", 0, 4, 0, "Off"},
    {"", 0, 4, 0, "Off"},
    {"D2 ge 64", 2, 3, 64, "D2 ge 64"},
    {"D1 lt 10", 1, 0, 10, "D1 lt 10"},
    {"D1 gt -5", 1, 1, -5, "D1 gt -5"},
    {"D2 le 7", 2, 2, 7, "D2 le 7"},
    {"D2 ne 0", 2, 5, 0, "D2 ne 0"},
    {"D1 eq 3", 1, 4, 3, "D1 eq 3"},
    {"D1 between 3", 1, 4, 3, "D1 eq 3"},
    {"D1", 1, 4, 0, "D1 eq 0"},
    {"  D2   gt  12 ", 2, 1, 12, "D2 gt 12"},
    {"D2 gt x", 2, 1, 0, "D2 gt 0"},
    {"d1 lt 5", 0, 0, 5, "Off"},
};

TEST(MidiTranslationConditionTest, TextIsReadAndWrittenBack)
{
    for (const TextCase& c : TEXT_CASES)
    {
        SCOPED_TRACE(c.text);
        const Backend::MidiInput::TranslationManagement::MidiTranslationCondition condition{
            std::string(c.text)};
        EXPECT_EQ(c.which, condition.getWhich());
        EXPECT_EQ(c.op, condition.getOp());
        EXPECT_EQ(c.value, condition.getValue());
        EXPECT_EQ(c.written, condition.toXmlString());
        // Reading the written text and writing it again changes nothing.
        EXPECT_EQ(condition.toXmlString(),
                  Backend::MidiInput::TranslationManagement::MidiTranslationCondition(condition.toXmlString())
                      .toXmlString());
    }
}

TEST(MidiTranslationConditionTest, DefaultIsOffAndHoldsForEveryMessage)
{
    const Backend::MidiInput::TranslationManagement::MidiTranslationCondition condition;
    // The default is built with GT while "Off" read from text gives op 4; both are written as Off.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(
                  0, Backend::MidiInput::TranslationManagement::MidiTranslationCondition::GT, 0),
              condition);
    EXPECT_EQ("Off", condition.toXmlString());
    EXPECT_TRUE(condition.holds(noteOn(0, 0)));
    // With the source off any message passes, even an empty one.
    EXPECT_TRUE(condition.holds(MidiMessage()));
}

struct HoldsCase
{
    const char* condition;
    int d1;
    int d2;
    bool holds;
};

// Each pair sits on both sides of a boundary; the eq and ge pairs also put the tested value in the
// other byte, so only the named byte may count.
const HoldsCase HOLDS_CASES[] = {
    {"D1 lt 10", 9, 0, true},  {"D1 lt 10", 10, 0, false},
    {"D1 gt 10", 11, 0, true}, {"D1 gt 10", 10, 0, false},
    {"D1 le 10", 10, 0, true}, {"D1 le 10", 11, 0, false},
    {"D1 ge 10", 10, 0, true}, {"D1 ge 10", 9, 0, false},
    {"D1 eq 10", 10, 0, true}, {"D1 eq 10", 10 + 1, 10, false},
    {"D2 ne 0", 0, 1, true},   {"D2 ne 0", 5, 127, true},
    {"D2 ne 0", 5, 0, false},  {"D2 ge 64", 127, 63, false},
    {"D2 ge 64", 0, 64, true}, {"Off", 1, 2, true},
};

TEST(MidiTranslationConditionTest, TestsTheChosenDataByte)
{
    for (const HoldsCase& c : HOLDS_CASES)
    {
        SCOPED_TRACE(std::string(c.condition) + " d1=" + std::to_string(c.d1) +
                     " d2=" + std::to_string(c.d2));
        EXPECT_EQ(c.holds, Backend::MidiInput::TranslationManagement::MidiTranslationCondition(
                               std::string(c.condition))
                               .holds(noteOn(c.d1, c.d2)));
    }
}

TEST(MidiTranslationConditionTest, UnknownComparisonOrSourceInTheModel)
{
    // A comparison past ne never holds; any non-zero source other than 1 tests data byte 2.
    EXPECT_FALSE(
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(1, 7, 0).holds(noteOn(0, 0)));
    // Op -1 lies outside the comparisons as well and never holds.
    EXPECT_FALSE(
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(1, -1, 0).holds(noteOn(0, 0)));
    // Source 3 tests data byte 2, here 9 eq 9.
    EXPECT_TRUE(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(
                    3, Backend::MidiInput::TranslationManagement::MidiTranslationCondition::EQ, 9)
                    .holds(noteOn(1, 9)));
    // An unknown comparison is written as eq.
    EXPECT_EQ("D1 eq 4",
              Backend::MidiInput::TranslationManagement::MidiTranslationCondition(1, 7, 4).toXmlString());
}

// The char cast in noteOn is what turns 200 into that byte above 127.
TEST(MidiTranslationConditionTest, DataBytesCompareAsSignedBytes)
{
    // A byte above 127 (never valid MIDI data) is negative, so it is below every data value.
    EXPECT_TRUE(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string("D1 lt 0"))
                    .holds(noteOn(200, 0)));
}
}  // namespace
}  // namespace MidiTranslationConditionTest
