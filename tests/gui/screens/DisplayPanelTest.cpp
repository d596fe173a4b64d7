// The display panel in the GUI root, fed by a real display log: the log's lines, the view's limit, Clear
// and Copy, the resize drag, the height handed to the core and a GUI that goes while the log floods it.

#include "backend/display/DisplayLog.h"
#include "base/PelMidiMessage.h"
#include "root/PelGuiFixture.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace DisplayPanelTest
{
namespace
{
using Gui::Display::DisplayPanel;

// PelGuiFixture supplies the fake core, the posts log and createGui. createWithDisplay sets the
// core's display state before the GUI is created, so the panel is shown from the start.
class DisplayPanelTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        if (host->get() == nullptr)
            GTEST_SKIP() << "no display for a window";
    }
    void createWithDisplay()
    {
        core.screenState.display = true;
        createGui();
    }
    DisplayPanel& panel() { return gui->getDisplayPanel(); }
    std::string viewText()
    {
        const HWND view = panel().getTextView();
        // Sized to the length plus one for the terminator, then cut to the count GetWindowTextA
        // really copied.
        std::string text(static_cast<size_t>(GetWindowTextLengthA(view)) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(view, &text[0], static_cast<int>(text.size()))));
        return text;
    }
    bool viewEndsWith(const std::string& tail)
    {
        const std::string text = viewText();
        // The size check keeps the compare offset from going below zero when the text is shorter
        // than the tail.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    int panelHeight()
    {
        RECT bounds = {};
        GetWindowRect(panel().getWindow(), &bounds);
        return bounds.bottom - bounds.top;
    }
};

TEST_F(DisplayPanelTest, TheLogsTextAndPlayedEventsShowInTheView)
{
    createWithDisplay();
    ASSERT_TRUE(gui->isDisplayPanelShowing());
    // The new view first holds the log's banner and nothing else.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return viewText() == Backend::Display::DisplayLog::BANNER; },
                                       5000, TestSupport::Handled::ALL));
    // Text posted through the log's message manager reaches the view only later, so the check
    // waits for it.
    core.displayLog.getMessageManager().postAppendText("Port opened\r\n");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return viewEndsWith("Port opened\r\n"); }, 5000,
                                       TestSupport::Handled::ALL));
    gui->displayMidiOutputEvent(Backend::MidiEngine::PelMidiMessage(
        Backend::MidiEngine::MidiMessage::CONTROLLER_CHANGE, 7, 100, 0, -1, -1, -1, -1));
    // "Port opened\r\n" has 13 characters, so the position of its end below the size means the
    // event added text after it.
    EXPECT_TRUE(
        TestSupport::waitUntil([&] { return viewText().find("Port opened\r\n") + 13 < viewText().size(); },
                               5000, TestSupport::Handled::ALL));
    // The panel's shown count matches the view's length in characters.
    EXPECT_EQ(static_cast<int>(viewText().size()), panel().getShownCount());
}

TEST_F(DisplayPanelTest, OnlyAShownPanelWakesTheGuiToAskForText)
{
    // Without the display state the panel is created hidden.
    createGui();
    ASSERT_FALSE(gui->isDisplayPanelShowing());
    const HWND window = panel().getWindow();
    // A poll tick waits as a WM_TIMER of the panel's window.
    const auto ticks = [window] {
        MSG msg;
        return PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_NOREMOVE) != FALSE;
    };
    const auto ticksWithin = [&](DWORD milliseconds) {
        return TestSupport::waitUntil(ticks, milliseconds, TestSupport::Handled::SENT);
    };
    // While the panel is hidden, no tick comes within three poll periods.
    EXPECT_FALSE(ticksWithin(3 * DisplayPanel::POLL_MS));

    gui->showDisplay(true);
    EXPECT_TRUE(ticksWithin(5000));
    core.displayLog.getMessageManager().postAppendText("Shown again\r\n");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return viewEndsWith("Shown again\r\n"); }, 5000,
                                       TestSupport::Handled::ALL));

    gui->showDisplay(false);
    TestSupport::pumpMessages();
    // After hiding and pumping, the ticks stop again.
    EXPECT_FALSE(ticksWithin(3 * DisplayPanel::POLL_MS));
}

TEST_F(DisplayPanelTest, TheViewDropsItsOlderHalfBeforeItWouldPassItsLimitAndRefusesTooLongTexts)
{
    createGui();
    // 29950 characters in two halves of 14975 each.
    panel().setText((std::string(14975, 'o') + std::string(14975, 'n')).c_str());
    ASSERT_EQ(29950, panel().getShownCount());
    const std::string line(100, 'x');
    // Adding 100 would make 30050, above the 29999 the view takes. The older half (the 'o's) goes
    // first, leaving 14975 + 100 = 15075.
    panel().appendText(line.c_str());
    EXPECT_EQ(std::string(14975, 'n') + line, viewText());
    EXPECT_EQ(15075, panel().getShownCount());

    // A 30000-character text is refused and leaves the view unchanged, while 29999 is accepted.
    panel().setText(std::string(30000, 'z').c_str());
    EXPECT_EQ(std::string(14975, 'n') + line, viewText());
    panel().setText(std::string(29999, 'y').c_str());
    EXPECT_EQ(29999, panel().getShownCount());
}

