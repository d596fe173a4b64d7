/*
 * Checks how a MidiTranslationValue reads its text into a mode and a RelativeFixedValue number,
 * writes that text back, evaluates against the data bytes of a controller change, and turns a mode
 * into a SelectType. Each test walks a table of cases, and SCOPED_TRACE names the case that fails.
 * The tables number the modes 0 to 8 as up, down, selected, all, D1, D2, D1 with offset, D2 with
 * offset and a specific number.
 */
#include "midiinput/model/MidiTranslationValue.h"

#include <climits>
#include <gtest/gtest.h>

namespace MidiTranslationValueTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
// Builds a controller change from two data bytes. Both are narrowed to char, so only values that
// fit a char reach the message unchanged.
MidiMessage message(int d1, int d2)
{
    return MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(d1), static_cast<char>(d2), 0);
}

struct ValueTextCase
{
    const char* text;
    int mode;
    bool relative;
    int number;
    const char* written;
};

// Keywords match case-sensitively, so "Up" falls to a specific 0. An unreadable offset, as in "D2
// x", becomes +0. Spaces around and between the parts are skipped. A leading sign makes the number
// relative. Text after a number is dropped. Offsets are written with a sign even when they are 0.
const ValueTextCase VALUE_TEXT_CASES[] = {
    {"up", 0, false, 0, "up"},
    {"down", 1, false, 0, "down"},
    {"selected", 2, false, 0, "selected"},
    {"all", 3, false, 0, "all"},
    {"D1", 4, false, 0, "D1"},
    {"D2", 5, false, 0, "D2"},
    {"D1 +5", 6, false, 5, "D1 +5"},
    {"D1 0", 6, false, 0, "D1 +0"},
    {"D2 -3", 7, false, -3, "D2 -3"},
    {"D2 x", 7, false, 0, "D2 +0"},
    {" D1   12 ", 6, false, 12, "D1 +12"},
    {"64", 8, false, 64, "64"},
    {"+3", 8, true, 3, "+3"},
    {"-3", 8, true, -3, "-3"},
    {"", 8, true, 0, ""},
    {"Up", 8, false, 0, "0"},
    {"64 extra", 8, false, 64, "64"},
};

TEST(MidiTranslationValueTest, TextIsReadAndWrittenBack)
{
    for (const ValueTextCase& c : VALUE_TEXT_CASES)
    {
        // The quotes make leading spaces and the empty text visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const Backend::MidiInput::TranslationManagement::MidiTranslationValue value{std::string(c.text)};
        EXPECT_EQ(c.mode, value.getMode());
        EXPECT_EQ(RelativeFixedValue(c.relative, c.number), value.getNumber());
        EXPECT_EQ(c.written, value.toXmlString());
        // Reading the written text must give an equal value, so toXmlString always yields text the
        // parser accepts unchanged.
        EXPECT_EQ(value,
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue(value.toXmlString()));
    }
}

TEST(MidiTranslationValueTest, DefaultIsDataByte2)
{
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue value;
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2, value.getMode());
    EXPECT_EQ("D2", value.toXmlString());
    // With no text the value uses data byte 2, and evaluating gives it back as a fixed number.
    EXPECT_EQ(RelativeFixedValue(false, 99), value.evaluate(message(1, 99)));
}

struct EvaluateCase
{
    const char* text;
    int d1;
    int d2;
    bool relative;
    int result;
};

// Offsets are not clamped; the stored number keeps its relative flag; directions have no number.
const EvaluateCase EVALUATE_CASES[] = {
    {"D1", 60, 100, false, 60},     {"D2", 60, 100, false, 100},
    {"D1 +10", 120, 0, false, 130}, {"D2 -200", 0, 100, false, -100},
    {"D1 +12", 60, 0, false, 72},   {"64", 1, 2, false, 64},
    {"+3", 1, 2, true, 3},          {"all", 1, 2, false, 0},
    {"up", 1, 2, false, 0},         {"down", 1, 2, false, 0},
    {"selected", 1, 2, false, 0},
};

TEST(MidiTranslationValueTest, EvaluatesAgainstTheMessage)
{
    for (const EvaluateCase& c : EVALUATE_CASES)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RelativeFixedValue(c.relative, c.result),
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string(c.text))
                      .evaluate(message(c.d1, c.d2)));
    }
}

// Built from a mode number and a number directly. D1 plus 5 on INT_MAX and D2 minus 5 on INT_MIN
// stay at the ends of int instead of wrapping. The unknown mode 42 evaluates to a fixed 0, even
// though the stored number is relative.
TEST(MidiTranslationValueTest, OffsetsAtTheEndsOfIntDoNotOverflow)
{
    EXPECT_EQ(INT_MAX, Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                           6, RelativeFixedValue(false, INT_MAX))
                           .evaluate(message(5, 0))
                           .getValue());
    EXPECT_EQ(INT_MIN, Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                           7, RelativeFixedValue(false, INT_MIN))
                           .evaluate(message(0, -5))
                           .getValue());
    EXPECT_EQ(RelativeFixedValue(false, 0),
              Backend::MidiInput::TranslationManagement::MidiTranslationValue(42, RelativeFixedValue(true, 5))
                  .evaluate(message(1, 2)));
}

struct SelectCase
{
    int mode;
    SelectType expected;
};

TEST(MidiTranslationValueTest, GivesTheSelectionOfASelectionTranslation)
{
    // Data byte 1 is 9 and data byte 2 is 7. Mode 6 adds the stored 2 to 9, giving 11. Mode 7 adds
    // it to 7, giving 9. Mode 8 gives the 2 itself. The unknown mode 99 falls back to UP.
    const PelMidiMessage incoming(MidiMessage::PROGRAM_CHANGE, 9, 7, 0, PelMidiMessage::DEFAULT_OUTPUT,
                                  PelMidiMessage::DEFAULT_ZONE, 0, -1);
    const SelectCase cases[] = {
        {0, SelectType(SelectType::UP)},           {1, SelectType(SelectType::DOWN)},
        {2, SelectType(SelectType::SELECTED)},     {3, SelectType(SelectType::ALL)},
        {4, SelectType(SelectType::BY_INDEX, 9)},  {5, SelectType(SelectType::BY_INDEX, 7)},
        {6, SelectType(SelectType::BY_INDEX, 11)}, {7, SelectType(SelectType::BY_INDEX, 9)},
        {8, SelectType(SelectType::BY_INDEX, 2)},  {99, SelectType(SelectType::UP)},
    };
    for (const SelectCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        // The relative flag of the stored number is dropped for a selection by index.
        EXPECT_EQ(c.expected, Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                                  c.mode, RelativeFixedValue(true, 2))
                                  .toSelectType(incoming));
    }
}
}  // namespace
}  // namespace MidiTranslationValueTest
