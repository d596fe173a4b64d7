/*
 * Builds a solid brush and keeps the colour it was made with.
 */
#include "base/Brush.h"

namespace WindowsLib
{
Brush::Brush(COLORREF brushColor)
    : handle(CreateSolidBrush(brushColor))
    , color(brushColor)
{
}
}  // namespace WindowsLib
