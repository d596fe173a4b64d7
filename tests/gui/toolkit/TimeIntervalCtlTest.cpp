// The time-interval control in a real window: its note menu, knob positions and intervals in both units,
// the wheel over knob and value box, typing into the value box, the unit box and knob drags.

#include "gui/toolkit/TimeIntervalCtl.h"

#include "FitCheck.h"
#include "GuiTestSupport.h"
#include "gui/toolkit/GuiMessages.h"

#include <vector>

namespace TimeIntervalCtlTest
{
namespace
{
// Keeps every listener callback in order, so tests can assert the exact sequence of notifications,
// or that there were none.
class Recorder final : public Gui::TimeIntervalCtl::Listener
{
  public:
    void intervalChanged(int ticks) override { intervals.push_back(ticks); }
    void intervalTypeChanged(const TimeIntervalType& type) override { types.push_back(type.getType()); }

    std::vector<int> intervals;
    std::vector<int> types;
};

class TimeIntervalCtlTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        const Gui::TimeIntervalCtl::Colours colours = {
            &gdi->getBackroundBrush(), &gdi->getUnselectedButtonBrush(), &gdi->getControlBorderBrush(),
            &gdi->getTextBrush(),      &gdi->getUnselectedButtonBrush(), &gdi->getControlBorderBrush(),
            &gdi->getTextBrush()};
        // The control allows 40 to 30720 ticks. It keeps a reference to recorder, which is
        // declared before control, so recorder outlives it.
        control = std::make_unique<Gui::TimeIntervalCtl>(gui, *skinner, recorder, 40, 30720, colours, false);
        control->create(GetModuleHandleA(nullptr), host->get(), 20, 20, 300);
        TestSupport::pumpMessages();
    }
    void TearDown() override
    {
        // Destroys the control before the base fixture's teardown runs.
        control.reset();
        GuiFixture::TearDown();
    }
    void useTicks() { control->setIntervalType(TimeIntervalType(TimeIntervalType::TICKS)); }
    void wheelOver(const RECT& area, int notches)
    {
        // The centre of the part is in client coordinates. It is converted to screen coordinates
        // because the wheel message's lParam carries a screen point, and the control uses that
        // point to pick the part under it.
        POINT point = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        ClientToScreen(control->getWindow(), &point);
        SendMessageA(control->getWindow(), Gui::GuiMessages::MSG_MOUSE_WHEEL,
                     MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(point.x, point.y));
    }
    void clickAt(const RECT& area)
    {
        SendMessageA(control->getWindow(), WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2));
    }
    // Drags the knob up by pixels, then lets go (also of the press the control adds itself).
    void dragKnobUp(int pixels)
    {
        // (10, 15) is taken as a point on the knob. Pumping after the press lets the control
        // handle it before the move arrives.
        const HWND window = control->getWindow();
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 15));
        TestSupport::pumpMessages();
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 15 - pixels));
        INPUT release = {};
        release.type = INPUT_MOUSE;
        release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
        // SendInput injects a real left-button release for the press the control adds itself. The
        // wait then gives up to 2000 ms for capture to end.
        SendInput(1, &release, sizeof(release));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(10, 15 - pixels));
        TestSupport::waitUntil([] { return GetCapture() == nullptr; }, 2000, TestSupport::Handled::ALL);
    }

    Recorder recorder;
    std::unique_ptr<Gui::TimeIntervalCtl> control;
};

TEST_F(TimeIntervalCtlTest, TheNoteMenuRunsFromTheLongestToTheShortestLengthInRange)
{
    const auto& items = control->getMenu().getItems();
    // Item ids are lengths in ticks, so the menu runs from 30720 ("16 Whole") down to 40 ("1/32
    // Triplet"), 21 items in all.
    ASSERT_EQ(21u, items.size());
    EXPECT_EQ(30720u, items.front()->id);
    EXPECT_EQ("16 Whole", items.front()->text);
    EXPECT_EQ(40u, items.back()->id);
    EXPECT_EQ("1/32 Triplet", items.back()->text);
    RECT client = {};
    GetClientRect(control->getWindow(), &client);
    // The unit box is 30 pixels wide, or wider where "NOTE" needs more in the small font.
    EXPECT_GE(client.right, 106);
    EXPECT_EQ(21, client.bottom);
    const GuiTest::FitReport fit = GuiTest::checkFit(control->getWindow());
    EXPECT_TRUE(fit.faults.empty()) << (fit.faults.empty() ? "" : fit.faults.front());
}

