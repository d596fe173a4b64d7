#pragma once

#include "base/MidiMessage.h"
#include "base/UniqueHandle.h"
#include "gui/screens/controls/grid/Widget.h"

namespace Gui::Controls::ControlCtl
{
// A number field over a subclassed edit: typing, the wheel (the skinner's), the value menu on a right click
// and a middle-button drag lock change the value.
class EditWidget final : public Widget
{
  public:
    static constexpr int HELP_ID = 180;

    EditWidget(ControlCtl& owner, const Backend::Controls::Control& control);

    void create(HINSTANCE instance, HWND gridWindow, const POINT& origin) override;
    void setValue(int newValue) override;
    void setFocus() override;
    HWND getWindow() const override { return window.get(); }

  private:
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void handleChange(HWND hwnd);
    void showValueMenu(HWND hwnd);
    void handleMiddleButton(HWND hwnd, LPARAM lParam);
    void handleDrag(HWND hwnd, LPARAM lParam);

    Backend::MidiEngine::MidiMessage event;
    // Last, so that it goes first: the window's last messages still find every other member.
    WindowsLib::UniqueWindow window;
};
}  // namespace Gui::Controls::ControlCtl
