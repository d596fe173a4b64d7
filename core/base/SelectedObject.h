#pragma once

#include "base/Win32.h"

namespace WindowsLib
{
// Selects a GDI object into a DC and selects the previous one again when it goes.
class SelectedObject
{
  public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : target(dc)
        , previous(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr)
    {
    }
    ~SelectedObject()
    {
        if (previous != nullptr && previous != HGDI_ERROR)
            SelectObject(target, previous);
    }

    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC target;
    HGDIOBJ previous;
};
}  // namespace WindowsLib