TEST_F(TimeIntervalCtlTest, PositionsAndIntervalsMatchInBothUnits)
{
    struct Case
    {
        const char* name;
        int type;
        int value;
        int position;
    } positions[] = {
        {"note: min", TimeIntervalType::NOTE_INTERVAL, 40, 127},
        {"note: max", TimeIntervalType::NOTE_INTERVAL, 30720, 0},
        {"note: quarter", TimeIntervalType::NOTE_INTERVAL, 480, 70},
        {"note: whole", TimeIntervalType::NOTE_INTERVAL, 1920, 32},
        {"note: 500 sits at 640", TimeIntervalType::NOTE_INTERVAL, 500, 63},
        {"ticks: min", TimeIntervalType::TICKS, 40, 127},
        {"ticks: max", TimeIntervalType::TICKS, 30720, 0},
        {"ticks: 100", TimeIntervalType::TICKS, 100, 109},
        {"ticks: 1000", TimeIntervalType::TICKS, 1000, 65},
    };
    for (const Case& c : positions)
    {
        SCOPED_TRACE(c.name);
        control->setIntervalType(TimeIntervalType(c.type));
        control->setInterval(c.value);
        EXPECT_EQ(c.position, control->position());
    }
    // The interval is set while in ticks and the unit changed after, so switching units must
    // recompute the position.
    control->setInterval(640);
    control->setIntervalType(TimeIntervalType(TimeIntervalType::NOTE_INTERVAL));
    EXPECT_EQ(63, control->position());

    struct Interval
    {
        const char* name;
        int type;
        int position;
        int ticks;
    } intervals[] = {
        {"note: 127", TimeIntervalType::NOTE_INTERVAL, 127, 40},
        {"note: 0", TimeIntervalType::NOTE_INTERVAL, 0, 30720},
        {"note: 70", TimeIntervalType::NOTE_INTERVAL, 70, 480},
        {"note: 32", TimeIntervalType::NOTE_INTERVAL, 32, 1920},
        {"note: below 0", TimeIntervalType::NOTE_INTERVAL, -20, 30720},
        {"note: above 127", TimeIntervalType::NOTE_INTERVAL, 300, 40},
        {"ticks: 127", TimeIntervalType::TICKS, 127, 40},
        {"ticks: 0", TimeIntervalType::TICKS, 0, 30720},
        {"ticks: 100", TimeIntervalType::TICKS, 100, 164},
        {"ticks: above 127", TimeIntervalType::TICKS, 200, 40},
    };
    for (const Interval& c : intervals)
    {
        SCOPED_TRACE(c.name);
        control->setIntervalType(TimeIntervalType(c.type));
        EXPECT_EQ(c.ticks, control->intervalOf(c.position));
    }
    // setInterval, setIntervalType and intervalOf set by code never notify the listener.
    EXPECT_TRUE(recorder.intervals.empty());
}

TEST_F(TimeIntervalCtlTest, TheWheelShortensOverTheKnobAndLengthensOverTheValueBoxInNotes)
{
    control->setInterval(480);
    // In notes, one notch over the knob shortens 480 to 360 ("1/8 D"), while one notch over the
    // value box lengthens 480 to 640.
    wheelOver(control->knobRect(), 1);
    EXPECT_EQ(360, control->getValue());
    EXPECT_EQ("1/8 D", control->valueText());
    control->setInterval(480);
    wheelOver(control->valueRect(), 1);
    EXPECT_EQ(640, control->getValue());
    // A notch over the unit box changes nothing, so only two intervals are recorded.
    wheelOver(control->unitRect(), 1);
    EXPECT_EQ((std::vector<int>{360, 640}), recorder.intervals);

    useTicks();
    control->setInterval(480);
    // In ticks each notch over the value box is one tick: 480 − 3 = 477. From 41 the result is
    // clamped to 40, and the listener still hears 40.
    wheelOver(control->valueRect(), -3);
    EXPECT_EQ(477, control->getValue());
    control->setInterval(41);
    wheelOver(control->valueRect(), -3);
    // Clamped to the shortest interval.
    EXPECT_EQ(40, control->getValue());
    EXPECT_EQ(40, recorder.intervals.back());
}

