#pragma once

#include "base/UniqueHandle.h"

namespace WindowsLib
{
// A cosmetic pen and its colour; deletes its GDI object.
class Pen
{
  public:
    Pen() = default;
    Pen(int style, int width, COLORREF penColor);

    Pen(Pen&&) noexcept = default;
    Pen& operator=(Pen&&) noexcept = default;

    HPEN getHandle() const { return static_cast<HPEN>(handle.get()); }
    COLORREF getColor() const { return color; }

  private:
    UniqueGdiObject handle;
    COLORREF color = 0;
};
}  // namespace WindowsLib
