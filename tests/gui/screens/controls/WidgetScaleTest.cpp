/*
 * Table tests of the pure mapping functions the knob and fader widgets use: pointer angle, value
 * to position and back, drag movement, fader orientation and wheel steps. Each case is traced by
 * name, and positions run from 0 to 127.
 */
#include "gui/screens/controls/grid/WidgetScale.h"

#include <gtest/gtest.h>

namespace WidgetScaleTest
{
namespace Scale = Gui::Controls::ControlCtl::WidgetScale;

namespace
{
TEST(WidgetScaleTest, KnobPointerTurnsClockwiseFromLowerLeftToLowerRight)
{
    struct Case
    {
        const char* name;
        int position;
        double degrees;
        int dx;
        int dy;
    };
    // The sweep is 315 degrees over 127 positions from 112.5, so 64 gives 112.5 + 64 × 315 / 127 ≈
    // 271.2; angles grow clockwise on screen because y points down.
    const Case cases[] = {
        {"minimum, lower left", 0, 112.5, -4, 9},
        {"middle, straight up", 64, 271.2, 0, -11},
        {"maximum, lower right", 127, 427.5, 3, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.degrees, Scale::knobAngle(c.position) * 180.0 / 3.14159265358979, 0.1);
        const Scale::Offset pointer = Scale::knobPointer(c.position);
        EXPECT_EQ(c.dx, pointer.dx);
        EXPECT_EQ(c.dy, pointer.dy);
    }
}

TEST(WidgetScaleTest, DragPositionAndValueMapBothWaysOnEveryKindOfRange)
{
    struct Case
    {
        const char* name;
        int min;
        int max;
        int value;
        int position;
        int valueBack;
    };
    // Values scale to 0..127 and round: 8192 of 16383 is 63.5, rounded to 64, and 64 maps back to
    // 8255.9, rounded to 8256. An inverted range counts from max, so 64 gives 127 - 64 = 63, and
    // values outside the range clamp to its nearest end.
    const Case cases[] = {
        {"plain range", 0, 127, 64, 64, 64},
        {"inverted range counts from max", 127, 0, 64, 63, 64},
        {"pitch bend range", 0, 16383, 8192, 64, 8256},
        {"value below the range", 10, 100, 0, 0, 10},
        {"value above the range", 10, 100, 500, 127, 100},
        {"empty range sits at 0 and keeps its value", 50, 50, 50, 0, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.position, Scale::dragPosition(c.value, c.min, c.max));
        EXPECT_EQ(c.valueBack, Scale::valueAtDragPosition(c.position, c.min, c.max));
    }
}

TEST(WidgetScaleTest, DragsDivideTheDistanceByTheSensitivity)
{
    struct Case
    {
        const char* name;
        int sensitivity;
        int startY;
        int y;
        int position;
    };
    // From position 64 the pixel distance is divided by the sensitivity and truncated: 10 pixels
    // up at 3 is 3 steps, giving 67, while 500 pixels down at 3 is 166 steps, stopped at 0.
    const Case cases[] = {
        {"sensitivity 0 counts as 1", 0, 50, 40, 74},
        {"sensitivity 1", 1, 50, 40, 74},
        {"sensitivity 3 truncates toward zero", 3, 50, 40, 67},
        {"down lowers", 1, 50, 60, 54},
        {"kept at the top", 1, 500, 0, 127},
        {"kept at the bottom", 3, 0, 500, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.position, Scale::dragPositionAfterMove(64, c.startY, c.y, c.sensitivity));
    }
}

TEST(WidgetScaleTest, FaderPositionPutsMinAtTheLeftAndAtTheBottom)
{
    struct Case
    {
        const char* name;
        int min;
        int max;
        bool vertical;
        int value;
        int position;
    };
    // A vertical fader counts from the top, so 100 of 0..127 sits at 27, and with the range
    // 20..40, 25 sits at 60 - 25 = 35; the second check relies on the mapping being its own
    // inverse.
    const Case cases[] = {
        {"horizontal", 0, 127, false, 100, 100},
        {"horizontal inverted", 127, 0, false, 100, 27},
        {"vertical", 0, 127, true, 100, 27},
        {"vertical inverted", 127, 0, true, 100, 100},
        {"vertical with an offset range", 20, 40, true, 25, 35},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int position = Scale::faderPosition(c.value, c.min, c.max, c.vertical);
        EXPECT_EQ(c.position, position);
        EXPECT_EQ(c.value, Scale::faderPosition(position, c.min, c.max, c.vertical));
    }
}

TEST(WidgetScaleTest, FaderDragSweepsTheRangeOverItsLengthAndStopsAtItsEnds)
{
    struct Case
    {
        const char* name;
        int start;
        int current;
        int span;
        int sensitivity;
        int min;
        int max;
        bool vertical;
        int value;
    };
    // Two cells: a length of 40 pixels covers the range.
    const Case cases[] = {
        {"right raises a horizontal fader", 100, 120, 2, 1, 0, 127, false, 127},
        {"half the length is half the range", 100, 120, 2, 2, 0, 127, false, 95},
        {"sensitivity 0 counts as 1", 100, 110, 2, 0, 0, 127, false, 95},
        {"up raises a vertical fader", 100, 90, 2, 1, 0, 127, true, 95},
        {"far left stops at min 20", 100, -900, 2, 1, 20, 127, false, 20},
        {"an empty range keeps its value", 100, 40, 3, 1, 64, 64, false, 64},
        {"inverted range moves toward max", 100, 110, 2, 1, 127, 0, false, 33},
    };
    // From 64, 20 pixels right at sensitivity 1 add 20 × 127 / 40 = 63.5, clamped at 127; at
    // sensitivity 2 it is 10 pixels, 31.75, truncated to 31, giving 95. The inverted range
    // subtracts instead: 64 - 31 = 33.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty range starts at its only value.
        const int startValue = c.min == c.max ? c.min : 64;
        EXPECT_EQ(c.value, Scale::faderDragValue(startValue, c.start, c.current, c.span, c.sensitivity, c.min,
                                                 c.max, c.vertical));
    }
}

TEST(WidgetScaleTest, WheelStepsAreIgnoredPastTheRangeEdges)
{
    struct Case
    {
        const char* name;
        int value;
        int notches;
        int min;
        int max;
        int result;
    };
    // A step that would leave the range is dropped whole rather than clamped: 125 + 10 stays 125,
    // while 117 + 10 reaches 127 exactly.
    const Case cases[] = {
        {"one up", 64, 1, 0, 127, 65},
        {"ten with shift past max is ignored", 125, 10, 0, 127, 125},
        {"up to max exactly", 117, 10, 0, 127, 127},
        {"down past min is ignored", 0, -1, 0, 127, 0},
        {"inverted range steps the other way", 64, 1, 127, 0, 63},
        {"empty range", 5, 1, 5, 5, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, Scale::wheelValue(c.value, c.notches, c.min, c.max));
    }
    // The notch count comes from the signed high word of wParam in units of 120: 0xFF88 is -120,
    // one notch down, and the true flag makes it ten.
    EXPECT_EQ(1, Scale::wheelNotches(static_cast<unsigned long long>(120) << 16, false));
    EXPECT_EQ(-10, Scale::wheelNotches(static_cast<unsigned long long>(0xFF88) << 16, true));
}
}  // namespace
}  // namespace WidgetScaleTest
