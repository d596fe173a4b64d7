// The joystick picture in a real window: where the boxes sit for the values it is given, what a drag, the
// wheel, presses and right clicks report, the middle-button drag lock, the selection it enumerates, the help
// it names and the GDI objects its painting leaves.

#include "gui/screens/joystick/JoystickCtl.h"

#include "GuiTestSupport.h"
#include "gui/screens/controls/grid/SyntheticMouse.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "resources/JoystickResources.h"
#include "support/GdiObjectCount.h"

#include <memory>
#include <string>
#include <vector>

namespace JoystickCtlTest
{
namespace
{
using Backend::Joystick::JoyElementId;
using Gui::Joystick::JoystickCtl;

// What the picture told its owner, one line a call.
class RecordingListener final : public JoystickCtl::Listener
{
  public:
    // Each callback turns its arguments into one text line such as "pad1 127 0", so a test can
    // compare a whole sequence of calls with one vector of strings.
    void pad1Moved(int x, int y) override { record("pad1 " + std::to_string(x) + " " + std::to_string(y)); }
    void pad2Moved(int u, int v) override { record("pad2 " + std::to_string(u) + " " + std::to_string(v)); }
    void slider1Moved(int z) override { record("slider1 " + std::to_string(z)); }
    void slider2Moved(int r) override { record("slider2 " + std::to_string(r)); }
    // The line holds the axis number from the identifier, the value the picture held and the step
    // count: two notches down from 100 on axis 0 read "wheel 0 100 -2".
    void axisWheel(const Backend::Joystick::JoyAxisElementId& axis, int value, int steps) override
    {
        record("wheel " + std::to_string(axis.axis) + " " + std::to_string(value) + " " +
               std::to_string(steps));
    }
    void axisSelected(int axis) override { record("axis " + std::to_string(axis)); }
    void buttonSelected(int button) override { record("button " + std::to_string(button)); }
    void buttonPressed(int button) override { record("down " + std::to_string(button)); }
    void buttonReleased(int button) override { record("up " + std::to_string(button)); }

    // Swapping with an empty vector hands back every line since the last take and leaves the
    // record empty, so each check sees only the calls made after the previous one.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

  private:
    void record(const std::string& call) { calls.push_back(call); }
    std::vector<std::string> calls;
};

// Builds one picture on the fixture's host window from the GDI manager's brushes, with the
// synthetic mouse routed to a recorder for the whole test.
class JoystickCtlTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        // The vector is static and outlives each test, so it is emptied before the sender that
        // fills it is installed.
        synthesized.clear();
        // The press a drag synthesizes goes through this sender instead of the system's input; the
        // previous sender is kept so TearDown can put it back.
        previousSender = Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(&deliverToCapture);
        picture =
            std::make_unique<JoystickCtl>(gdi->getUnselectedButtonBrush(), gdi->getSelectedButtonBrush(),
                                          gdi->getUnusedButtonBrush(), gdi->getUnusedSelectedButtonBrush(),
                                          gdi->getBackroundBrush(), gdi->getFrameBrush(), &listener, gui);
        picture->create(host->get(), 0, 0);
        // Lets the messages queued by creation be handled before a test measures boxes or the
        // capture.
        TestSupport::pumpMessages();
    }
    void TearDown() override
    {
        // The picture goes first, while the recording sender is still installed, since ending a
        // drag when its window closes synthesizes a left release (see the middle-click test).
        picture.reset();
        Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(previousSender);
        GuiFixture::TearDown();
    }

