// Keys typed into the GUI root with SendInput reach the core as the program's keys, with the rules for
// modifier keys, repeats and the left Windows key; keys still held when the focus goes are released.

#include "PelGuiFixture.h"
#include "base/Key.h"
#include "gui/screens/computerinput/ComputerKeyboardCtl.h"

#include <string>
#include <vector>

namespace KeyboardInputTest
{
namespace
{
// SendInput goes to the focused window of the foreground application, so each test starts with the
// host in front and the GUI holding focus. The log is cleared afterwards, so it holds only the
// test's own keys.
class KeyboardInputTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        createGui();
        ASSERT_TRUE(TestSupport::bringToFront(host->get()));
        gui->setFocus();
        ASSERT_TRUE(TestSupport::pumpUntil([&] { return GetFocus() == window(); }));
        posts.log.clear();
    }
    void TearDown() override
    {
        // Nothing stays pressed for the next test.
        for (WORD key : {WORD('A'), WORD(VK_SHIFT), WORD(VK_CONTROL), WORD(VK_MENU), WORD(VK_LWIN)})
            send(key, true, false);
        // Lets the releases sent above be handled before the fixture tears the GUI down.
        TestSupport::pumpMessages();
        PelGuiFixture::TearDown();
    }
    // One key event, handled by the GUI before this returns.
    static void send(WORD virtualKey, bool up, bool extended = false)
    {
        GuiTest::sendKey(virtualKey, up, extended);
    }
    std::vector<std::string> calls() const { return posts.log.getCalls(); }
    // Formats a call the way the fake core logs it, e.g. down(key('A'), true) gives a postKeyDown
    // with "true" as the repeat flag.
    static std::string down(const Key& key, bool repeat = false)
    {
        return "postKeyDown(" + Fakes::argText(key) + ", " + (repeat ? "true" : "false") + ")";
    }
    static std::string up(const Key& key) { return "postKeyUp(" + Fakes::argText(key) + ")"; }
    // The keys the on-screen keyboard shows pressed, among every modifier combination of these codes.
    std::vector<std::string> litKeys(std::initializer_list<int> codes)
    {
        std::vector<std::string> lit;
        const Gui::ComputerInput::ComputerKeyboardCtl& picture = gui->getComputerInputPanel().getKeyboard();
        // Bits of modifiers are shift (1), control (2), alt (4) and Windows (8), so all 16 values
        // cover every combination. For example, 5 is Shift+Alt.
        for (int code : codes)
            for (int modifiers = 0; modifiers < 16; ++modifiers)
            {
                const Key each(KeyCode(code), (modifiers & 1) != 0, (modifiers & 2) != 0,
                               (modifiers & 4) != 0, (modifiers & 8) != 0);
                const auto* state = picture.findKeyState(each);
                if (state != nullptr && state->pressed)
                    lit.push_back(each.toString());
            }
        return lit;
    }
};

Key key(int code, bool shift = false, bool control = false, bool alt = false, bool win = false)
{
    return Key(KeyCode(code), shift, control, alt, win);
}

TEST_F(KeyboardInputTest, AKeyAndItsRepeatReachTheCore)
{
    send('A', false);
    send('A', false);
    send('A', true);
    EXPECT_EQ((std::vector<std::string>{down(key('A')), down(key('A'), true), up(key('A'))}), calls());
}

// The extended flag tells the keys apart: an extended VK_CONTROL is RIGHT_CONTROL, a plain VK_MENU
// is LEFT_ALT, and an extended VK_RETURN is NUMPAD_ENTER. None of them carries its own modifier
// flag.
TEST_F(KeyboardInputTest, KeysSharingAVirtualKeyGetTheProgramsCodesWithoutTheirOwnModifier)
{
    send(VK_CONTROL, false, true);
    send(VK_CONTROL, true, true);
    send(VK_MENU, false);
    send(VK_MENU, true);
    send(VK_RETURN, false, true);
    send(VK_RETURN, true, true);
    EXPECT_EQ((std::vector<std::string>{down(key(KeyCode::RIGHT_CONTROL)), up(key(KeyCode::RIGHT_CONTROL)),
                                        down(key(KeyCode::LEFT_ALT)), up(key(KeyCode::LEFT_ALT)),
                                        down(key(KeyCode::NUMPAD_ENTER)), up(key(KeyCode::NUMPAD_ENTER))}),
              calls());
}

