// The music keyboard in a real window: its key geometry, the hilight counts and colours, the selection
// operations and the notes that mouse presses, moves, releases and leaving report to the parent.

#include "gui/toolkit/MusicKeyboardCtl.h"

#include "GuiTestSupport.h"
#include "gui/toolkit/WidgetMessages.h"

#include <string>
#include <vector>

namespace MusicKeyboardCtlTest
{
namespace
{
class MusicKeyboardCtlTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        const WindowsLib::Brush& background = gdi->getBackroundBrush();
        // Ten brushes: keys use the unselected and selected button colours and the frame brush,
        // and every other slot gets the background, so the tests see only those colours.
        const Gui::MusicKeyboardCtl::Brushes brushes = {&gdi->getUnselectedButtonBrush(),
                                                        &gdi->getSelectedButtonBrush(),
                                                        &background,
                                                        &gdi->getSelectedButtonBrush(),
                                                        &background,
                                                        &background,
                                                        &background,
                                                        &background,
                                                        &background,
                                                        &gdi->getFrameBrush()};
        keyboard = std::make_unique<Gui::MusicKeyboardCtl>(gui, brushes);
        // The last argument, 115, comes back as lParam in every note message, as heard checks.
        keyboard->create(GetModuleHandleA(nullptr), host->get(), 10, 10, 115);
        TestSupport::pumpMessages();
    }
    void TearDown() override
    {
        // Destroys the keyboard's window before the fixture tears down the host it lives in.
        keyboard.reset();
        GuiFixture::TearDown();
    }
    // The notes the parent heard, as "L+60" (left press), "L-60" (left release), "R+..." and "R-...".
    std::vector<std::string> heard() const
    {
        std::vector<std::string> notes;
        for (const GuiTest::Received& r : host->received)
        {
            // Maps each note message to its two-letter prefix; any other message gets nullptr and
            // is skipped.
            const char* kind = r.message == Gui::WidgetMessages::UD_MKLNOTEON    ? "L+"
                               : r.message == Gui::WidgetMessages::UD_MKLNOTEOFF ? "L-"
                               : r.message == Gui::WidgetMessages::UD_MKRNOTEON  ? "R+"
                               : r.message == Gui::WidgetMessages::UD_MKRNOTEOFF ? "R-"
                                                                                 : nullptr;
            if (kind == nullptr)
                continue;
            // Every note message must carry 100 in wParam's high word and 115 in lParam; the note
            // number is the low word.
            EXPECT_EQ(100u, HIWORD(r.wParam));
            EXPECT_EQ(115, r.lParam);
            notes.push_back(kind + std::to_string(LOWORD(r.wParam)));
        }
        return notes;
    }
    // The centre of a key's lower part (white keys) or of the key (black keys), in client pixels.
    POINT keyPoint(int note) const
    {
        const RECT bounds = keyboard->keyBounds(note);
        // Black keys are hit at y 15 and white keys at y 38, below the black keys, so each point
        // falls on exactly one key.
        const int y = Gui::MusicKeyboardCtl::isBlack(note) ? 15 : 38;
        return POINT{(bounds.left + bounds.right) / 2, y};
    }
    LPARAM clientParam(int note) const
    {
        const POINT point = keyPoint(note);
        return MAKELPARAM(point.x, point.y);
    }
    LPARAM screenParam(int note) const
    {
        POINT point = keyPoint(note);
        // WM_NCHITTEST takes screen coordinates, unlike the button messages.
        ClientToScreen(keyboard->getWindow(), &point);
        return MAKELPARAM(point.x, point.y);
    }

    std::unique_ptr<Gui::MusicKeyboardCtl> keyboard;
};

TEST_F(MusicKeyboardCtlTest, KeysLieWhereTheKeyboardDrawsThemAndSharedPixelsBelongToTheLowerNote)
{
    RECT client = {};
    GetClientRect(keyboard->getWindow(), &client);
    // The client area is exactly the size the class declares.
    EXPECT_EQ(Gui::MusicKeyboardCtl::WIDTH, client.right);
    EXPECT_EQ(Gui::MusicKeyboardCtl::HEIGHT, client.bottom);
    struct Case
    {
        const char* name;
        POINT point;
        // Column x 9 belongs to C#0 at y 10 but to D0 at y 30, and y 2 lies in the strip above the
        // keys while y 3 is already C0. F#10 is probed at x 518.
        int note;
    } cases[] = {
        {"C0 top left", {0, 3}, 0},
        {"C#0", {5, 10}, 1},
        {"first column right of C#0's paint, above 28", {9, 10}, 1},
        {"the same column below the black keys", {9, 30}, 2},
        {"D0 between the black keys", {10, 10}, 2},
        {"strip above the keys", {3, 2}, -1},
        {"gap right of C0", {6, 35}, 0},
        {"C of octave 5", {245, 40}, 60},
        {"G10, the last key", {520, 40}, 127},
        {"right of the last key", {525, 40}, -1},
        {"F#10", {520 - 28 + 25 + 1, 10}, 126},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.note, keyboard->hitTest(c.point));
    }
}

