#pragma once

#include "base/Cell.h"
#include "base/Win32.h"

#include <memory>
#include <string>

namespace Backend::Controls
{
class Control;
}  // namespace Backend::Controls

namespace Gui
{
class PelGuiIF;

namespace Controls::ControlCtl
{
class ControlCtl;

// A user control as the grid shows it: its cell background and name, and for most kinds a child window
// through which the user changes the value. A widget reports every change the user makes to the grid's
// listener and never sends MIDI itself.
class Widget
{
  public:
    Widget(ControlCtl& owner, const Backend::Controls::Control& control);
    virtual ~Widget() = default;

    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual int getRowSpan() const { return rowSpan; }
    virtual int getColumnSpan() const { return columnSpan; }
    // The widget's window at the origin pixel of its cell; none for a label.
    virtual void create(HINSTANCE instance, HWND gridWindow, const POINT& origin);
    // Cell background and name.
    virtual void paint(HDC dc, const POINT& origin);
    // A value from outside or from the widget's own drag step, shown.
    virtual void setValue(int newValue) { value = newValue; }
    virtual void setFocus() {}
    // Null for a widget without a window.
    virtual HWND getWindow() const { return nullptr; }

    int getValue() const { return value; }
    const std::string& getName() const { return name; }
    const Cell& getCell() const { return cell; }
    int getMin() const { return min; }
    int getMax() const { return max; }

    // The rectangle of the name, relative to the origin.
    virtual RECT nameRect() const { return RECT{1, 2, 34, 12}; }

  protected:
    // The change goes to the grid's listener.
    void report(int newValue);
    bool isInverted() const { return max < min; }
    int low() const;
    int high() const;
    PelGuiIF& getGui() const;
    bool isDataSelected() const;
    int mouseSensitivity() const;

    ControlCtl* grid;
    int value;
    std::string name;
    int rowSpan = 1;
    int columnSpan = 1;
    int min;
    int max;
    Cell cell;
};

// The widget of the control's type; null for type none and unknown types.
std::unique_ptr<Widget> createWidget(ControlCtl& grid, const Backend::Controls::Control& control);
}  // namespace Controls::ControlCtl
}  // namespace Gui
