#pragma once

#include "base/TimeIntervalType.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/WidgetMessages.h"

namespace WindowsLib
{
class Bitmap;
class Brush;
}  // namespace WindowsLib

namespace Gui
{
class PelGuiIF;
class Skinner;

// A knob, a value box and a unit box with which the user sets a musical time interval in ticks (480 per
// quarter note), shown and stepped as a note length ("NOTE") or as plain ticks ("PPQ"). Every change the
// user makes goes to the listener.
class TimeIntervalCtl final : public WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void intervalChanged(int ticks) = 0;
        virtual void intervalTypeChanged(const TimeIntervalType& type) = 0;

      protected:
        ~Listener() = default;
    };

    // The caller's brushes, each with its colour.
    struct Colours
    {
        const WindowsLib::Brush* background;
        const WindowsLib::Brush* valueFill;
        const WindowsLib::Brush* valueFrame;
        const WindowsLib::Brush* valueText;
        const WindowsLib::Brush* unitFill;
        const WindowsLib::Brush* unitFrame;
        const WindowsLib::Brush* unitText;
    };

    static constexpr char WINDOW_PROPERTY[] = "TimeIntervalCtl";
    static const char* const WINDOW_CLASS;
    static constexpr int KNOB_SIZE = 21;
    static constexpr int WIDTH = KNOB_SIZE + 85;
    static constexpr UINT_PTR MENU_GUARD_TIMER = 1;

    TimeIntervalCtl(Gui::PelGuiIF& pelGui, Skinner& skinner, Listener& listener, int min, int max,
                    const Colours& colours, bool knobRight);

    void create(HINSTANCE instance, HWND parent, int x, int y, int id);
    void moveBy(int dy);
    void setIntervalType(const TimeIntervalType& intervalType);
    void setInterval(int ticks);
    void setInvalid(bool isInvalid);

    // The knob's position 0 (the longest interval) to 127 (the shortest) of the current value.
    int position() const;
    // The interval of a position; positions outside 0 to 127 give the ends.
    int intervalOf(int knobPosition) const;
    // The value box's text for the current state.
    std::string valueText() const;
    std::string unitText() const;
    // The window's width: knob, value box and unit box.
    int width() const;

    int getValue() const { return value; }
    const TimeIntervalType& getType() const { return type; }
    bool isInvalid() const { return invalid; }
    const PopupMenu& getMenu() const { return menu; }
    // The in-place editor of the ticks, null when none is open.
    HWND getEditor() const { return editor; }
    RECT knobRect() const;
    RECT valueRect() const;
    RECT unitRect() const;

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void changeInterval(int ticks);
    void repaint();
    void buttonDown(POINT point, bool middle);
    void drag(int y);
    void wheel(WPARAM wParam, LPARAM lParam);
    void edit();
    void openEditor();
    void chooseFromMenu();
    void endEdit(HWND edit);
    void paint(HWND hwnd);
    // The value box (index 0) and the unit box (1) for a layout check; false past them.
    bool describeTextBox(WPARAM index, WidgetMessages::TextBox& box) const;
    int noteIndexStep(int index) const;

    Gui::PelGuiIF* gui;
    Skinner* skinner;
    Listener* listener;
    WindowsLib::Bitmap* knob;
    WindowsLib::Bitmap* disabledKnob;
    PopupMenu menu;
    Colours colours;
    bool knobRight;
    int knobSize = KNOB_SIZE;
    // The unit box is at least as wide as its longest text in the small font.
    int unitWidth;
    TimeIntervalType type;
    int value = 480;
    int min;
    int max;
    bool menuGuard = false;
    bool invalid = false;
    HWND editor = nullptr;
    // Last, so that it goes first: the window's last messages still find every other member.
    WindowsLib::UniqueWindow window;
};
}  // namespace Gui
