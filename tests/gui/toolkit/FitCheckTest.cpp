// The fit check on windows made to fit or not, and over the whole GUI with every screen shown.
#include "FitCheck.h"

#include "GuiTestSupport.h"
#include "root/PelGuiFixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace FitCheckTest
{
// Puts each fault on its own line for the failure message.
std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines)
        out << line << "\n";
    return out.str();
}

class FitCheckTest : public GuiTest::GuiFixture
{
  protected:
    // A container in the host and a child in it, in the GUI's menu font.
    HWND makeChild(const char* kind, const char* text, DWORD style, const RECT& place)
    {
        // Each call makes a fresh 200 by 40 container at (10, 10) in the host; the caller destroys
        // it, and the child with it.
        container = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 40, host->get(),
                                    nullptr, nullptr, nullptr);
        // The RECT gives left, top, right and bottom; they become a position and a size here.
        const HWND child = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, place.left,
                                           place.top, place.right - place.left, place.bottom - place.top,
                                           container, nullptr, nullptr, nullptr);
        // Sent before checkFit runs, so text is measured in the same font the child draws with.
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(gdi->getFont9().getHandle()), FALSE);
        return child;
    }

    HWND container = nullptr;
};

TEST_F(FitCheckTest, FindsAChildOutsideItsParentAndATextLargerThanItsControl)
{
    struct Case
    {
        const char* name;
        const char* kind;
        const char* text;
        DWORD style;
        RECT place;
        bool fits;
    };
    // Each place is relative to the 200 by 40 container. For example, top 20 and bottom 50 reach
    // past its height of 40, and left -3 starts outside it. The zero-height child at y 45 and
    // right 250 lies outside but has no area, so it still fits.
    const Case cases[] = {
        {"a label with room", "Static", "Chan:", SS_LEFT, {5, 5, 100, 25}, true},
        {"a label too narrow for its words",
         "Static",
         "Note On Translation:",
         SS_LEFT,
         {5, 5, 60, 25},
         false},
        {"a label shorter than its font", "Static", "Zone:", SS_LEFT, {5, 5, 100, 9}, false},
        {"a centred label too narrow", "Static", "Current Program:", SS_CENTER, {5, 5, 40, 25}, false},
        {"a field with room", "Edit", "16383", ES_CENTER, {5, 5, 80, 25}, true},
        {"a field too narrow for its value", "Edit", "16383", ES_CENTER, {5, 5, 24, 25}, false},
        {"a button with room", "Button", "Save", BS_PUSHBUTTON, {5, 5, 80, 30}, true},
        {"a button too narrow", "Button", "Save to File...", BS_PUSHBUTTON, {5, 5, 40, 30}, false},
        {"a child reaching below its parent", "Static", "A", SS_LEFT, {5, 20, 60, 50}, false},
        {"a child left of its parent", "Static", "A", SS_LEFT, {-3, 5, 60, 25}, false},
        {"a child without area outside", "Static", "", SS_LEFT, {150, 45, 250, 45}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        makeChild(c.kind, c.text, c.style, c.place);
        const GuiTest::FitReport report = GuiTest::checkFit(container);
        // The walk counts the container and its one child.
        EXPECT_EQ(report.windowsWalked, 2);
        EXPECT_EQ(report.faults.empty(), c.fits) << joined(report.faults);
        // Destroying each case's container keeps the next case's walk at two windows.
        DestroyWindow(container);
    }
}

TEST_F(FitCheckTest, FindsALabelsTextUnderASibling)
{
    // The label fits alone first, so the single fault after the edit is added comes from the
    // overlap.
    const HWND label = makeChild("Static", "Velocity:", SS_LEFT, RECT{5, 5, 120, 25});
    EXPECT_TRUE(GuiTest::checkFit(container).faults.empty());
    // The edit starts at x 30, over the label's text, and the fault names the covering sibling's
    // class.
    CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 30, 5, 60, 20, container, nullptr, nullptr,
                    nullptr);
    const GuiTest::FitReport report = GuiTest::checkFit(container);
    ASSERT_EQ(report.faults.size(), 1u) << joined(report.faults);
    EXPECT_NE(report.faults[0].find("under Edit"), std::string::npos) << report.faults[0];
    EXPECT_NE(label, nullptr);
}

// Uses the full GUI fixture instead of the toolkit host.
class WholeGuiFitTest : public PelGuiFixture
{
};

// Every screen shown at once: each panel holds its pixel-sized widgets, each label, field and button its
// text.
TEST_F(WholeGuiFitTest, EveryScreenOfTheGuiFitsWhole)
{
    // Every screen is shown before the check, so any hidden panel's contents are also inside the
    // walk.
    createGui();
    gui->initialize();
    gui->showHelp(true);
    gui->showDisplay(true);
    gui->showOsc(true);
    gui->showJoystick(true);
    gui->showMidiInput(true);
    gui->showComputerInput(true);
    gui->showControl(true);
    gui->showLayer(true);
    gui->showCc(true);
    gui->showZone(true);
    TestSupport::pumpMessages();
    const GuiTest::FitReport report = GuiTest::checkFit(window());
    // More than 80 windows walked shows the check went through the whole tree and not only the top
    // window.
    EXPECT_GT(report.windowsWalked, 80);
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);
}
}  // namespace FitCheckTest
