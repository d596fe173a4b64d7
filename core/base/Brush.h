#pragma once

#include "base/UniqueHandle.h"

namespace WindowsLib
{
// A solid brush and the colour it was made with; deletes its GDI object.
class Brush
{
  public:
    Brush() = default;
    explicit Brush(COLORREF brushColor);

    Brush(Brush&&) noexcept = default;
    Brush& operator=(Brush&&) noexcept = default;

    HBRUSH getHandle() const { return static_cast<HBRUSH>(handle.get()); }
    COLORREF getColor() const { return color; }

  private:
    UniqueGdiObject handle;
    COLORREF color = 0;
};
}  // namespace WindowsLib