// With Control held, Shift is reported down and up with the control flag. With 'A' held, Shift's
// press sends nothing, but its release still sends up(SHIFT).
TEST_F(KeyboardInputTest, ShiftCountsAsAKeyWithControlHeldButNotWithALetterHeld)
{
    send(VK_CONTROL, false);
    send(VK_SHIFT, false);
    send(VK_SHIFT, true);
    send(VK_CONTROL, true);
    send('A', false);
    send(VK_SHIFT, false);
    send(VK_SHIFT, true);
    send('A', true);
    EXPECT_EQ((std::vector<std::string>{down(key(KeyCode::CONTROL)), down(key(KeyCode::SHIFT, false, true)),
                                        up(key(KeyCode::SHIFT, false, true)), up(key(KeyCode::CONTROL)),
                                        down(key('A')), up(key(KeyCode::SHIFT)), up(key('A'))}),
              calls());
}

TEST_F(KeyboardInputTest, TheOnScreenKeyboardShowsOnlyTheKeysStillHeld)
{
    // Shift let go before the key it modified.
    send(VK_SHIFT, false);
    send('A', false);
    EXPECT_EQ(litKeys({'A', KeyCode::SHIFT}), (std::vector<std::string>{"Shift A", "Left Shift"}));
    // 'A' stays lit as "Shift A", the combination it was pressed with, even after Shift is
    // released.
    send(VK_SHIFT, true);
    EXPECT_EQ(litKeys({'A', KeyCode::SHIFT}), std::vector<std::string>{"Shift A"});
    send('A', true);
    EXPECT_TRUE(litKeys({'A', KeyCode::SHIFT}).empty());

    // Keys still held when the focus goes: released for the core, and on the picture.
    const HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 600, 600, 50, 20, host->get(),
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, other);
    send(VK_CONTROL, false);
    send('A', false);
    EXPECT_EQ(litKeys({'A', KeyCode::CONTROL}), (std::vector<std::string>{"Control A", "Left Control"}));
    SetFocus(other);
    TestSupport::pumpMessages();
    EXPECT_TRUE(litKeys({'A', KeyCode::CONTROL}).empty());
    // Two releases come from the first half (Shift and 'A'), and two come from the focus change
    // (Control and 'A').
    EXPECT_EQ(posts.log.count("postKeyUp"), 4u);
    DestroyWindow(other);
}

// The Windows key's press carries its own win flag, unlike Control's.
TEST_F(KeyboardInputTest, ReleasingTheLeftWindowsKeySendsNothing)
{
    send(VK_LWIN, false);
    send(VK_LWIN, true);
    EXPECT_EQ((std::vector<std::string>{down(key(KeyCode::LEFT_WINDOWS, false, false, false, true))}),
              calls());
}

TEST_F(KeyboardInputTest, KeysStillHeldAreReleasedWhenTheFocusGoesElsewhere)
{
    const HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 600, 600, 50, 20, host->get(),
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, other);
    send(VK_SHIFT, false);
    send('A', false);
    send('A', false);
    SetFocus(other);
    TestSupport::pumpMessages();
    // The focus change sends up for Shift first, then for 'A' with the shift flag it was pressed
    // with.
    EXPECT_EQ(
        (std::vector<std::string>{down(key(KeyCode::SHIFT)), down(key('A', true)), down(key('A', true), true),
                                  up(key(KeyCode::SHIFT)), up(key('A', true))}),
        calls());
    // Their real releases reach the other window, not the core.
    send('A', true);
    send(VK_SHIFT, true);
    // Still five: the two real releases add nothing.
    EXPECT_EQ(5u, calls().size());
    DestroyWindow(other);
}
}  // namespace
}  // namespace KeyboardInputTest
