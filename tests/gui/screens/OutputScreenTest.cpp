// The output screen in the GUI root on a fake core: keyboard clicks and grid clicks post what they play,
// the core's output events light keys and flash cells through the root's window messages, and the keyboard
// panel's buttons show and hide the panels below.

#include "backend/protocol/PelGuiMessages.h"
#include "base/PelMidiMessage.h"
#include "gui/toolkit/WidgetMessages.h"
#include "root/PelGuiFixture.h"

#include <string>

namespace OutputScreenTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

// The played message as "status d1 d2", the status with the channel.
std::string text(const PelMidiMessage& message)
{
    // getD1 and getD2 go through unsigned char so a data byte never prints as a negative number; a
    // note-on for note 60 at velocity 100 on the first channel reads "144 60 100".
    return std::to_string(message.getStatusWithChannel()) + " " +
           std::to_string(static_cast<unsigned char>(message.getD1())) + " " +
           std::to_string(static_cast<unsigned char>(message.getD2()));
}

// Holds keys down through the input queue for the life of the object, so GetAsyncKeyState sees them.
class HeldKeys
{
  public:
    // SendInput only queues the events, so the constructor blocks for up to 2000 ms until the last
    // key reads as down (high bit set, hence below zero). Keys are pressed in the given order and
    // only the last is polled. The list must not be empty, since keys.back() is read.
    explicit HeldKeys(std::vector<WORD> virtualKeys)
        : keys(std::move(virtualKeys))
    {
        for (WORD key : keys)
            send(key, 0);
        TestSupport::waitUntil([&] { return GetAsyncKeyState(keys.back()) < 0; }, 2000,
                               TestSupport::Handled::ALL);
    }
    // Releases in the same order and waits until the last key reads as up, so the next loop case
    // starts with no modifier still held.
    ~HeldKeys()
    {
        for (WORD key : keys)
            send(key, KEYEVENTF_KEYUP);
        TestSupport::waitUntil([&] { return GetAsyncKeyState(keys.back()) >= 0; }, 2000,
                               TestSupport::Handled::ALL);
    }

  private:
    // Sends one event per call: flags of 0 press the key and KEYEVENTF_KEYUP releases it.
    // SendInput's result is not checked, so a blocked injection only shows up as the wait running
    // out.
    static void send(WORD key, DWORD flags)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof(input));
    }
    std::vector<WORD> keys;
};

class OutputScreenTest : public PelGuiFixture
{
  protected:
    // Skips before anything else when the fixture has no window. Showing the output and CC panels
    // puts the keyboard and the grid on screen, and pumping messages lets their layout settle
    // before keyBounds and cell rectangles are read.
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        if (host->get() == nullptr)
            GTEST_SKIP() << "no display for a window";
        createGui();
        gui->showOutput(true);
        gui->showCc(true);
        TestSupport::pumpMessages();
    }
    Gui::MusicKeyboardCtl& keyboard() { return gui->getMainMusicKeyboardCtl(); }
    Gui::CcCtl& grid() { return gui->getOutputPanel().getCcPanel().getCcCtl(); }
    // Returns client coordinates at the horizontal middle of the key, with a y that differs for
    // black and white keys so the point lands inside the chosen kind of key.
    POINT keyPoint(int note)
    {
        const RECT bounds = keyboard().keyBounds(note);
        return POINT{(bounds.left + bounds.right) / 2, Gui::MusicKeyboardCtl::isBlack(note) ? 15 : 38};
    }
    // The core plays a message and echoes it to the GUI as the engine does.
    void echo(MidiMessage::MessageType type, int d1, int d2)
    {
        // Posts to the root window rather than calling the GUI directly, so the effect only
        // appears once messages are pumped; the tests therefore poll with waitUntil.
        Backend::PelGuiMessages::postDisplayMidiOutputEvent(
            window(), PelMidiMessage(type, static_cast<char>(d1), static_cast<char>(d2), 0, -1, -1, -1, -1));
    }
    // Sent, not posted, so the click is handled before this returns. When the click opens a modal
    // menu, it returns only after that menu closes, which is why the menu tests wrap it in
    // DuringModalLoop.
    void clickCell(int index)
    {
        const RECT& cell = grid().getCell(index).rect;
        SendMessageA(grid().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    }
    // An empty result when nothing was played lets a failed comparison print a value instead of
    // reading past an empty list.
    std::string lastPlayed() const { return posts.played.empty() ? "" : text(posts.played.back()); }
};

