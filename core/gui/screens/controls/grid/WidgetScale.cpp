/*
 * Maps widget values onto a 0..127 drag scale and back, turns pointer moves into new scale places,
 * gives the knob pointer's angle and end point for a scale place, and turns fader drags and wheel
 * notches into values kept within the range. An inverted range is handled by mirroring a value
 * with low + high - value on one side of the scaleValue call, so the same call serves both
 * directions.
 */
#include "gui/screens/controls/grid/WidgetScale.h"

#include "base/NoteLengths.h"

#include <algorithm>
#include <cmath>

namespace Gui::Controls::ControlCtl::WidgetScale
{
namespace
{
const double PI = 3.14159265358979323846;

int clampTo(int value, int low, int high)
{
    return std::max(low, std::min(high, value));
}
}  // namespace

int dragPosition(int value, int min, int max)
{
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    if (low == high)
        return 0;
    // Mirrors an inverted range. With min 10 and max 0, low is 0 and high is 10, so the value 10
    // becomes 0 and the value 0 becomes 10 before scaling.
    const int straight = max < min ? low + high - value : value;
    return clampTo(scaleValue(low, high, straight, 0, DRAG_STEPS), 0, DRAG_STEPS);
}

int valueAtDragPosition(int position, int min, int max)
{
    const int p = clampTo(position, 0, DRAG_STEPS);
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    if (low == high)
        return min;
    // An inverted range is scaled onto max..min and then mirrored back with min + max - result.
    const int value = max < min ? min + max - scaleValue(0, DRAG_STEPS, p, max, min)
                                : scaleValue(0, DRAG_STEPS, p, min, max);
    return clampTo(value, low, high);
}

int dragPositionAfterMove(int startPosition, int startY, int y, int sensitivity)
{
    const int divisor = std::max(1, sensitivity);
    // Moving up makes startY greater than y, so the difference is positive. Integer division
    // truncates toward zero: with sensitivity 3, a move of 5 pixels counts as 1 step.
    return clampTo(startPosition + (startY - y) / divisor, 0, DRAG_STEPS);
}

double knobAngle(int position)
{
    // Sweeps 7π/4 (315 degrees) starting from 5π/8. Position 127 gives 5π/8 + 7π/4 = 19π/8.
    return position * 7.0 * PI / 4.0 / DRAG_STEPS + 5.0 * PI / 8.0;
}

Offset knobPointer(int position)
{
    const double a = knobAngle(position);
    // The pointer's length depends on the angle band: 10.5 below 2.2 rad, 11.5 up to 5.5, 10.5 up
    // to 6.1, and 9.5 beyond. Position 0, at about 1.96 rad, gets 10.5.
    double radius = 9.5;
    if (a < 2.2)
        radius = 10.5;
    else if (a <= 5.5)
        radius = 11.5;
    else if (a <= 6.1)
        radius = 10.5;
    // The casts truncate toward zero, so the offsets come out as whole pixels.
    return Offset{static_cast<int>(std::cos(a) * radius), static_cast<int>(std::sin(a) * radius)};
}

int faderPosition(int value, int min, int max, bool vertical)
{
    const bool inverted = max < min;
    // A vertical fader or an inverted range mirrors the value, and both together cancel. For
    // example, with min 0, max 127 and a vertical fader, the value 100 gives 27.
    return vertical != inverted ? min + max - value : value;
}

int faderDragValue(int startValue, int start, int current, int span, int sensitivity, int min, int max,
                   bool vertical)
{
    const int divisor = std::max(1, sensitivity);
    const int distance = (start - current) / divisor;
    // The sweep length is span * 34 - 28, so span 2 gives 40 pixels. The max with 1 keeps the
    // divisor nonzero for a span of 0.
    const int length = std::max(1, span * CELL_SIZE - 28);
    // Worked example: a vertical fader, span 2, range 0..127, sensitivity 1, dragged up 20 pixels.
    // The distance is 20, steps is trunc(20 * -127 / 40) = -63, moved is -63, and the value rises
    // by 63 before clamping.
    const double steps = std::trunc(distance * (-static_cast<double>(DRAG_STEPS) / length));
    const double range = vertical ? max - min : min - max;
    const double moved = std::trunc(steps * range / DRAG_STEPS);
    const double value =
        std::max<double>(std::min(min, max), std::min<double>(std::max(min, max), startValue - moved));
    return static_cast<int>(value);
}

int wheelValue(int value, int notches, int min, int max)
{
    // An inverted range reverses the direction of the notches.
    const int candidate = max < min ? value - notches : value + notches;
    if (candidate < std::min(min, max) || candidate > std::max(min, max))
        return value;
    return candidate;
}

int wheelNotches(unsigned long long wParam, bool shift)
{
    // The high word of wParam is the signed wheel delta, with 120 per notch. Integer division
    // drops partial notches, so a delta of 60 gives 0.
    const int delta = static_cast<short>((wParam >> 16) & 0xFFFF);
    return delta / 120 * (shift ? 10 : 1);
}
}  // namespace Gui::Controls::ControlCtl::WidgetScale
