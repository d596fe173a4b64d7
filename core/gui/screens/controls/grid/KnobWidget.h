#pragma once

#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "gui/screens/controls/grid/Widget.h"

namespace WindowsLib
{
class Bitmap;
}

namespace Gui::Controls::ControlCtl
{
// A knob in a window of its own class: a left drag turns it while the button is held, a middle click locks
// it to the mouse until the next left or middle press, the wheel steps it. A release value is sent when a
// drag ends.
class KnobWidget final : public Widget, public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "KnobWidget";
    static const char* const WINDOW_CLASS;
    static constexpr int KNOB_SIZE = 21;
    static constexpr int HELP_ID = 178;

    KnobWidget(ControlCtl& owner, const Backend::Controls::Control& control);

    void create(HINSTANCE instance, HWND gridWindow, const POINT& origin) override;
    void setValue(int newValue) override;
    HWND getWindow() const override { return WindowBase::getWindow(); }

  protected:
    RECT nameRect() const override { return RECT{1, 1, 34, 11}; }

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintKnob(HWND hwnd);
    void handleButtonDown(HWND hwnd, UINT message, LPARAM lParam);
    void handleMouseMove(HWND hwnd, LPARAM lParam);
    // The drag has ended (by the button, a second press or a lost capture): the release value, if any.
    void returnToRelease(HWND hwnd);
    void handleWheel(HWND hwnd, WPARAM wParam);

    WindowsLib::Bitmap* knob;
    WindowsLib::Bitmap* selectedKnob;
    int release;
    // Owns the window getWindow() answers. Last, so that it goes first: the window's last messages still find
    // every other member.
    WindowsLib::UniqueWindow ownedWindow;
};
}  // namespace Gui::Controls::ControlCtl
