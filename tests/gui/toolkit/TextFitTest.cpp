// Labels and fields sized from their text measured in their own font.
#include "gui/toolkit/TextFit.h"

#include "FitCheck.h"
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

namespace TextFitTest
{
// Each test adds its controls to a 300×40 static "row" inside the host, so that row is their
// parent for fitting and placement.
class TextFitTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        row = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 40, host->get(), nullptr,
                              nullptr, nullptr);
    }

    // Children sit at y 10 with height 10 and get the 9-point font, so TextFit measures in the
    // same font the control draws with.
    HWND add(const char* kind, const char* text, DWORD style, int x, int width)
    {
        const HWND child = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, 10, width, 10,
                                           row, nullptr, nullptr, nullptr);
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(gdi->getFont9().getHandle()), FALSE);
        return child;
    }

    // Maps the window's screen rectangle into its parent's client coordinates; a RECT is passed as
    // its two POINTs.
    static RECT place(HWND window)
    {
        RECT bounds = {};
        GetWindowRect(window, &bounds);
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
        return bounds;
    }

    HWND row = nullptr;
};

TEST_F(TextFitTest, ALabelGrowsIntoTheFreeSideOfItsRowAndNeverPastItsParent)
{
    struct Case
    {
        const char* name;
        DWORD style;
        int x;
        bool fieldRightAfter;
        bool keepsLeft;
        bool keepsRight;
    };
    // A right-aligned label grows left and a left-aligned one grows right. A field starting at the
    // label's right edge (x + 30) pushes a left-aligned label to grow left. At the parent's left
    // edge a label cannot grow left, so it grows right even past the field.
    const Case cases[] = {
        {"left-aligned with room on the right", SS_LEFT, 100, false, true, false},
        {"right-aligned with room on the left", SS_RIGHT, 100, false, false, true},
        {"left-aligned with a field right after it", SS_LEFT, 100, true, false, true},
        {"at the parent's left edge with a field right after it", SS_RIGHT, 0, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const HWND label = add("Static", "Note Off Translation:", c.style, c.x, 30);
        if (c.fieldRightAfter)
            add("Edit", "", 0, c.x + 30, 60);
        const RECT before = place(label);
        Gui::TextFit::fitToOwnText(label);
        const RECT after = place(label);
        EXPECT_EQ(after.left == before.left, c.keepsLeft);
        EXPECT_EQ(after.right == before.right, c.keepsRight);
        EXPECT_GE(after.left, 0);
        // The fitted size must equal exactly the size the text needs, not merely hold it.
        const SIZE needed = Gui::TextFit::neededSize(label, "Note Off Translation:");
        EXPECT_EQ(after.right - after.left, needed.cx);
        EXPECT_EQ(after.bottom - after.top, needed.cy);
        // The first child is read again after each destroy, so the row is empty before the next
        // case.
        for (HWND child = GetWindow(row, GW_CHILD); child != nullptr; child = GetWindow(row, GW_CHILD))
            DestroyWindow(child);
    }
}

TEST_F(TextFitTest, AFieldFittedToItsWidestValueShowsItWhole)
{
    // Starts 20 pixels wide with a border, centring and a 2-pixel left margin, so fitting must
    // allow for all of them. Id 77 is how fitFields finds the field.
    const HWND field = add("Edit", "", ES_CENTER | WS_BORDER, 50, 20);
    SendMessageA(field, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(2, 0));
    SetWindowLongPtrA(field, GWLP_ID, 77);
    Gui::TextFit::fitFields(row, {{77, "16383"}});
    SetWindowTextA(field, "16383");
    const GuiTest::FitReport report = GuiTest::checkFit(row);
    EXPECT_TRUE(report.faults.empty()) << (report.faults.empty() ? "" : report.faults[0]);
}
}  // namespace TextFitTest
