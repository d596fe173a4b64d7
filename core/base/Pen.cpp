/*
 * Creates the GDI pen and keeps its colour, which is stored even if CreatePen fails.
 */
#include "base/Pen.h"

namespace WindowsLib
{
Pen::Pen(int style, int width, COLORREF penColor)
    : handle(CreatePen(style, width, penColor))
    , color(penColor)
{
}
}  // namespace WindowsLib
