/*
 * Pins down the note-length table in base/NoteLengths.h and its helpers. It covers ticks per
 * quarter note, the 22 named lengths, how values off the table are named and rounded to an index,
 * and the scaling functions scaleValue and scaleExponential. Table rows are compared both through
 * NOTE_LENGTH_NAMES and through the lookup functions, so the array and the functions must agree.
 * Edge rows use INT_MIN and INT_MAX to show that extreme inputs still land inside the index range.
 */
#include "base/NoteLengths.h"

#include <climits>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace NoteLengthsTest
{
TEST(NoteLengthsTest, Constants)
{
    EXPECT_EQ(480, PPQ);
    EXPECT_EQ(480, DEFAULT_OSC_SPEED);
}

TEST(NoteLengthsTest, TableLookups)
{
    struct Case
    {
        int index;
        int ticks;
        const char* name;
    };
    // Indexes run from 1 to 22 while NOTE_LENGTH_NAMES is zero-based, hence index - 1 below. Ticks
    // follow a quarter of 480: a triplet is two thirds of its length (1/4 Triplet is 320) and a
    // dotted length is one and a half times it (1/4 Dotted is 720).
    const Case cases[] = {
        {1, 20, "1/64 Triplet"},  {2, 40, "1/32 Triplet"}, {3, 60, "1/32"},
        {4, 80, "1/16 Triplet"},  {5, 120, "1/16"},        {6, 160, "1/8 Triplet"},
        {7, 180, "1/16 Dotted"},  {8, 240, "1/8"},         {9, 320, "1/4 Triplet"},
        {10, 360, "1/8 Dotted"},  {11, 480, "1/4"},        {12, 640, "1/2 Triplet"},
        {13, 720, "1/4 Dotted"},  {14, 960, "1/2"},        {15, 1280, "Whole Triplet"},
        {16, 1440, "1/2 Dotted"}, {17, 1920, "Whole"},     {18, 2880, "Whole Dotted"},
        {19, 3840, "2 Whole"},    {20, 7680, "4 Whole"},   {21, 15360, "8 Whole"},
        {22, 30720, "16 Whole"},
    };
    ASSERT_EQ(static_cast<size_t>(NOTE_LENGTH_COUNT), std::size(cases));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ticks, NOTE_LENGTH_NAMES[c.index - 1].ticks);
        EXPECT_EQ(std::string(c.name), NOTE_LENGTH_NAMES[c.index - 1].name);
        EXPECT_EQ(c.name, noteLengthToString(c.ticks));
        EXPECT_EQ(c.index, noteLengthToIndex(c.ticks));
        EXPECT_EQ(c.index, noteLengthToNearestIndex(c.ticks));
        EXPECT_EQ(c.ticks, noteLengthFromIndex(c.index));
    }
}

TEST(NoteLengthsTest, ValuesOutsideTheTable)
{
    struct Case
    {
        int ticks;
        const char* text;
        int nearest;
    };
    // A value off the table is named by its decimal digits and has index 0. The nearest index is
    // the first length not shorter than the value, capped at 22. For example, 500 lies between 480
    // (index 11) and 640 (index 12) and gets 12, although 480 is closer. Anything up to 20 gets 1.
    const Case cases[] = {
        {500, "500", 12},
        {481, "481", 12},
        {0, "0", 1},
        {-5, "-5", 1},
        {19, "19", 1},
        {21, "21", 2},
        {30, "30", 2},
        {90, "90", 5},
        {15361, "15361", 22},
        {100000, "100000", 22},
        {INT_MIN, "-2147483648", 1},
        {INT_MAX, "2147483647", 22},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, noteLengthToString(c.ticks));
        EXPECT_EQ(0, noteLengthToIndex(c.ticks));
        EXPECT_EQ(c.nearest, noteLengthToNearestIndex(c.ticks));
    }
    // Any index outside 1..22 yields 480, one quarter note.
    for (int index : {0, -1, 23, INT_MIN, INT_MAX})
    {
        EXPECT_EQ(480, noteLengthFromIndex(index)) << index;
    }
}

TEST(NoteLengthsTest, ScaleValue)
{
    struct Case
    {
        const char* name;
        int inMin, inMax, value, outMin, outMax;
        int expected;
    };
    // Maps a value from inMin..inMax onto outMin..outMax, rounding to nearest. For example, 64 of
    // 0..127 onto 0..16383 is 64 * 16383 / 127 = 8256 exactly. Likewise, 1 of 0..2 onto 0..1 is
    // 0.5, rounded up to 1. Values above inMax are held at outMax, and a reversed output range
    // runs downward.
    const Case cases[] = {
        {"to 14 bits", 0, 127, 64, 0, 16383, 8256},
        {"negative to 14 bits", 0, 127, -64, 0, 16383, -8255},
        {"top", 0, 127, 127, 0, 16383, 16383},
        {"above the range", 0, 127, 128, 0, 127, 127},
        {"far above the range", 0, 127, INT_MAX, 0, 127, 127},
        {"exact negative moves toward zero", 0, 127, -10, 0, 127, -9},
        {"negative beyond the range", 0, 127, -200, 0, 127, -126},
        {"most negative int", 0, 127, INT_MIN, 0, 127, -126},
        {"reversed output", 0, 127, 0, 127, 0, 127},
        {"reversed output top", 0, 127, 127, 127, 0, 0},
        {"below inMin", 10, 20, 5, 100, 200, 100},
        {"negative below inMin keeps sign", 10, 20, -5, 100, 200, -99},
        {"rounds half up", 0, 2, 1, 0, 1, 1},
        {"rounds down", 0, 3, 1, 0, 1, 0},
        {"offset output", 0, 100, 50, -100, 100, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, scaleValue(c.inMin, c.inMax, c.value, c.outMin, c.outMax));
    }
    // Mapping 0..127 onto itself must return every value unchanged, so rounding may never shift an
    // exact result.
    for (int value = 0; value <= 127; ++value)
    {
        EXPECT_EQ(value, scaleValue(0, 127, value, 0, 127));
    }
}

TEST(NoteLengthsTest, ScaleExponential)
{
    struct Case
    {
        int value, min, max, expected;
    };
    // A control value of 127 gives min and 0 gives max, and the result rises as the value falls;
    // for example, 64 on 20..30720 gives 761. When min equals max, that value is returned whatever
    // the input.
    const Case cases[] = {
        {127, 20, 30720, 20},
        {96, 20, 30720, 119},
        {64, 20, 30720, 761},
        {32, 20, 30720, 4836},
        {0, 20, 30720, 30720},
        {0, 40, 30720, 30720},
        {126, 40, 30720, 42},
        {127, 40, 30720, 40},
        // Out-of-range control values are held at the limits.
        {200, 20, 30720, 20},
        {-5, 20, 30720, 30720},
        {50, 480, 480, 480},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.expected, scaleExponential(c.value, c.min, c.max));
    }
    // Walking the value down from 127 to 0 must never make the result smaller.
    int previous = scaleExponential(127, 20, 30720);
    for (int value = 126; value >= 0; --value)
    {
        int current = scaleExponential(value, 20, 30720);
        EXPECT_GE(current, previous) << value;
        previous = current;
    }
}
}  // namespace NoteLengthsTest
