#pragma once

#include "base/WindowBase.h"

namespace Gui
{
class Skinner;

// A skinned plain child window ("QuenbySkinWindow2008") that tells its parent its new size.
class SkinWindow : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "SkinWindow";
    static const char* const WINDOW_CLASS;

    SkinWindow() = default;
    ~SkinWindow() override = default;

    // Hidden, 0 x 0 at (x, y); its owner sizes it.
    virtual void create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y);

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
};
}  // namespace Gui
