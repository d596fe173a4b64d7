#pragma once

#include "base/UniqueHandle.h"

namespace WindowsLib
{
// Owns a bitmap handle and deletes it with the owner.
class Bitmap
{
  public:
    Bitmap() = default;
    explicit Bitmap(HBITMAP bitmap)
        : handle(bitmap)
    {
    }

    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    HBITMAP getHandle() const { return static_cast<HBITMAP>(handle.get()); }
    void reset(HBITMAP bitmap = nullptr) { handle.reset(bitmap); }

  private:
    UniqueGdiObject handle;
};
}  // namespace WindowsLib