TEST_F(OutputScreenTest, KeyClicksPlayNotesAndTheCoresEchoesLightAndUnlightTheKeys)
{
    const HWND keys = keyboard().getWindow();
    POINT c4 = keyPoint(60);
    POINT onScreen = c4;
    ClientToScreen(keys, &onScreen);
    // The real cursor is moved onto the key as well as being named in the message, so anything the
    // keyboard reads from the cursor position agrees with the click.
    SetCursorPos(onScreen.x, onScreen.y);
    SendMessageA(keys, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c4.x, c4.y));
    ASSERT_EQ(1u, posts.played.size());
    // 144 is a note-on on the first channel; after the button is released, 128 is the matching
    // note-off, which keeps velocity 100.
    EXPECT_EQ("144 60 100", lastPlayed());
    EXPECT_TRUE(posts.played.back().isDefaultChannel());
    EXPECT_EQ(PelMidiMessage::DEFAULT_OUTPUT, posts.played.back().getOutput());
    EXPECT_EQ(1, keyboard().getKey(60).hilightCount);
    SendMessageA(keys, WM_LBUTTONUP, 0, MAKELPARAM(c4.x, c4.y));
    EXPECT_EQ("128 60 100", lastPlayed());
    EXPECT_EQ(0, keyboard().getKey(60).hilightCount);

    const COLORREF normal = gui->getGdiManager().getUnselectedButtonBrush().getColor();
    const COLORREF lit = gui->getGdiManager().getSelectedButtonBrush().getColor();
    echo(MidiMessage::NOTE_ON, 60, 100);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return keyboard().getKey(60).hilightCount == 1; }, 2000,
                                       TestSupport::Handled::ALL));
    EXPECT_EQ(lit, GuiTest::pixel(keys, c4.x, c4.y, lit));
    // A note-on with velocity 0 counts as a release, so the key goes back to the unselected
    // colour.
    echo(MidiMessage::NOTE_ON, 60, 0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return keyboard().getKey(60).hilightCount == 0; }, 2000,
                                       TestSupport::Handled::ALL));
    EXPECT_EQ(normal, GuiTest::pixel(keys, c4.x, c4.y, normal));
    echo(MidiMessage::NOTE_ON, 64, 90);
    echo(MidiMessage::NOTE_OFF, 64, 0);
    // The condition never holds, so this just pumps messages for 100 ms. That lets both posted
    // echoes for note 64 be handled before the count is checked; after a note-on and then a
    // note-off, it must be 0.
    TestSupport::waitUntil([] { return false; }, 100, TestSupport::Handled::ALL);
    EXPECT_EQ(0, keyboard().getKey(64).hilightCount);

    // The highlight comes from neither a click nor an echo, which shows that a reset clears
    // highlights set by any path.
    keyboard().hilightNote(Note(67), true);
    gui->handleResetPel();
    EXPECT_EQ(0, keyboard().getKey(67).hilightCount);
}

TEST_F(OutputScreenTest, DraggingOntoAnotherKeyOrLeavingTheKeyboardReleasesTheHeldNote)
{
    const HWND keys = keyboard().getWindow();
    const POINT c4 = keyPoint(60);
    POINT d4 = keyPoint(62);
    SendMessageA(keys, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c4.x, c4.y));
    ClientToScreen(keys, &d4);
    // WM_NCHITTEST takes screen coordinates, which is why only d4 is converted. Moving onto D4
    // releases C4 and plays D4, and leaving the window releases D4, giving the four messages in
    // this order.
    SendMessageA(keys, WM_NCHITTEST, 0, MAKELPARAM(d4.x, d4.y));
    SendMessageA(keys, WM_MOUSELEAVE, 0, 0);
    ASSERT_EQ(4u, posts.played.size());
    EXPECT_EQ("144 60 100", text(posts.played[0]));
    EXPECT_EQ("128 60 100", text(posts.played[1]));
    EXPECT_EQ("144 62 100", text(posts.played[2]));
    EXPECT_EQ("128 62 100", text(posts.played[3]));
    EXPECT_EQ(0, keyboard().getKey(60).hilightCount);
    EXPECT_EQ(0, keyboard().getKey(62).hilightCount);
}

TEST_F(OutputScreenTest, ModifierClicksOnAControllerCellSendZero127Or64)
{
    struct Case
    {
        const char* name;
        std::vector<WORD> keys;
        const char* played;
    } cases[] = {
        {"control", {VK_CONTROL}, "176 7 0"},
        {"shift", {VK_SHIFT}, "176 7 127"},
        {"control and shift", {VK_CONTROL, VK_SHIFT}, "176 7 64"},
    };
    // Each case's HeldKeys is destroyed at the end of its iteration, so the modifiers are up
    // before the next case. Cell 7 plays controller 7: control gives 0, shift gives 127 and both
    // give 64.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HeldKeys held(c.keys);
        clickCell(7);
        EXPECT_EQ(c.played, lastPlayed());
    }
    // Shift on the program change cell fills the first data byte.
    HeldKeys shift({VK_SHIFT});
    // Shift stays held until the test ends. On cell 129, status 192 is a program change; shift
    // puts 127 in the first data byte and the second stays 0.
    clickCell(129);
    EXPECT_EQ("192 127 0", lastPlayed());
}

TEST_F(OutputScreenTest, PlainClicksChooseTheValueFromTheDataOrTheProgramMenuAndDismissingSendsNothing)
{
    {
        // The callback runs inside the menu's modal loop, which clickCell enters; the menu is
        // closed by the time the block ends.
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(64); });
        clickCell(7);
    }
    EXPECT_EQ("176 7 64", lastPlayed());
    {
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(0); });
        clickCell(129);
    }
    EXPECT_EQ("192 0 0", lastPlayed());
    {
        GuiTest::DuringModalLoop dismiss([] { GuiTest::closeOpenMenu(); });
        // Cell 131 is the pitch-bend cell, as the flash check below shows. Dismissing its menu
        // plays nothing, so the count stays at the two plays from the menus above.
        clickCell(131);
    }
    EXPECT_EQ(2u, posts.played.size());
    // Kinds without data bytes go at once.
    clickCell(135);
    // 246 is the tune request status, which has no data bytes, so no menu opens.
    EXPECT_EQ("246 0 0", lastPlayed());
}