    // The system would deliver the synthesized press to the window that holds the capture.
    static void deliverToCapture(DWORD flag)
    {
        // Every flag is recorded, but only a left press is replayed, and only while some window
        // holds the capture: a sent WM_LBUTTONDOWN that is handled before this call returns.
        synthesized.push_back(flag);
        if (flag == MOUSEEVENTF_LEFTDOWN && GetCapture() != nullptr)
            SendMessageA(GetCapture(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    }

    HWND window() const { return picture->getWindow(); }
    void send(UINT message, int x, int y) { SendMessageA(window(), message, 0, MAKELPARAM(x, y)); }
    // The wheel message takes screen coordinates, as WM_MOUSEWHEEL does, so the client point is
    // converted first; the delta rides in the high word of wParam, 120 to a notch.
    void wheelAt(int x, int y, int delta)
    {
        POINT point = {x, y};
        ClientToScreen(window(), &point);
        SendMessageA(window(), Gui::GuiMessages::MSG_MOUSE_WHEEL, MAKEWPARAM(0, delta),
                     MAKELPARAM(point.x, point.y));
    }
    // Formats a rectangle as left,top,right,bottom, so one expectation string names a whole box.
    static std::string text(const RECT& rect)
    {
        return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
               "," + std::to_string(rect.bottom);
    }

    // Static because deliverToCapture, a static function handed over as the sender, has no object
    // to write to.
    static inline std::vector<DWORD> synthesized;
    Gui::Controls::ControlCtl::SyntheticMouse::Sender previousSender = nullptr;
    RecordingListener listener;
    std::unique_ptr<JoystickCtl> picture;
};

// axisPosition maps a value onto 0..127 of the travel, whichever end of the range is the larger,
// and clamps what lies outside it.
TEST_F(JoystickCtlTest, TheBoxesSitWhereTheirValuesWithinTheirRangesPutThem)
{
    struct Case
    {
        const char* name;
        int value;
        int minimum;
        int maximum;
        int position;
    };
    // Worked values: 64 of 0..127 stays 64; 8192 of 0..16383 lands on 64; on 127..0 the value 127
    // sits at 0; 300 above 0..127 clamps to 127; 3 below 10..20 clamps to 0; the empty range
    // 50..50 gives 0.
    const Case cases[] = {
        {"before any data", 0, 0, 127, 0},
        {"top of the range", 127, 0, 127, 127},
        {"middle", 64, 0, 127, 64},
        {"inverted range, value at its minimum end", 127, 127, 0, 0},
        {"inverted range, value at its maximum end", 0, 127, 0, 127},
        {"minimum equals maximum", 50, 50, 50, 0},
        {"pitch bend centre", 8192, 0, 16383, 64},
        {"above the range", 300, 0, 127, 127},
        {"below a raised range", 3, 10, 20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        JoystickCtl::AxisElement axis;
        axis.value = c.value;
        axis.minimum = c.minimum;
        axis.maximum = c.maximum;
        EXPECT_EQ(c.position, JoystickCtl::axisPosition(axis));
    }

    // Before any data every box rests at the bottom and left ends of its grid or slider.
    const RECT xy = picture->getMovableBox(JoystickCtl::DRAG_XY);
    // Boxes are 16 pixels square: at value 0 the X/Y box has its left at 18 and its top at 138,
    // the bottom left corner of its grid.
    EXPECT_EQ("18,138,34,154", text(xy));
    const RECT r = picture->getMovableBox(JoystickCtl::DRAG_R);
    EXPECT_EQ("361,138,377,154", text(r));
    // Axes 3 and 4 drive the U/V box; with both at 127 it moves to the top right corner of its
    // grid.
    picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, 3}, 127, 0, 127);
    picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, 4}, 127, 0, 127);
    EXPECT_EQ("509,11,525,27", text(picture->getMovableBox(JoystickCtl::DRAG_UV)));
    // On the inverted range 127..0 the value 0 is the top of the Z slider.
    picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, 2}, 0, 127, 0);
    EXPECT_EQ("166,11,182,27", text(picture->getMovableBox(JoystickCtl::DRAG_Z)));
    // An identifier that names no axis changes nothing.
    picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, 6}, 99, 0, 127);
    // Neither 6 nor -1 is an axis index in 0..AXES-1; the loop checks that no axis took the marker
    // value 99 from either call.
    picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, -1}, 99, 0, 127);
    for (int axis = 0; axis < JoystickCtl::AXES; ++axis)
        EXPECT_NE(99, picture->getAxis(axis).value) << axis;
}

