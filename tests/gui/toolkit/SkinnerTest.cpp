/*
 * Tests Gui::Skinner on a dialog of controls made by createControls. The areas covered are
 * button-style classification, wheel stepping of number and note fields, the value context menu,
 * check box and radio clicks, palette painting, the invalid-value marker, focus hand-back and help
 * on hit test. Most input is sent with SendMessageA, so it is handled before the call returns.
 * Posted messages and notifications to the host need pumpMessages before host->count is read.
 * Numeric bounds live in window properties named MIN, MAX, MINZERO and MAXZERO.
 */
#include "gui/toolkit/Skinner.h"

#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowText.h"

#include <gtest/gtest.h>
#include <string>

namespace SkinnerTest
{
namespace
{
using TestSupport::pumpMessages;

// The low word of wParam holds the key state and the high word holds the wheel delta. For -3
// notches the delta is -360, stored as a WORD and read back as a signed value by the receiver.
WPARAM wheel(int notches, bool shift)
{
    return MAKEWPARAM(shift ? MK_SHIFT : 0, static_cast<WORD>(notches * WHEEL_DELTA));
}

class SkinnerTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // When the base fixture skipped the test, no dialog is created.
        if (IsSkipped())
            return;
        dialog = createControls();
        ASSERT_NE(dialog, nullptr);
    }