TEST_F(OutputScreenTest, APlayedControllerFlashesItsCellForAbout140MsAndNotesFlashNothing)
{
    // The note-on uses 7 as its first data byte, so a flash of cell 7 can only come from the
    // controller change that follows.
    echo(MidiMessage::NOTE_ON, 7, 100);
    echo(MidiMessage::CONTROLLER_CHANGE, 7, 100);
    const ULONGLONG start = GetTickCount64();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return grid().getCell(7).flashCounter > 0; }, 2000,
                                       TestSupport::Handled::ALL));
    for (int i = 0; i < Gui::CcCtl::CELL_COUNT; ++i)
    {
        if (i != 7)
        {
            EXPECT_EQ(0, grid().getCell(i).flashCounter) << "cell " << i;
        }
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return grid().getCell(7).flashCounter == 0; }, 2000,
                                       TestSupport::Handled::ALL));
    // The lower bound of 120 ms sits below the roughly 140 ms flash to allow for the coarse
    // resolution of GetTickCount64. The clock starts after both posts.
    EXPECT_GE(GetTickCount64() - start, 120u);
    echo(MidiMessage::PITCH_BEND, 0, 64);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return grid().getCell(131).flashCounter > 0; }, 2000,
                                       TestSupport::Handled::ALL));
}

TEST_F(OutputScreenTest, TheCcZAndLButtonsShowAndHideThePanelsBelowAndFollowTheRootsCalls)
{
    Gui::Output::MusicKeyboardPanel& keys = gui->getOutputPanel().getMusicKeyboardPanel();
    // The CC panel holds the whole grid, whatever its template's dialog units come to.
    RECT gridBounds = {};
    RECT ccClient = {};
    GetWindowRect(grid().getWindow(), &gridBounds);
    // Converts the grid's screen rectangle in place into the CC panel's client coordinates,
    // treating the RECT as two POINTs.
    MapWindowPoints(nullptr, gui->getOutputPanel().getCcPanel().getWindow(),
                    reinterpret_cast<POINT*>(&gridBounds), 2);
    GetClientRect(gui->getOutputPanel().getCcPanel().getWindow(), &ccClient);
    EXPECT_LE(gridBounds.bottom, ccClient.bottom);
    RECT shown = {};
    GetWindowRect(keys.getWindow(), &shown);
    EXPECT_TRUE(keys.getCcButton().isChecked());

    SendMessageA(keys.getCcButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_FALSE(gui->isCcPanelShowing());
    EXPECT_FALSE(keys.getCcButton().isChecked());
    RECT hidden = {};
    GetWindowRect(keys.getWindow(), &hidden);
    // Hiding the CC panel moves the keyboard panel up, and showing it again must put the panel
    // back at exactly the same top.
    EXPECT_LT(hidden.top, shown.top);

    SendMessageA(keys.getCcButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_TRUE(gui->isCcPanelShowing());
    RECT again = {};
    GetWindowRect(keys.getWindow(), &again);
    EXPECT_EQ(shown.top, again.top);

    SendMessageA(keys.getZoneButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_TRUE(gui->isZonePanelShowing());
    SendMessageA(keys.getLayerButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_TRUE(gui->isLayerPanelShowing());

    // With the output screen hidden, toggling the CC panel shows both, even though it was showing.
    gui->showOutput(false);
    // The layer panel was shown by the click above, so toggleLayer now hides it and unchecks the
    // keyboard panel's layer button.
    gui->toggleCc();
    EXPECT_TRUE(gui->isOutputPanelShowing());
    EXPECT_TRUE(gui->isCcPanelShowing());
    EXPECT_TRUE(gui->getSystemPanel().isButtonChecked(Gui::System::SystemPanel::OUTPUT_BUTTON));
    gui->toggleLayer();
    EXPECT_FALSE(gui->isLayerPanelShowing());
    EXPECT_FALSE(keys.getLayerButton().isChecked());
}

TEST_F(OutputScreenTest, FromTheStripACcRequestGrowsTheGuiAgain)
{
    // With both panels hidden, the window shrinks to exactly STRIP_HEIGHT. A CC request then grows
    // it again and hides the R mini button.
    gui->showSystemPanel(false);
    gui->showOutput(false);
    ASSERT_EQ(Gui::PelGui::STRIP_HEIGHT, windowSize().cy);
    gui->showCc(true);
    EXPECT_GT(windowSize().cy, Gui::PelGui::STRIP_HEIGHT);
    EXPECT_FALSE(IsWindowVisible(gui->getMiniButton(Gui::PelGui::R_BUTTON_ID).getWindow()));
}
}  // namespace
}  // namespace OutputScreenTest
