#pragma once

#include "base/UniqueHandle.h"
#include "gui/screens/controls/grid/Widget.h"

namespace Gui::Controls::ControlCtl
{
// A fader over a subclassed trackbar: the thumb drags it, the middle button locks it to the mouse until the
// next middle or left press, the wheel steps it; min lies at the left or at the bottom. A release value is
// sent when the thumb is let go and when a lock ends. A data-selected fader shows the selected-cell colour.
class FaderWidget : public Widget
{
  public:
    static constexpr int HELP_ID = 179;

    void create(HINSTANCE instance, HWND gridWindow, const POINT& origin) override;
    void setValue(int newValue) override;
    HWND getWindow() const override { return window.get(); }
    // Above the trackbar, which starts 10 pixels down: lower, the trackbar would cover the name's descenders.
    RECT nameRect() const override { return RECT{1, 0, 34, 10}; }

  protected:
    // The property that holds the widget, and the one that holds the trackbar's own procedure.
    FaderWidget(ControlCtl& owner, const Backend::Controls::Control& control, bool isVertical,
                const char* widgetProperty, const char* subclassProperty, UINT reflectedScroll);

  private:
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void handleScroll(WPARAM wParam);
    void handleMiddleButton(LPARAM lParam);
    void handleDrag(LPARAM lParam);
    void handleWheel(WPARAM wParam);
    void returnToRelease();
    int coordinate(LPARAM lParam) const;
    int span() const { return vertical ? rowSpan : columnSpan; }
    void moveThumb();

    const bool vertical;
    const char* const property;
    const char* const previousProcProperty;
    const UINT reflectedScrollMessage;
    int release;
    // Last, so that it goes first: the window's last messages still find every other member.
    WindowsLib::UniqueWindow window;
};
}  // namespace Gui::Controls::ControlCtl