// hitAxis and hitButton give -1 where the point misses, and helpAt gives 0 where no help string
// applies.
TEST_F(JoystickCtlTest, HitTestsAndHelpFollowTheLayout)
{
    struct Case
    {
        const char* name;
        POINT point;
        int axis;
        int button;
        int help;
    };
    // The X box takes columns 202..264, so (264,36) hits and (265,17) misses. Buttons 1..16 form
    // the first row and 17..32 the second, and the four POV arrows follow as indices 32..35: up,
    // down, left, right. A point on a grid or slider but off its box gets that grid's help.
    const Case cases[] = {
        {"X box, top left", {202, 17}, 0, -1, IDS_JOY_AXIS_HELP},
        {"X box, last pixel", {264, 36}, 0, -1, IDS_JOY_AXIS_HELP},
        {"right of the X box", {265, 17}, -1, -1, 0},
        {"R box", {300, 80}, 5, -1, IDS_JOY_AXIS_HELP},
        {"button 1", {3, 181}, -1, 0, IDS_JOY_BUTTON_HELP},
        {"between buttons 1 and 2", {30, 190}, -1, -1, 0},
        {"button 16", {520, 200}, -1, 15, IDS_JOY_BUTTON_HELP},
        {"button 17", {5, 215}, -1, 16, IDS_JOY_BUTTON_HELP},
        {"button 32", {538, 240}, -1, 31, IDS_JOY_BUTTON_HELP},
        {"POV up", {250, 104}, -1, 32, IDS_JOY_BUTTON_HELP},
        {"POV down", {292, 148}, -1, 33, IDS_JOY_BUTTON_HELP},
        {"POV left", {202, 116}, -1, 34, IDS_JOY_BUTTON_HELP},
        {"POV right", {340, 135}, -1, 35, IDS_JOY_BUTTON_HELP},
        {"X/Y grid", {17, 10}, -1, -1, IDS_JOY_XY_GRID_HELP},
        {"Z slider", {170, 100}, -1, -1, IDS_JOY_Z_GRID_HELP},
        {"U/V grid", {525, 154}, -1, -1, IDS_JOY_UV_GRID_HELP},
        {"R slider", {360, 10}, -1, -1, IDS_JOY_R_GRID_HELP},
        {"below the grids", {100, 160}, -1, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.axis, picture->hitAxis(c.point));
        EXPECT_EQ(c.button, picture->hitButton(c.point));
        EXPECT_EQ(c.help, picture->helpAt(c.point));
    }
    // The hover help reaches the GUI through the window's hit test.
    gui.log.clear();
    // WM_NCHITTEST carries screen coordinates; client point (205,20) lies in the X box, so the
    // window passes the axis help to the GUI.
    POINT screen = {205, 20};
    ClientToScreen(window(), &screen);
    SendMessageA(window(), WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ("displayHelp(" + std::to_string(IDS_JOY_AXIS_HELP) + ")", gui.log.last());
}

TEST_F(JoystickCtlTest, DraggingMapsTheGridEdgesOntoTheFullRange)
{
    // Left press on the X/Y box: the drag starts and the press the drag synthesizes is swallowed.
    send(WM_LBUTTONDOWN, 25, 146);
    // The press at (25,146) lands on the resting X/Y box: the drag takes the capture and
    // synthesizes one left press, which deliverToCapture replays and the picture swallows, so the
    // listener hears nothing.
    ASSERT_EQ(JoystickCtl::DRAG_XY, picture->getDragMode());
    EXPECT_EQ(window(), GetCapture());
    EXPECT_EQ(std::vector<DWORD>{MOUSEEVENTF_LEFTDOWN}, synthesized);
    EXPECT_TRUE(listener.take().empty());

    struct Case
    {
        const char* name;
        int x;
        int y;
        const char* heard;
    };
    // x 25..153 spans 0..127 left to right and y 146..18 spans 0..127 bottom to top; (89,-30)
    // gives x 64 and clamps y to 127. Reports are compared with the values the picture holds,
    // which a drag leaves alone: (-40,146) clamps to 0,0, the values already held, so nothing is
    // heard even though 127,0 was reported just before.
    const Case cases[] = {
        {"the values it has: nothing", 25, 146, ""},
        {"left grid line, top grid line", 25, 18, "pad1 0 127"},
        {"right grid line", 153, 146, "pad1 127 0"},
        {"past the left edge", -40, 146, ""},
        {"far past the right and bottom edges", 900, 900, "pad1 127 0"},
        {"above the grid", 89, -30, "pad1 64 127"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        send(WM_MOUSEMOVE, c.x, c.y);
        const std::vector<std::string> heard = listener.take();
        // Only the last call a move produced is compared.
        EXPECT_EQ(c.heard, heard.empty() ? std::string() : heard.back());
    }
    // A release anywhere ends the drag and gives up the capture.
    send(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(JoystickCtl::NO_DRAG, picture->getDragMode());
    EXPECT_EQ(nullptr, GetCapture());

    // The sliders: the top of the travel is 127; the box moves only with a value from the owner.
    send(WM_LBUTTONDOWN, 170, 145);
    ASSERT_EQ(JoystickCtl::DRAG_Z, picture->getDragMode());
    // Only y matters on a slider and x 0 is ignored: y 18 is the top (127) and y 82, halfway down,
    // gives 63.
    send(WM_MOUSEMOVE, 0, 18);
    send(WM_MOUSEMOVE, 0, 82);
    EXPECT_EQ((std::vector<std::string>{"slider1 127", "slider1 63"}), listener.take());
    send(WM_LBUTTONUP, 0, 0);
    // The Z box has stayed at the bottom, because the owner never set a value.
    EXPECT_EQ("166,138,182,154", text(picture->getMovableBox(JoystickCtl::DRAG_Z)));
    // At 127 on axis 5 the R box moves to the top of its slider, where the next press at (365,15)
    // finds it.
    picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, 5}, 127, 0, 127);
    send(WM_LBUTTONDOWN, 365, 15);
    ASSERT_EQ(JoystickCtl::DRAG_R, picture->getDragMode());
    send(WM_MOUSEMOVE, 0, 146);
    EXPECT_EQ(std::vector<std::string>{"slider2 0"}, listener.take());
    send(WM_LBUTTONUP, 0, 0);
    // A press beside every box starts nothing.
    send(WM_LBUTTONDOWN, 100, 30);
    EXPECT_EQ(JoystickCtl::NO_DRAG, picture->getDragMode());
}

TEST_F(JoystickCtlTest, AMiddleClickLocksTheDragUntilTheNextClickOrTheLossOfTheMouse)
{
    // A middle press on the resting U/V box starts the same drag as a left press would, and
    // synthesizes the same left press.
    send(WM_MBUTTONDOWN, 390, 146);
    ASSERT_EQ(JoystickCtl::DRAG_UV, picture->getDragMode());
    EXPECT_EQ(std::vector<DWORD>{MOUSEEVENTF_LEFTDOWN}, synthesized);
    // (517,18) is the top right corner of the U/V grid, 127 on both axes.
    send(WM_MOUSEMOVE, 517, 18);
    EXPECT_EQ(std::vector<std::string>{"pad2 127 127"}, listener.take());
    // Any click only ends the drag, and the left button pressed for it goes up.
    send(WM_LBUTTONDOWN, 3, 181);
    EXPECT_EQ(JoystickCtl::NO_DRAG, picture->getDragMode());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(listener.take().empty());
    EXPECT_EQ((std::vector<DWORD>{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}), synthesized);

    // Another window taking the mouse ends the lock too.
    synthesized.clear();
    send(WM_MBUTTONDOWN, 20, 146);
    ASSERT_EQ(JoystickCtl::DRAG_XY, picture->getDragMode());
    // Taking the capture away sends the picture WM_CAPTURECHANGED, which ends the drag and
    // synthesizes the left release.
    SetCapture(host->get());
    EXPECT_EQ(JoystickCtl::NO_DRAG, picture->getDragMode());
    EXPECT_EQ((std::vector<DWORD>{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}), synthesized);
    // Frees the capture the host took, so the next step starts without one.
    ReleaseCapture();

    // And so does the window's end.
    synthesized.clear();
    send(WM_MBUTTONDOWN, 20, 146);
    // Destroying the window during a locked drag still synthesizes the release and frees the
    // capture.
    DestroyWindow(window());
    EXPECT_EQ((std::vector<DWORD>{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}), synthesized);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(JoystickCtlTest, ButtonsPlayOnPressAndReleaseAndRightClicksSelect)
{
    // (40,190) is on the second button, index 1: a left press and release report down and up in
    // turn.
    send(WM_LBUTTONDOWN, 40, 190);
    send(WM_LBUTTONUP, 40, 190);
    // A middle press plays too; its release comes with the next left-button release.
    send(WM_MBUTTONDOWN, 260, 110);
    // (260,110) is the POV up arrow, index 32; the middle press reports it down at once.
    EXPECT_EQ((std::vector<std::string>{"down 1", "up 1", "down 32"}), listener.take());
    // The release comes even after the mouse has left the arrow, and only once: the second left
    // release reports nothing.
    send(WM_MOUSEMOVE, 10, 10);
    send(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(std::vector<std::string>{"up 32"}, listener.take());
    send(WM_LBUTTONUP, 10, 10);
    EXPECT_TRUE(listener.take().empty());

    // Right presses select: (210,80) is on the Z box (axis 2), (300,120) on the POV right arrow
    // (index 35), and (100,30) on nothing, which reports nothing.
    send(WM_RBUTTONDOWN, 210, 80);
    send(WM_RBUTTONDOWN, 300, 120);
    send(WM_RBUTTONDOWN, 100, 30);
    EXPECT_EQ((std::vector<std::string>{"axis 2", "button 35"}), listener.take());
}

TEST_F(JoystickCtlTest, TheWheelStepsWithinTheReportedRange)
{
    struct Case
    {
        const char* name;
        int value;
        int minimum;
        int maximum;
        int delta;
        const char* heard;
    };
    // 120 is one notch: -240 gives -2 steps, and 60 is still reported, with 0 steps. A step out of
    // 0..127 is not reported: down from 0 or up from 127. The reported value is the one held
    // before the step; 8192 in 0..16383 and 100 in an inverted range still step.
    const Case cases[] = {
        {"one step up from 0", 0, 0, 127, 120, "wheel 0 0 1"},
        {"down from 0", 0, 0, 127, -120, ""},
        {"up from 127", 127, 0, 127, 120, ""},
        {"two steps down", 100, 0, 127, -240, "wheel 0 100 -2"},
        {"less than a notch", 10, 0, 127, 60, "wheel 0 10 0"},
        {"pitch bend above 127", 8192, 0, 16383, 120, "wheel 0 8192 1"},
        {"inverted range", 100, 127, 0, 120, "wheel 0 100 1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Axis 0 is X and (210,20) lies in its box, so every report names axis 0.
        picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, 0}, c.value, c.minimum, c.maximum);
        wheelAt(210, 20, c.delta);
        const std::vector<std::string> heard = listener.take();
        EXPECT_EQ(c.heard, heard.empty() ? std::string() : heard.front());
    }
    // (100,30) is off every axis box, so the wheel is ignored.
    wheelAt(100, 30, 120);
    EXPECT_TRUE(listener.take().empty());
}

TEST_F(JoystickCtlTest, SelectionIsEnumeratedAxesFirstAndRangesKeepToOneKind)
{
    const auto axis = [](int index) { return JoyElementId::ofAxis(0, index); };
    const auto button = [](int index) { return JoyElementId::ofButton(0, index); };
    // Walks the picture's enumeration from its start until an id selects neither kind, joining the
    // element names with commas.
    const auto names = [&] {
        std::string text;
        for (JoyElementId id = picture->getNextSelected(true); id.selectsAxis() || id.selectsButton();
             id = picture->getNextSelected(false))
            text += (text.empty() ? "" : ",") + Gui::Joystick::getElementName(id);
        return text;
    };
    EXPECT_EQ("", names());
    EXPECT_FALSE(picture->getNextSelected(true).selectsAxis());
    // Index 33 is the second POV arrow, named POV Down; plain buttons are named from 1.
    picture->setSelected(button(3), true);
    picture->setSelected(button(33), true);
    EXPECT_EQ("Button 4,POV Down", names());
    // Once an axis is selected the enumeration yields axes only, in index order, though buttons 3
    // and 33 stay selected.
    picture->setSelected(axis(4), true);
    picture->setSelected(axis(1), true);
    // Axes come first, and the enumeration does not pass on to the buttons.
    EXPECT_EQ("Y Axis,V Axis", names());
    EXPECT_TRUE(picture->isMultipleSelected());

    // A range across kinds, or across joysticks 0 and 1, is refused; one running from button 7
    // down to button 5 is accepted.
    EXPECT_FALSE(picture->selectRange(axis(0), button(5)));
    EXPECT_FALSE(picture->selectRange(axis(0), JoyElementId::ofAxis(1, 5)));
    EXPECT_TRUE(picture->selectRange(button(7), button(5)));
    // Leaves button 6 alone selected and clears everything else, the axes and the earlier buttons
    // included.
    picture->setOthersUnselected(button(6));
    EXPECT_EQ("Button 7", names());
    EXPECT_FALSE(picture->isMultipleSelected());
    picture->setSelected(button(6), false);
    EXPECT_EQ("", names());

    struct Name
    {
        JoyElementId id;
        const char* text;
    };
    // Indices past the last axis (5) or the last POV arrow (35), and a default id, are all named
    // "?".
    const Name cases[] = {{axis(0), "X Axis"},       {axis(5), "R Axis"},    {button(0), "Button 1"},
                          {button(31), "Button 32"}, {button(32), "POV Up"}, {button(34), "POV Left"},
                          {button(35), "POV Right"}, {button(36), "?"},      {axis(6), "?"},
                          {JoyElementId(), "?"}};
    for (const Name& c : cases)
        EXPECT_EQ(c.text, Gui::Joystick::getElementName(c.id)) << c.text;
}

TEST_F(JoystickCtlTest, PaintingLeavesNoGdiObjectBehind)
{
    // A selected axis, a pressed button and an assigned one make the first paint run those states,
    // so whatever that paint creates once is already in the baseline count.
    picture->setSelected(JoyElementId::ofAxis(0, 0), true);
    picture->getButton(3).pressed = true;
    picture->getButton(4).unassigned = false;
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const int before = Support::countGdiObjects();
    ASSERT_GT(before, 0);
    // 300 rounds cycle through all six axes and all 36 buttons many times, so an object left
    // behind by each paint would show in the count.
    for (int i = 0; i < 300; ++i)
    {
        picture->setAxisValue(Backend::Joystick::JoyAxisElementId{0, i % 6}, i % 128, 0, 127);
        picture->redrawButton(i % 36);
    }
    EXPECT_EQ(before, Support::countGdiObjects());
}
}  // namespace
}  // namespace JoystickCtlTest
