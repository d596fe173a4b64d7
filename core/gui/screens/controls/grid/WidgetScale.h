#pragma once

namespace Gui::Controls::ControlCtl
{
// The arithmetic of the widgets' drags, wheels and knob pointer. A range may be inverted (max < min) or empty
// (min == max); nothing here divides by zero.
namespace WidgetScale
{
constexpr int DRAG_STEPS = 127;
constexpr int CELL_SIZE = 34;

struct Offset
{
    int dx;
    int dy;
};

// The value's place on the 0..127 drag scale (an inverted range counts from max); 0 for an empty range.
int dragPosition(int value, int min, int max);
// The value at a place of the drag scale (clamped into 0..127).
int valueAtDragPosition(int position, int min, int max);
// The drag scale place after the pointer went from startY to y: up raises it; the distance is divided by
// the mouse sensitivity (below 1 counts as 1) and the result kept within 0..127.
int dragPositionAfterMove(int startPosition, int startY, int y, int sensitivity);

// The knob pointer's angle in radians (y down): 112.5 degrees at 0, clockwise over the top to 382.5 at 127.
double knobAngle(int position);
// The end of the knob pointer relative to the knob's centre.
Offset knobPointer(int position);

// The trackbar position of a value and back (the same mapping): min at the left of a horizontal fader and
// at the bottom of a vertical one, whichever way the range runs.
int faderPosition(int value, int min, int max, bool vertical);
// The value after a drag lock moved the pointer from start to current (x for a horizontal fader, y for a
// vertical one) over a fader of span cells: a sweep of span * 34 - 28 pixels (times the sensitivity) covers
// the range; right or up moves toward max. Kept within the range.
int faderDragValue(int startValue, int start, int current, int span, int sensitivity, int min, int max,
                   bool vertical);

// One wheel step of n notches (already multiplied for Shift): the new value, or the value unchanged when the
// step would leave the range.
int wheelValue(int value, int notches, int min, int max);
// The signed notches of a wheel message's wParam, times 10 with Shift.
int wheelNotches(unsigned long long wParam, bool shift);
}  // namespace WidgetScale
}  // namespace Gui::Controls::ControlCtl