TEST_F(MusicKeyboardCtlTest, TwoNoteOnsAndOneOffKeepAKeyLitAndCountsNeverFallBelowZero)
{
    const POINT c4 = keyPoint(60);
    const COLORREF normal = gdi->getUnselectedButtonBrush().getColor();
    const COLORREF lit = gdi->getSelectedButtonBrush().getColor();
    ASSERT_EQ(normal, GuiTest::pixel(keyboard->getWindow(), c4.x, c4.y, normal));
    keyboard->hilightNote(Note(60), true);
    keyboard->hilightNote(Note(60), true);
    // Two presses and one release leave a count of 1, so the key stays lit.
    keyboard->hilightNote(Note(60), false);
    EXPECT_EQ(1, keyboard->getKey(60).hilightCount);
    EXPECT_EQ(lit, GuiTest::pixel(keyboard->getWindow(), c4.x, c4.y, lit));
    keyboard->hilightNote(Note(60), false);
    // The second extra release must not push the count below zero.
    keyboard->hilightNote(Note(60), false);
    EXPECT_EQ(0, keyboard->getKey(60).hilightCount);
    EXPECT_EQ(normal, GuiTest::pixel(keyboard->getWindow(), c4.x, c4.y, normal));
    // A note above 127 is ignored.
    keyboard->hilightNote(Note(200), true);

    keyboard->hilightNote(Note(61), true);
    keyboard->hilightNote(Note(64), true);
    keyboard->clearHilight();
    EXPECT_EQ(0, keyboard->getKey(61).hilightCount);
    EXPECT_EQ(0, keyboard->getKey(64).hilightCount);
}

TEST_F(MusicKeyboardCtlTest, RangesTakeEndsAbove127As127AndIgnoreNegativeStarts)
{
    // A negative start is ignored, and so is a start above the end.
    keyboard->setRangeSelected(-1, 10, true);
    EXPECT_FALSE(keyboard->isAnySelected());
    keyboard->setRangeSelected(10, 5, true);
    EXPECT_FALSE(keyboard->isAnySelected());
    // The end 255 is taken as 127, so keys 120 to 127 are selected.
    keyboard->setRangeSelected(120, 255, true);
    Note note(0);
    std::vector<int> selected;
    // getNextSelected with true starts the search and with false continues it; when none remain,
    // it returns false and leaves the note at NONE.
    for (bool more = keyboard->getNextSelected(note, true); more;
         more = keyboard->getNextSelected(note, false))
        selected.push_back(note.getNumber());
    EXPECT_EQ((std::vector<int>{120, 121, 122, 123, 124, 125, 126, 127}), selected);
    EXPECT_EQ(Note::NONE, note.getNumber());

    keyboard->setOthersSelected(Note(0), false);
    // Reversed and out-of-range ends still leave both key 0 and key 127 selected.
    keyboard->selectRange(300, -4);
    EXPECT_TRUE(keyboard->getKey(0).selected);
    EXPECT_TRUE(keyboard->getKey(127).selected);
    // Afterwards no key is selected.
    keyboard->setOthersSelected(Note(254), true);
    EXPECT_FALSE(keyboard->isAnySelected());
}

TEST_F(MusicKeyboardCtlTest, APressedNoteFollowsTheMouseAndEndsOnReleaseOrLeaving)
{
    const HWND window = keyboard->getWindow();
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, clientParam(60));
    EXPECT_EQ(60, keyboard->getHeldLeft());
    // The drag follows the hit tests: staying on 60 adds nothing, while moving to 62 ends 60 and
    // starts 62.
    SendMessageA(window, WM_NCHITTEST, 0, screenParam(60));
    SendMessageA(window, WM_NCHITTEST, 0, screenParam(62));
    SendMessageA(window, WM_LBUTTONUP, 0, clientParam(62));
    EXPECT_EQ(-1, keyboard->getHeldLeft());
    EXPECT_EQ((std::vector<std::string>{"L+60", "L-60", "L+62", "L-62"}), heard());

    host->received.clear();
    // Hovering with no button held plays nothing.
    SendMessageA(window, WM_NCHITTEST, 0, screenParam(64));
    SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, clientParam(61));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, clientParam(61));
    // Leaving ends only the left note. The left release after it adds nothing, and the right note
    // ends only on its own release.
    SendMessageA(window, WM_MOUSELEAVE, 0, 0);
    SendMessageA(window, WM_LBUTTONUP, 0, clientParam(61));
    SendMessageA(window, WM_RBUTTONUP, 0, clientParam(61));
    EXPECT_EQ((std::vector<std::string>{"R+61", "L+61", "L-61", "R-61"}), heard());
}
}  // namespace
}  // namespace MusicKeyboardCtlTest
