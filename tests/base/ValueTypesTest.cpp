/*
 * Checks small value types that are read from and written as XML text. Each type is built from a
 * string. The tests compare the value read, the text toXmlString writes, and that reading that
 * text again gives an equal value. checkKeywordCases holds this pattern for the types that map a
 * few keywords to an int and fall back to a default for any other text. Table-driven cases use
 * SCOPED_TRACE to name the input that failed.
 */
#include "base/Cell.h"
#include "base/Note.h"
#include "base/NoteToggle.h"
#include "base/OnOffToggle.h"
#include "base/OscillatorType.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/SelectType.h"
#include "base/TimeIntervalType.h"

#include <gtest/gtest.h>
#include <map>
#include <unordered_set>
#include <vector>

namespace ValueTypesTest
{
namespace
{
// A text, the int the type reads from it, and the text it writes back.
struct KeywordCase
{
    // Given to the type's string constructor.
    const char* text;
    // What the getter must return; unknown text maps to the type's fallback.
    int value;
    // Always the canonical keyword, even when the input had spaces or was unknown.
    const char* written;
};

// T needs a string constructor and toXmlString. Getter reads the int under test, because each type
// names its getter differently. The third check catches a fallback whose text would read back as
// something else.
template <typename T, typename Getter>
void checkKeywordCases(const std::vector<KeywordCase>& cases, Getter get)
{
    for (const KeywordCase& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const T item(std::string(c.text));
        EXPECT_EQ(get(item), c.value);
        EXPECT_EQ(item.toXmlString(), c.written);
        // Written text always reads back to the same value.
        EXPECT_EQ(get(T(item.toXmlString())), get(item));
    }
}

// -1 in both coordinates marks no cell.
TEST(CellTest, DefaultIsNoCell)
{
    const Cell cell;
    EXPECT_EQ(cell.x, -1);
    EXPECT_EQ(cell.y, -1);
    EXPECT_TRUE(cell.isNone());
    EXPECT_EQ(cell.toXmlString(), "-1,-1");
    EXPECT_FALSE(Cell(0, 0).isNone());
}

// Leading whitespace before each number is skipped and anything after a number up to the comma is
// ignored. A third field is dropped. A coordinate that is missing, not a number, or outside int
// range reads as -1 without touching the other: "2,b" gives 2 and -1, and "99999999999,3" gives -1
// and 3.
TEST(CellTest, ReadsCellText)
{
    struct Case
    {
        const char* text;
        int x;
        int y;
    };
    const Case cases[] = {
        {"3,5", 3, 5},     {"  3 ,  5  ", 3, 5},
        {"3,5,9", 3, 5},   {"3,5,", 3, 5},
        {"7", 7, -1},      {"7,", 7, -1},
        {"7,   ", 7, -1},  {",4", -1, 4},
        {"", -1, -1},      {"a,b", -1, -1},
        {"2,b", 2, -1},    {"-1,-1", -1, -1},
        {"12x,4y", 12, 4}, {"99999999999,3", -1, 3},
        {"\t3,\t5", 3, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const Cell cell(std::string(c.text));
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.y, c.y);
    }
}

TEST(CellTest, WritesColumnCommaRow)
{
    EXPECT_EQ(Cell(3, 5).toXmlString(), "3,5");
    EXPECT_EQ(Cell(15, 0).toString(), "15,0");
    EXPECT_EQ(Cell(Cell(4, 11).toString()), Cell(4, 11));
}

// Column in the upper 16 bits, row in the lower 16: Cell(3,5) gives 3*65536+5 = 0x30005. The
// no-cell key is -1.
TEST(CellTest, KeyPacksColumnHighAndRowLow)
{
    EXPECT_EQ(Cell(0, 0).getKey(), 0);
    EXPECT_EQ(Cell(1, 0).getKey(), 0x10000);
    EXPECT_EQ(Cell(3, 5).getKey(), 0x30005);
    EXPECT_EQ(Cell(15, 15).getKey(), 0xF000F);
    EXPECT_EQ(Cell().getKey(), -1);
}

TEST(CellTest, FromKeyInvertsGetKey)
{
    // The row is the low 16 bits read as signed, so the no-cell key -1 gives back (-1, -1), and a cell
    // with a row of -1 (a single number read as a cell) keeps its column instead of collapsing into no cell.
    const Cell cells[] = {Cell(0, 0),  Cell(3, 5),  Cell(15, 15), Cell(),         Cell(7, -1),
                          Cell(-1, 4), Cell(0, -1), Cell(-5, -7), Cell(32767, 3), Cell(-32768, 32767)};
    // Covers negative columns and the signed 16-bit extremes 32767 and -32768, which must all come
    // back unchanged.
    for (const Cell& cell : cells)
    {
        SCOPED_TRACE(cell.toString());
        const Cell back = Cell::fromKey(cell.getKey());
        EXPECT_EQ(back.x, cell.x);
        EXPECT_EQ(back.y, cell.y);
    }
    EXPECT_TRUE(Cell::fromKey(-1).isNone());
}

TEST(CellTest, EqualityOrderAndHashFollowTheKey)
{
    EXPECT_EQ(Cell(2, 3), Cell("2,3"));
    EXPECT_NE(Cell(2, 3), Cell(3, 2));
    // A negative row must not hide the column.
    EXPECT_NE(Cell(7, -1), Cell());
    EXPECT_NE(Cell(0, -1), Cell(1, -1));

    // Ordered column first, then row; no cell comes before every real cell.
    std::map<Cell, int> ordered{{Cell(1, 0), 3}, {Cell(0, 15), 2}, {Cell(0, 1), 1}, {Cell(), 0}};
    // Each map value is its expected position, so in-order iteration must count 0 to 3: no cell
    // (key -1), then (0,1), (0,15) and (1,0), whose keys are 1, 15 and 65536.
    int expected = 0;
    for (const auto& entry : ordered)
        EXPECT_EQ(entry.second, expected++);

    // The duplicate Cell(1,2) must collapse, which needs the hash and equality to agree.
    std::unordered_set<Cell> set{Cell(1, 2), Cell(1, 2), Cell(2, 1)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(Cell("1,2")), 1u);
}

// As in MIDI numbering, 0 is C-1, 60 is C4 and 127 is G9; any number from 128 up means no note and
// writes empty text.
TEST(NoteTest, TextForm)
{
    struct Case
    {
        const char* name;
        unsigned char number;
        const char* text;
    };
    const Case cases[] = {
        {"middle C", 60, "C4"},   {"lowest", 0, "C-1"},     {"highest", 127, "G9"},   {"sharp", 61, "C#4"},
        {"no note 128", 128, ""}, {"no note 200", 200, ""}, {"no note 255", 255, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Note note(c.number);
        EXPECT_EQ(note.toXmlString(), c.text);
        EXPECT_EQ(note.toString(), c.text);
        EXPECT_EQ(note.isNote(), c.number < 128);
    }
}

TEST(NoteTest, ReadsNumbersAndNames)
{
    EXPECT_EQ(Note(std::string("C4")).getNumber(), 60);
    EXPECT_EQ(Note(std::string("60")).getNumber(), 60);
    EXPECT_EQ(Note(std::string("")).getNumber(), Note::NONE);
    EXPECT_FALSE(Note(std::string("")).isNote());
    EXPECT_EQ(Note(std::string("")).toXmlString(), "");
    // Every one of the 128 names must read back to its own number.
    for (int n = 0; n < 128; ++n)
    {
        const Note note(static_cast<unsigned char>(n));
        EXPECT_EQ(Note(note.toXmlString()), note) << n;
    }
}

// Only the three exact lowercase keywords are read. Other case, surrounding spaces, empty text and
// unknown words give TOGGLE, which is also the default.
TEST(OnOffToggleTest, KeywordsAreExact)
{
    EXPECT_EQ(OnOffToggle().getMode(), OnOffToggle::TOGGLE);
    checkKeywordCases<OnOffToggle>(
        {
            {"on", OnOffToggle::ON, "on"},
            {"off", OnOffToggle::OFF, "off"},
            {"toggle", OnOffToggle::TOGGLE, "toggle"},
            {"On", OnOffToggle::TOGGLE, "toggle"},
            {" on", OnOffToggle::TOGGLE, "toggle"},
            {"off ", OnOffToggle::TOGGLE, "toggle"},
            {"", OnOffToggle::TOGGLE, "toggle"},
            {"maybe", OnOffToggle::TOGGLE, "toggle"},
        },
        [](const OnOffToggle& t) { return t.getMode(); });
    // An int with no keyword writes as toggle.
    EXPECT_EQ(OnOffToggle(7).toXmlString(), "toggle");
}

// Spaces around the text are trimmed before the exact comparison, but a leading tab is not, so
// that case reads as off.
TEST(NoteToggleTest, TrimsThenComparesExactly)
{
    EXPECT_EQ(NoteToggle().getMode(), NoteToggle::OFF);
    checkKeywordCases<NoteToggle>(
        {
            {"type1", NoteToggle::TYPE1, "type1"},
            {"type2", NoteToggle::TYPE2, "type2"},
            {"  type2  ", NoteToggle::TYPE2, "type2"},
            {"off", NoteToggle::OFF, "off"},
            {"Type1", NoteToggle::OFF, "off"},
            {"\ttype1", NoteToggle::OFF, "off"},
            {"type3", NoteToggle::OFF, "off"},
            {"", NoteToggle::OFF, "off"},
        },
        [](const NoteToggle& t) { return t.getMode(); });
    EXPECT_EQ(NoteToggle(-1).toXmlString(), "off");
}

// The four exact keywords give their kind with index 0. Any other text is read as a whole number,
// spaces allowed, and becomes BY_INDEX. Text that is not a number or is beyond int range gives
// index 0, written "0".
TEST(SelectTypeTest, KeywordsOrIndex)
{
    struct Case
    {
        const char* text;
        int kind;
        int index;
        const char* written;
    };
    const Case cases[] = {
        {"up", SelectType::UP, 0, "up"},
        {"down", SelectType::DOWN, 0, "down"},
        {"selected", SelectType::SELECTED, 0, "selected"},
        {"all", SelectType::ALL, 0, "all"},
        {"5", SelectType::BY_INDEX, 5, "5"},
        {" 12 ", SelectType::BY_INDEX, 12, "12"},
        {"-3", SelectType::BY_INDEX, -3, "-3"},
        {"Up", SelectType::BY_INDEX, 0, "0"},
        {" all", SelectType::BY_INDEX, 0, "0"},
        {"", SelectType::BY_INDEX, 0, "0"},
        {"99999999999", SelectType::BY_INDEX, 0, "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const SelectType select{std::string(c.text)};
        EXPECT_EQ(select.getKind(), c.kind);
        EXPECT_EQ(select.getIndex(), c.index);
        EXPECT_EQ(select.toXmlString(), c.written);
        EXPECT_EQ(SelectType(select.toXmlString()), select);
    }
    EXPECT_EQ(SelectType(), SelectType(SelectType::UP, 0));
    // Kind 9 has no keyword, so its index is written.
    EXPECT_EQ(SelectType(9, 4).toXmlString(), "4");
}

// The index is compared even for keyword kinds, so ALL with 1 differs from ALL with 0.
TEST(SelectTypeTest, EqualityComparesKindAndIndex)
{
    EXPECT_EQ(SelectType(SelectType::BY_INDEX, 2), SelectType(std::string("2")));
    EXPECT_NE(SelectType(SelectType::BY_INDEX, 2), SelectType(SelectType::BY_INDEX, 3));
    EXPECT_NE(SelectType(SelectType::BY_INDEX, 0), SelectType(SelectType::UP, 0));
    EXPECT_NE(SelectType(SelectType::ALL, 1), SelectType(SelectType::ALL, 0));
}

// Empty text or a leading sign means relative; an unsigned number or a leading "=" means fixed.
// Relative zero writes as empty text. Unreadable digits leave 0 in whichever kind was chosen:
// "abc" is fixed 0 and "-x" relative 0.
TEST(RelativeFixedValueTest, ReadsAndWrites)
{
    struct Case
    {
        const char* text;
        bool relative;
        int value;
        const char* written;
    };
    const Case cases[] = {
        {"", true, 0, ""},
        {"   ", true, 0, ""},
        {"+0", true, 0, ""},
        {"-0", true, 0, ""},
        {"+12", true, 12, "+12"},
        {"-3", true, -3, "-3"},
        {" -3 ", true, -3, "-3"},
        {" 7 ", false, 7, "7"},
        {"0", false, 0, "0"},
        {"+", true, 0, ""},
        {"-x", true, 0, ""},
        {"abc", false, 0, "0"},
        {"+99999999999", true, 0, ""},
        // Fixed carries the mark when it is negative; the mark before any number reads fixed.
        {"=-1920", false, -1920, "=-1920"},
        {" = -5 ", false, -5, "=-5"},
        {"=7", false, 7, "7"},
        {"=+7", false, 7, "7"},
        {"=", false, 0, "0"},
        {"=x", false, 0, "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const RelativeFixedValue v{std::string(c.text)};
        EXPECT_EQ(v.isRelative(), c.relative);
        EXPECT_EQ(v.getValue(), c.value);
        EXPECT_EQ(v.toXmlString(), c.written);
        EXPECT_EQ(v.toString(), c.written);
        // The written form must keep both kind and number for this to hold.
        EXPECT_EQ(RelativeFixedValue(v.toString()), v);
    }
}

// Without "=", "-1920" would read as relative, so a negative fixed value needs the mark.
TEST(RelativeFixedValueTest, FixedAndRelativeNegativeValuesKeepTheirKindThroughTheirText)
{
    for (const RelativeFixedValue& v : {RelativeFixedValue(false, -1920), RelativeFixedValue(true, -1920),
                                        RelativeFixedValue(false, -1), RelativeFixedValue(true, -1)})
    {
        SCOPED_TRACE(v.toString());
        EXPECT_EQ(RelativeFixedValue(v.toString()), v);
    }
    EXPECT_EQ(RelativeFixedValue(false, -1920).toString(), "=-1920");
    EXPECT_EQ(RelativeFixedValue(true, -1920).toString(), "-1920");
}

// Unlike empty text, which reads as relative 0.
TEST(RelativeFixedValueTest, DefaultIsFixedZero)
{
    const RelativeFixedValue v;
    EXPECT_FALSE(v.isRelative());
    EXPECT_EQ(v.getValue(), 0);
    EXPECT_EQ(v.toXmlString(), "0");
}

// Only exact lowercase "ppq" gives TICKS; any other text, and the default, is NOTE_INTERVAL.
TEST(TimeIntervalTypeTest, OnlyPpqMeansTicks)
{
    EXPECT_EQ(TimeIntervalType().getType(), TimeIntervalType::NOTE_INTERVAL);
    checkKeywordCases<TimeIntervalType>(
        {
            {"ppq", TimeIntervalType::TICKS, "ppq"},
            {"noteInterval", TimeIntervalType::NOTE_INTERVAL, "noteInterval"},
            {"PPQ", TimeIntervalType::NOTE_INTERVAL, "noteInterval"},
            {" ppq", TimeIntervalType::NOTE_INTERVAL, "noteInterval"},
            {"", TimeIntervalType::NOTE_INTERVAL, "noteInterval"},
        },
        [](const TimeIntervalType& t) { return t.getType(); });
    EXPECT_EQ(TimeIntervalType(5).toXmlString(), "noteInterval");
}

// The five keywords are exact and lowercase; anything else, "sine" included, is NONE, which writes
// "?" and reads back as NONE.
TEST(OscillatorTypeTest, FiveWaveformsElseNone)
{
    EXPECT_EQ(OscillatorType().getType(), OscillatorType::NONE);
    checkKeywordCases<OscillatorType>(
        {
            {"sin", OscillatorType::SINE, "sin"},
            {"tri", OscillatorType::TRIANGLE, "tri"},
            {"saw", OscillatorType::SAWTOOTH, "saw"},
            {"pulse", OscillatorType::PULSE, "pulse"},
            {"random", OscillatorType::RANDOM, "random"},
            {"Sin", OscillatorType::NONE, "?"},
            {"sine", OscillatorType::NONE, "?"},
            {"?", OscillatorType::NONE, "?"},
            {"", OscillatorType::NONE, "?"},
        },
        [](const OscillatorType& t) { return t.getType(); });
    // Ints outside the known types, above or below, write "?".
    EXPECT_EQ(OscillatorType(5).toXmlString(), "?");
    EXPECT_EQ(OscillatorType(-2).toXmlString(), "?");
}

// The six keywords give their kind with cell (0,0). Other text becomes ONE_CELL read by Cell's
// rules, so "Up" and empty text give no cell, written "-1,-1", and "5" gives column 5 with row -1.
TEST(SelectControlTypeTest, KeywordsOrCell)
{
    struct Case
    {
        const char* text;
        int kind;
        Cell cell;
        const char* written;
    };
    const Case cases[] = {
        {"up", SelectControlType::UP, Cell(0, 0), "up"},
        {"down", SelectControlType::DOWN, Cell(0, 0), "down"},
        {"left", SelectControlType::LEFT, Cell(0, 0), "left"},
        {"right", SelectControlType::RIGHT, Cell(0, 0), "right"},
        {"selected", SelectControlType::SELECTED, Cell(0, 0), "selected"},
        {"all", SelectControlType::ALL, Cell(0, 0), "all"},
        {"3,4", SelectControlType::ONE_CELL, Cell(3, 4), "3,4"},
        {" 3 , 4 ", SelectControlType::ONE_CELL, Cell(3, 4), "3,4"},
        {"Up", SelectControlType::ONE_CELL, Cell(), "-1,-1"},
        {"", SelectControlType::ONE_CELL, Cell(), "-1,-1"},
        {"5", SelectControlType::ONE_CELL, Cell(5, -1), "5,-1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const SelectControlType select{std::string(c.text)};
        EXPECT_EQ(select.getKind(), c.kind);
        EXPECT_EQ(select.getCell().x, c.cell.x);
        EXPECT_EQ(select.getCell().y, c.cell.y);
        EXPECT_EQ(select.toXmlString(), c.written);
        EXPECT_EQ(SelectControlType(select.toXmlString()), select);
    }
}

// The default kind is RIGHT, not ONE_CELL.
TEST(SelectControlTypeTest, DefaultAndUnknownKind)
{
    const SelectControlType select;
    EXPECT_EQ(select.getKind(), SelectControlType::RIGHT);
    EXPECT_EQ(select.getCell(), Cell(0, 0));
    EXPECT_EQ(select.toXmlString(), "right");
    // A kind without a keyword writes its cell.
    EXPECT_EQ(SelectControlType(9, Cell(2, 7)).toXmlString(), "2,7");
    EXPECT_EQ(SelectControlType(SelectControlType::ONE_CELL, Cell(1, 1)).toXmlString(), "1,1");
}
}  // namespace
}  // namespace ValueTypesTest