TEST_F(DisplayPanelTest, ClearEmptiesTheViewAndCopyLeavesTheTextOnTheClipboardWithoutASelection)
{
    createWithDisplay();
    panel().setText("line one\r\nline two\r\n");
    const HWND view = panel().getTextView();
    {
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(1); });
        // Item 1 of the view's context menu is Copy. The menu is opened at screen point (100,
        // 100).
        SendMessageA(view, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view), MAKELPARAM(100, 100));
    }
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(nullptr, data);
    EXPECT_STREQ("line one\r\nline two\r\n", static_cast<const char*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(view, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Copy leaves no selection behind: start and end are equal.
    EXPECT_EQ(start, end);

    {
        // Item 0 is Clear, which empties both the view and the shown count.
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(0); });
        SendMessageA(view, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view), MAKELPARAM(100, 100));
    }
    EXPECT_EQ("", viewText());
    EXPECT_EQ(0, panel().getShownCount());
}

TEST_F(DisplayPanelTest, DraggingTheViewsBottomEdgeResizesThePanelToAtLeast25)
{
    core.registrySettings.setDisplayHeight(120);
    createWithDisplay();
    // The registry height becomes the panel's height.
    EXPECT_EQ(120, panelHeight());
    const HWND view = panel().getTextView();
    RECT client = {};
    GetClientRect(view, &client);
    // A press above the edge zone selects nothing and starts nothing.
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 2));
    EXPECT_FALSE(panel().isDragging());

    RECT bounds = {};
    GetWindowRect(panel().getWindow(), &bounds);
    // Five pixels above the view's bottom lies inside the edge zone, so the drag starts.
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, client.bottom - 5));
    ASSERT_TRUE(panel().isDragging());
    const HWND panelWindow = panel().getWindow();
    // The move and the release are sent to the panel window in its client coordinates.
    SendMessageA(panelWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 150));
    SendMessageA(panelWindow, WM_LBUTTONUP, 0, MAKELPARAM(20, 195));
    EXPECT_FALSE(panel().isDragging());
    POINT release = {20, 195};
    ClientToScreen(panelWindow, &release);
    // The new height keeps the 5-pixel offset of the press. For example, with the panel's top at
    // 100 and the release at screen y 295, the height is 295 + 5 - 100 = 200.
    EXPECT_EQ(release.y + 5 - bounds.top, panelHeight());
    RECT viewBounds = {};
    GetClientRect(view, &viewBounds);
    EXPECT_GT(viewBounds.bottom, client.bottom);

    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, viewBounds.bottom - 5));
    // A release far above the panel clamps the height to MIN_HEIGHT, and the mouse capture is
    // released.
    SendMessageA(panelWindow, WM_LBUTTONUP, 0, MAKELPARAM(20, -300));
    EXPECT_EQ(DisplayPanel::MIN_HEIGHT, panelHeight());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(DisplayPanelTest, TheHeightGoesToTheCoreWhenTheWindowGoes)
{
    core.registrySettings.setDisplayHeight(10);
    createWithDisplay();
    // The stored height of 10 is below the minimum, so the panel opens at MIN_HEIGHT.
    EXPECT_EQ(DisplayPanel::MIN_HEIGHT, panelHeight());
    gui->destroy();
    const std::vector<std::string> calls = posts.log.getCalls();
    // The clamped height, 25, is what the core receives when the GUI is destroyed.
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "postSetDisplayHeight(25)"));
}

TEST_F(DisplayPanelTest, AGuiDeletedWhileTheLogFloodsItEndsCleanly)
{
    // Three rounds of creating the GUI, flooding it and deleting it while the flood runs.
    for (int round = 0; round < 3; ++round)
    {
        createWithDisplay();
        std::atomic<bool> stop{false};
        // Posts up to 600 pairs of append and show, and stops early once stop is set.
        std::thread flood([&] {
            Backend::Display::DisplayMessageManager& log = core.displayLog.getMessageManager();
            for (int i = 0; i < 600 && !stop.load(); ++i)
            {
                log.postAppendText("Event line of the flood\r\n");
                log.postMessage(Backend::Display::DisplayMessageManager::MSG_SHOW_NEW_TEXT, 0, 0);
            }
        });
        // Waits until more than 1000 characters show, or for 3 seconds. The result is not checked,
        // since the deletion must end cleanly either way.
        TestSupport::waitUntil([&] { return panel().getShownCount() > 1000; }, 3000,
                               TestSupport::Handled::ALL);
        // The GUI is deleted while the thread may still be posting. Only then is stop set and the
        // thread joined.
        gui.reset();
        stop.store(true);
        flood.join();
    }
    // The log still runs and takes no listener that is gone.
    EXPECT_TRUE(core.displayLog.getMessageManager().postMessage(
        Backend::Display::DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0));
}

TEST_F(DisplayPanelTest, TheLargeFontSettingSwitchesTheViewsFont)
{
    createWithDisplay();
    const HWND view = panel().getTextView();
    // The view starts with the GDI manager's small font.
    EXPECT_EQ(gui->getGdiManager().getSmallFont().getHandle(),
              reinterpret_cast<HFONT>(SendMessageA(view, WM_GETFONT, 0, 0)));
    gui->handleLargeDisplayFontChanged(true);
    EXPECT_TRUE(panel().isLargeFont());
    EXPECT_EQ(gui->getGdiManager().getLargeFont().getHandle(),
              reinterpret_cast<HFONT>(SendMessageA(view, WM_GETFONT, 0, 0)));
}
}  // namespace
}  // namespace DisplayPanelTest