    HWND item(int id) const { return GetDlgItem(dialog, id); }
    std::string text(int id) const { return Gui::WindowText::getDlgItemTextAsString(dialog, id); }
    bool checked(int id) const { return SendMessageA(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    HWND dialog = nullptr;
};

TEST(SkinnerStyleTest, ButtonStylesAreClassifiedInTheirOrder)
{
    struct Case
    {
        const char* name;
        LONG style;
        Gui::Skinner::ButtonKind kind;
    };
    // The last case shows that window-style bits outside the button type, such as WS_TABSTOP and
    // WS_VISIBLE, do not change the kind.
    const Case cases[] = {
        {"push", BS_PUSHBUTTON, Gui::Skinner::ButtonKind::PUSH},
        {"default push", BS_DEFPUSHBUTTON, Gui::Skinner::ButtonKind::PUSH},
        {"check box", BS_CHECKBOX, Gui::Skinner::ButtonKind::CHECK_BOX},
        {"auto check box", BS_AUTOCHECKBOX, Gui::Skinner::ButtonKind::CHECK_BOX},
        {"radio", BS_RADIOBUTTON, Gui::Skinner::ButtonKind::RADIO},
        {"3-state", BS_3STATE, Gui::Skinner::ButtonKind::CHECK_BOX},
        {"auto 3-state", BS_AUTO3STATE, Gui::Skinner::ButtonKind::CHECK_BOX},
        {"group box", BS_GROUPBOX, Gui::Skinner::ButtonKind::PUSH},
        {"auto radio", BS_AUTORADIOBUTTON, Gui::Skinner::ButtonKind::RADIO},
        {"owner drawn", BS_OWNERDRAW, Gui::Skinner::ButtonKind::RADIO},
        {"radio with other style bits", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE,
         Gui::Skinner::ButtonKind::RADIO},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gui::Skinner::classifyButtonStyle(c.style), c.kind);
    }
}

TEST_F(SkinnerTest, TheWheelStepsNumbersWithinTheirBounds)
{
    struct Step
    {
        int notches;
        bool shift;
        const char* expected;
    };
    struct Case
    {
        const char* name;
        int control;
        const char* start;
        int min;
        int max;
        bool zeroAsBlank;
        std::vector<Step> steps;
    };
    // "shift refused" shows that a step crossing a bound is refused, not clamped: 12 + 10 = 22 >
    // 16 leaves "12". "shift steps by ten" works the same way: 5 → 15, then 15 − 20 = −5 is below
    // 0, so "15" stays. In "signed through zero", positives carry "+" and zero shows blank even
    // with zeroAsBlank false: +3 − 3 gives "".
    const Case cases[] = {
        {"up within 1..16", IDC_TEST_EDIT, "12", 1, 16, false, {{1, false, "13"}}},
        {"shift refused above the bound", IDC_TEST_EDIT, "12", 1, 16, false, {{1, true, "12"}}},
        {"signed through zero",
         IDC_TEST_EDIT,
         "+3",
         -12,
         12,
         false,
         {{-3, false, ""}, {-1, false, "-1"}, {1, false, ""}, {2, false, "+2"}}},
        {"zero as blank", IDC_TEST_NUMBER, "", 0, 127, true, {{1, false, "1"}, {-1, false, ""}}},
        {"shift steps by ten", IDC_TEST_NUMBER, "5", 0, 127, false, {{1, true, "15"}, {-2, true, "15"}}},
        {"no bounds: 127 at most", IDC_TEST_EDIT, "127", 0, 0, false, {{1, false, "127"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const HWND edit = item(c.control);
        // The bound properties stay on a control from an earlier case, so they are removed first
        // to leave only this case's bounds.
        for (const char* name : {"MIN", "MAX", "MINZERO", "MAXZERO"})
            RemovePropA(edit, name);
        // A min and max of 0 mean no bounds are set, which tests the default cap of 127.
        if (c.min != 0 || c.max != 0)
            Gui::Skinner::setMinMax(dialog, c.control, c.min, c.max);
        Gui::Skinner::showZeroAsBlank(dialog, c.control, c.zeroAsBlank);
        SetWindowTextA(edit, c.start);
        for (const Step& step : c.steps)
        {
            SendMessageA(edit, WM_MOUSEWHEEL, wheel(step.notches, step.shift), 0);
            EXPECT_EQ(text(c.control), step.expected);
        }
    }
}

TEST_F(SkinnerTest, ANoteFieldStepsNoteNamesAndAnOctaveWithShift)
{
    // The SHOW_NOTE_STRING property turns the field into a note field. A shift step moves one
    // octave (C4 → C5) and a plain step moves one semitone (C5 → C#5).
    SetPropA(item(IDC_TEST_NOTE), "SHOW_NOTE_STRING", reinterpret_cast<HANDLE>(1));
    SetWindowTextA(item(IDC_TEST_NOTE), "C4");
    SendMessageA(item(IDC_TEST_NOTE), WM_MOUSEWHEEL, wheel(1, true), 0);
    EXPECT_EQ(text(IDC_TEST_NOTE), "C5");
    SendMessageA(item(IDC_TEST_NOTE), WM_MOUSEWHEEL, wheel(1, false), 0);
    EXPECT_EQ(text(IDC_TEST_NOTE), "C#5");
    // The top note stays the top note.
    SetWindowTextA(item(IDC_TEST_NOTE), "G9");
    SendMessageA(item(IDC_TEST_NOTE), WM_MOUSEWHEEL, wheel(1, false), 0);
    EXPECT_EQ(text(IDC_TEST_NOTE), "G9");
}

TEST_F(SkinnerTest, NoWheelPassesTheGuiWheelToTheParent)
{
    // With no-wheel set, the toolkit's wheel message goes to the parent, so the host sees exactly
    // one MSG_MOUSE_WHEEL. Neither wheel message changes the value.
    Gui::Skinner::setNoWheel(dialog, IDC_TEST_EDIT, true);
    SetWindowTextA(item(IDC_TEST_EDIT), "5");
    SendMessageA(item(IDC_TEST_EDIT), Gui::GuiMessages::MSG_MOUSE_WHEEL, wheel(1, false), 0);
    SendMessageA(item(IDC_TEST_EDIT), WM_MOUSEWHEEL, wheel(1, false), 0);
    EXPECT_EQ(text(IDC_TEST_EDIT), "5");
    EXPECT_EQ(host->count(Gui::GuiMessages::MSG_MOUSE_WHEEL), 1u);
}

// GetPropA returns null for a missing property, so a bound of 0 cannot be stored as MIN or MAX. It
// is kept as the MINZERO or MAXZERO flag instead. Setting a bound of either kind removes the
// property of the other kind.
TEST_F(SkinnerTest, ABoundOfZeroAndANonZeroBoundReplaceEachOther)
{
    const HWND edit = item(IDC_TEST_EDIT);
    Gui::Skinner::setMin(edit, 0);
    Gui::Skinner::setMin(edit, 3);
    EXPECT_EQ(GetPropA(edit, "MINZERO"), nullptr);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(GetPropA(edit, "MIN")), 3);
    Gui::Skinner::setMax(edit, 9);
    Gui::Skinner::setMax(edit, 0);
    EXPECT_EQ(GetPropA(edit, "MAX"), nullptr);
    EXPECT_NE(GetPropA(edit, "MAXZERO"), nullptr);
}

// The range 0..127 gives 128 values. Nine columns is what 15 items per column gives: eight full
// columns hold 120 items and the ninth holds 8. Since the range starts at 0, item index 20 is the
// value 20 and choosing index 99 writes "99".
TEST_F(SkinnerTest, TheValueMenuListsTheValuesInColumnsWithTheCurrentOneChecked)
{
    const HWND edit = item(IDC_TEST_EDIT);
    Gui::Skinner::setMinMax(dialog, IDC_TEST_EDIT, 0, 127);
    SetWindowTextA(edit, "20");
    int count = 0;
    int columns = 0;
    std::vector<int> checkedItems;
    GuiTest::DuringModalLoop inspect([&] {
        const HMENU menu = GuiTest::openMenu();
        count = GetMenuItemCount(menu);
        columns = 1;
        for (int i = 0; i < count; ++i)
        {
            columns += (GuiTest::itemType(menu, i) & MFT_MENUBREAK) != 0 ? 1 : 0;
            if (GuiTest::itemChecked(menu, i))
                checkedItems.push_back(i);
        }
        GuiTest::chooseOpenMenuItem(99);
    });
    // SendMessageA blocks inside the menu's modal loop, so the inspecting callback has run by the
    // time it returns.
    SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(30, 30));
    EXPECT_EQ(count, 128);
    EXPECT_EQ(columns, 9);
    EXPECT_EQ(checkedItems, std::vector<int>{20});
    EXPECT_EQ(text(IDC_TEST_EDIT), "99");
}

TEST_F(SkinnerTest, AValueMenuOfMoreThan500ValuesLeavesTheStandardMenu)
{
    // 0..600 is 601 values, more than 500, so handleContextMenu returns false and the standard
    // menu stays. The second range has only 16 values but is refused as well, which shows that a
    // minimum below zero also leaves the standard menu.
    Gui::Skinner::setMinMax(dialog, IDC_TEST_EDIT, 0, 600);
    const Gui::Skinner probe(gui);
    EXPECT_FALSE(probe.handleContextMenu(item(IDC_TEST_EDIT), 0, MAKELPARAM(30, 30)));
    Gui::Skinner::setMinMax(dialog, IDC_TEST_EDIT, -5, 10);
    EXPECT_FALSE(probe.handleContextMenu(item(IDC_TEST_EDIT), 0, MAKELPARAM(30, 30)));
}

TEST_F(SkinnerTest, ACheckBoxToggledOnlyByReleasesInsideAndTwiceByADoubleClick)
{
    const HWND box = item(IDC_TEST_CHECK);
    EXPECT_FALSE(checked(IDC_TEST_CHECK));
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    // A release at x 500 is outside the box, so the press does not toggle it. Only the later
    // release inside does.
    SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(500, 3));
    EXPECT_FALSE(checked(IDC_TEST_CHECK));
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(checked(IDC_TEST_CHECK));
    // The focus notification to the host is posted, so it is counted only after pumping.
    pumpMessages();
    EXPECT_GE(host->count(Gui::GuiMessages::MSG_SET_FOCUS), 1u);

    // A double click: down, up, double click (becomes a second down), up.
    PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    PostMessageA(box, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    pumpMessages();
    PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    pumpMessages();
    EXPECT_TRUE(checked(IDC_TEST_CHECK));

    // BM_SETCHECK can uncheck a check box, unlike a radio button in the next test.
    SendMessageA(box, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_FALSE(checked(IDC_TEST_CHECK));
}

TEST_F(SkinnerTest, RadioButtonsAreCheckedNeverUncheckedAndClearTheirGroup)
{
    SendMessageA(item(IDC_TEST_RADIO1), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(checked(IDC_TEST_RADIO1));
    // A radio button ignores a request to uncheck it. Only checking another radio in its group
    // clears it.
    SendMessageA(item(IDC_TEST_RADIO1), BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_TRUE(checked(IDC_TEST_RADIO1));
    SendMessageA(item(IDC_TEST_RADIO2), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(item(IDC_TEST_RADIO2), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(checked(IDC_TEST_RADIO2));
    EXPECT_FALSE(checked(IDC_TEST_RADIO1));
}

TEST_F(SkinnerTest, ButtonsAndEditsArePaintedInThePalette)
{
    // Push button at rest, pressed (checked), then disabled; the edit's two frame lines; the background.
    const auto expectPixel = [](HWND window, int x, int y, COLORREF colour) {
        EXPECT_EQ(GuiTest::pixel(window, x, y, colour), colour);
    };
    expectPixel(item(IDC_TEST_PUSH), 2, 2, Gui::GdiManager::DARK_GREEN);
    // The CHECKED property makes a push button draw as pressed.
    SetPropA(item(IDC_TEST_PUSH), "CHECKED", reinterpret_cast<HANDLE>(1));
    expectPixel(item(IDC_TEST_PUSH), 2, 2, Gui::GdiManager::LIGHT_LIGHT_GREEN);
    EnableWindow(item(IDC_TEST_PUSH), FALSE);
    expectPixel(item(IDC_TEST_PUSH), 2, 2, Gui::GdiManager::DARK_GREY);
    expectPixel(item(IDC_TEST_CHECK), 2, 2, Gui::GdiManager::DARK_GREEN);

    const HWND edit = item(IDC_TEST_EDIT);
    // The edit's frame is in the non-client area, so it is repainted with RDW_FRAME and read from
    // the screen. The outer line is DARK_GREEN and the line one pixel inside is BLACK.
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    RECT bounds = {};
    GetWindowRect(edit, &bounds);
    EXPECT_EQ(GuiTest::settledScreenPixel(bounds.left, bounds.top + 5, Gui::GdiManager::DARK_GREEN),
              Gui::GdiManager::DARK_GREEN);
    EXPECT_EQ(GuiTest::settledScreenPixel(bounds.left + 1, bounds.top + 5, Gui::GdiManager::BLACK),
              Gui::GdiManager::BLACK);
    expectPixel(dialog, 1, 1, Gui::GdiManager::BLACK);
}

TEST_F(SkinnerTest, InvalidValuesShowAQuestionMarkMarkedAsSetByCode)
{
    Gui::Skinner::indicateInvalidValue(dialog, IDC_TEST_EDIT, true);
    EXPECT_EQ(text(IDC_TEST_EDIT), "?");
    // The "?" counts as text set by code: checkAndClearMySet reports it once. GRAYTEXT is set
    // while the value is invalid and removed when it is not.
    EXPECT_TRUE(Gui::WindowText::checkAndClearMySet(dialog, IDC_TEST_EDIT));
    EXPECT_NE(GetPropA(item(IDC_TEST_EDIT), "GRAYTEXT"), nullptr);
    Gui::Skinner::indicateInvalidValue(dialog, IDC_TEST_EDIT, false);
    EXPECT_EQ(GetPropA(item(IDC_TEST_EDIT), "GRAYTEXT"), nullptr);
}

TEST_F(SkinnerTest, EscapeAndEnterHandTheFocusBack)
{
    SendMessageA(item(IDC_TEST_EDIT), WM_KEYDOWN, VK_RETURN, 0);
    SendMessageA(item(IDC_TEST_EDIT), WM_KEYDOWN, VK_ESCAPE, 0);
    pumpMessages();
    // Enter and Escape each post one focus hand-back to the host, which makes two in total.
    EXPECT_EQ(host->count(Gui::GuiMessages::MSG_SET_FOCUS), 2u);
}

TEST_F(SkinnerTest, ControlsShowTheirHelpOnHitTest)
{
    SendMessageA(item(IDC_TEST_EDIT), WM_NCHITTEST, 0, 0);
    SendMessageA(item(IDC_TEST_PUSH), WM_NCHITTEST, 0, 0);
    // Each control logs displayHelp once on WM_NCHITTEST.
    EXPECT_EQ(gui.log.count("displayHelp"), 2u);
}
}  // namespace
}  // namespace SkinnerTest