TEST_F(TimeIntervalCtlTest, AValueOutsideTheTableShowsAQuestionMarkAndInvalidToo)
{
    control->setInterval(500);
    // 500 is not a note length, so it shows "?" in notes but "500" in ticks. setInvalid shows "?"
    // whatever the value.
    EXPECT_EQ("?", control->valueText());
    useTicks();
    EXPECT_EQ("500", control->valueText());
    EXPECT_EQ("PPQ", control->unitText());
    control->setInvalid(true);
    EXPECT_EQ("?", control->valueText());
}

TEST_F(TimeIntervalCtlTest, TheUnitBoxSwitchesUnitsAndKeepsTheValue)
{
    control->setInterval(960);
    // Each click on the unit box toggles between NOTE and PPQ and reports the new type, while the
    // 960-tick value is kept.
    clickAt(control->unitRect());
    EXPECT_EQ(TimeIntervalType::TICKS, control->getType().getType());
    EXPECT_EQ("PPQ", control->unitText());
    EXPECT_EQ((std::vector<int>{TimeIntervalType::TICKS}), recorder.types);
    EXPECT_EQ(960, control->getValue());
    clickAt(control->unitRect());
    EXPECT_EQ("NOTE", control->unitText());
}

TEST_F(TimeIntervalCtlTest, TypedTicksAreClampedAndEscapeDiscardsThem)
{
    useTicks();
    // A click on the value box opens an editor that takes the focus.
    clickAt(control->valueRect());
    HWND editor = control->getEditor();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(editor, GetFocus());
    SetWindowTextA(editor, "100000");
    SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
    // The editor goes away asynchronously after Enter, so the test waits for it. 100000 is clamped
    // to the 30720 maximum and reported once.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return control->getEditor() == nullptr; }, 2000,
                                       TestSupport::Handled::ALL));
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(30720, control->getValue());
    EXPECT_EQ((std::vector<int>{30720}), recorder.intervals);

    clickAt(control->valueRect());
    editor = control->getEditor();
    ASSERT_NE(nullptr, editor);
    SetWindowTextA(editor, "77");
    // Escape discards the typed 77: the value stays 30720 and nothing new is reported.
    SendMessageA(editor, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return control->getEditor() == nullptr; }, 2000,
                                       TestSupport::Handled::ALL));
    EXPECT_EQ(30720, control->getValue());
    EXPECT_EQ(1u, recorder.intervals.size());
}

TEST_F(TimeIntervalCtlTest, KnobDragsDivideByTheSensitivityAndAZeroSensitivityActsAsOne)
{
    useTicks();
    control->setInterval(1000);
    const int start = control->position();
    gui.registrySettings.setMouseSensitivity(2);
    // With sensitivity 2, a 10-pixel drag moves the knob 5 positions from its start at 1000 ticks.
    dragKnobUp(10);
    EXPECT_EQ(control->intervalOf(start + 5), control->getValue());

    control->setInterval(1000);
    gui.registrySettings.setMouseSensitivity(0);
    // Sensitivity 0 acts as 1, so the same drag moves 10 positions.
    dragKnobUp(10);
    EXPECT_EQ(control->intervalOf(start + 10), control->getValue());
    // Not captured any more: moving changes nothing.
    SendMessageA(control->getWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 0));
    EXPECT_EQ(control->intervalOf(start + 10), control->getValue());
}
}  // namespace
}  // namespace TimeIntervalCtlTest
