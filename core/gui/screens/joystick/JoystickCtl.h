#pragma once

#include "base/Brush.h"
#include "base/WindowBase.h"
#include "inputs/joystick/JoyElementId.h"

#include <string>
#include <vector>

namespace Gui
{
class PelGuiIF;

namespace Joystick
{
// The picture of one joystick: the X/Y and U/V grids, the Z and R sliders, a box per axis with its value,
// 32 button boxes and the four point-of-view arrows. It shows live positions and pressed buttons, marks
// assigned and selected elements and turns the mouse into listener calls; it does not know which joystick
// it shows (identifiers it hands out carry joystick 0).
class JoystickCtl final : public WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void pad1Moved(int x, int y) = 0;
        virtual void pad2Moved(int u, int v) = 0;
        virtual void slider1Moved(int z) = 0;
        virtual void slider2Moved(int r) = 0;
        virtual void axisWheel(const Backend::Joystick::JoyAxisElementId& axis, int value, int steps) = 0;
        virtual void axisSelected(int axis) = 0;
        virtual void buttonSelected(int button) = 0;
        virtual void buttonPressed(int button) = 0;
        virtual void buttonReleased(int button) = 0;

      protected:
        ~Listener() = default;
    };

    struct AxisElement
    {
        RECT box;
        std::string name;
        int value = 0;
        int minimum = 0;
        int maximum = 127;
        bool selected = false;
        bool unassigned = true;
    };

    struct ButtonElement
    {
        RECT box;
        std::string text;
        bool selected = false;
        bool pressed = false;
        bool unassigned = true;
        // The text is a Webdings arrow.
        bool symbol = false;
    };

    // What a press on a movable box drags ("CAPTURED").
    enum DragMode
    {
        NO_DRAG = 0,
        DRAG_XY = 1,
        DRAG_Z = 2,
        DRAG_UV = 3,
        DRAG_R = 4
    };

    static constexpr char WINDOW_PROPERTY[] = "JoystickCtl";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 104;
    static constexpr int WIDTH = 570;
    static constexpr int HEIGHT = 243;
    static constexpr int AXES = 6;
    static constexpr int BUTTONS = 36;
    static constexpr int BOX_SIZE = 16;

    // The brushes in this order: unselected, selected, free, free selected, background, frame.
    JoystickCtl(const WindowsLib::Brush& unselected, const WindowsLib::Brush& selected,
                const WindowsLib::Brush& free, const WindowsLib::Brush& freeSelected,
                const WindowsLib::Brush& background, const WindowsLib::Brush& frame, Listener* ctlListener,
                PelGuiIF& pelGui);
    ~JoystickCtl() override;

    HWND create(HWND parent, int x, int y);

    // The first selected axis, else the first selected button (restart), or the next one of the same kind.
    Backend::Joystick::JoyElementId getNextSelected(bool restart);
    void setSelected(const Backend::Joystick::JoyElementId& id, bool selected);
    bool isSelected(const Backend::Joystick::JoyElementId& id) const;
    // Every axis and button but the one named loses its selection.
    void setOthersUnselected(const Backend::Joystick::JoyElementId& id);
    // Selects every element of one kind between the two; false (nothing changed) for mixed kinds.
    bool selectRange(const Backend::Joystick::JoyElementId& anchor,
                     const Backend::Joystick::JoyElementId& clicked);
    bool isMultipleSelected() const;
    void setAllUnassigned();
    void setAxisValue(const Backend::Joystick::JoyAxisElementId& id, int value, int minimum, int maximum);
    void redrawElement(const Backend::Joystick::JoyElementId& id);
    void redrawAxis(int index);
    void redrawButton(int index);

    AxisElement& getAxis(int index) { return axes[static_cast<size_t>(index)]; }
    const AxisElement& getAxis(int index) const { return axes[static_cast<size_t>(index)]; }
    ButtonElement& getButton(int index) { return buttons[static_cast<size_t>(index)]; }
    const ButtonElement& getButton(int index) const { return buttons[static_cast<size_t>(index)]; }
    const Backend::Joystick::JoyElementId& getPressed() const { return pressed; }
    const RECT& getXyGrid() const { return xyGrid; }
    const RECT& getUvGrid() const { return uvGrid; }
    const RECT& getZSlider() const { return zSlider; }
    const RECT& getRSlider() const { return rSlider; }

    // Where the axis sits, 0..127: its value within its range (an inverted range mirrored, an empty one 0).
    static int axisPosition(const AxisElement& axis);
    // The 16 x 16 box that a drag mode moves, placed by the current values.
    RECT getMovableBox(int mode) const;
    // The element at a client point, -1 when none.
    int hitAxis(POINT point) const;
    int hitButton(POINT point) const;
    // The help string for a client point, 0 where there is none.
    int helpAt(POINT point) const;
    // The position 0..127 of a client coordinate along a grid or slider from low to high.
    static int dragPosition(int low, int high, int coordinate);
    int getDragMode() const;

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint();
    void paintGrid(HDC dc, const RECT& area, int modeX) const;
    void paintSlider(HDC dc, const RECT& area, int mode) const;
    void frameMovableBox(HDC dc, int mode) const;
    void paintAxis(HDC dc, const AxisElement& axis) const;
    void paintButton(HDC dc, const ButtonElement& button) const;
    void frameElement(HDC dc, const RECT& box, bool selected) const;
    void press(POINT point, bool middle);
    void release();
    void drag(POINT point);
    void wheel(WPARAM wParam, LPARAM lParam);
    void select(POINT point);
    // Ends a drag; a middle-button lock also lets go of the left button it pressed.
    void endDrag();
    void invalidate(const RECT& area);
    const RECT* areaOfAxis(int index) const;

    const WindowsLib::Brush& unselectedBrush;
    const WindowsLib::Brush& selectedBrush;
    const WindowsLib::Brush& freeBrush;
    const WindowsLib::Brush& freeSelectedBrush;
    const WindowsLib::Brush& backgroundBrush;
    const WindowsLib::Brush& frameBrush;
    Listener* listener;
    RECT xyGrid;
    RECT uvGrid;
    RECT zSlider;
    RECT rSlider;
    PelGuiIF* gui;
    std::vector<AxisElement> axes;
    std::vector<ButtonElement> buttons;
    Backend::Joystick::JoyElementId pressed;
    Backend::Joystick::JoyElementId cursor;
    // A middle press started the drag and pressed the left button for it.
    bool middleLock = false;
};

// The name of an element as the settings panel shows it: "X Axis", "Button 1", "POV Left", "?" for none.
std::string getElementName(const Backend::Joystick::JoyElementId& id);
}  // namespace Joystick
}  // namespace Gui
