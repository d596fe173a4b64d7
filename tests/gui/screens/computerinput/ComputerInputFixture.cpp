/*
 * Records every call the GUI makes to its keyboard-hook proxy as one text line in a static list,
 * and gives the computer-input tests helpers to click keys and buttons, build configurations and
 * wait for the backend. SetUp first builds and initializes the GUI, then points the proxy's four
 * function pointers at the recorders, and clears the list before showing the screen, so recording
 * starts with the shown screen. TearDown nulls those pointers before the base teardown and clears
 * the list afterwards. settle and backendConfiguration wait for the backend thread before they
 * pump messages or read its state.
 */
#include "ComputerInputFixture.h"

#include "functions/model/Function.h"
#include "gui/toolkit/Button.h"
#include "inputs/keyboard/ComputerInputManager.h"

namespace
{
// Uses the Key's own toString, so recorded lines name keys as the component does, such as "A" or
// "Control F".
std::string keyText(int code, bool shift, bool control, bool alt, bool win)
{
    return Key(KeyCode(code), shift, control, alt, win).toString();
}

void recordExclude(int code, bool shift, bool control, bool alt, bool win, bool exclude)
{
    // One line per call, such as "exclude A true"; the flag is the exclude argument as passed.
    ComputerInputFixture::hookCalls().push_back("exclude " + keyText(code, shift, control, alt, win) +
                                                (exclude ? " true" : " false"));
}

void recordClearExclude()
{
    ComputerInputFixture::hookCalls().push_back("clearExclude");
}

void recordClearControlKeys()
{
    ComputerInputFixture::hookCalls().push_back("clearControlKeys");
}

void recordControlKey(int code, bool shift, bool control, bool alt, bool win, bool onKeyUp, int mode)
{
    // One line per control key, such as "control Control F down -1": the edge word comes from
    // onKeyUp and the number is the mode as passed.
    ComputerInputFixture::hookCalls().push_back("control " + keyText(code, shift, control, alt, win) +
                                                (onKeyUp ? " up " : " down ") + std::to_string(mode));
}
}  // namespace

std::vector<std::string>& ComputerInputFixture::hookCalls()
{
    // A function-local static, because the free recorder functions above have no fixture instance
    // to write to; it lives across tests, so SetUp and TearDown both clear it.
    static std::vector<std::string> calls;
    return calls;
}

void ComputerInputFixture::SetUp()
{
    PelGuiFixture::SetUp();
    createGui();
    gui->initialize();
    Gui::BraskProxy& hook = gui->getBraskProxy();
    hook.setExcludeKey = &recordExclude;
    hook.clearExclude = &recordClearExclude;
    hook.clearControlKeys = &recordClearControlKeys;
    hook.addControlKey = &recordControlKey;
    hookCalls().clear();
    gui->showComputerInput(true);
    TestSupport::pumpMessages();
}

void ComputerInputFixture::TearDown()
{
    if (gui)
    {
        Gui::BraskProxy& hook = gui->getBraskProxy();
        // With the pointers null, nothing the GUI does during its own teardown is recorded. The
        // list is cleared after the base teardown so no lines carry into the next test.
        hook.setExcludeKey = nullptr;
        hook.clearExclude = nullptr;
        hook.clearControlKeys = nullptr;
        hook.addControlKey = nullptr;
    }
    PelGuiFixture::TearDown();
    hookCalls().clear();
}

LPARAM ComputerInputFixture::pointOf(int code)
{
    RECT rect = {};
    // If the code is not in the layout, the failure names the code, and the zeroed rect makes the
    // point (0, 0).
    EXPECT_TRUE(Gui::ComputerInput::ComputerKeyboardCtl::getKeyRect(code, rect)) << code;
    // The integer centre: a rect of {10, 20, 41, 50} gives x 25 and y 35.
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void ComputerInputFixture::rightClick(int code)
{
    SendMessageA(keyboard().getWindow(), WM_RBUTTONDOWN, MK_RBUTTON, pointOf(code));
    SendMessageA(keyboard().getWindow(), WM_RBUTTONUP, 0, pointOf(code));
}

void ComputerInputFixture::pressButton(int id)
{
    Gui::Button* button = mainPanel().getButton(id);
    ASSERT_NE(nullptr, button);
    // (2, 2) lies inside any button. Both messages are sent, not posted, so the press is handled
    // before this returns, but notices the button posts wait for the next pump.
    SendMessageA(button->getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(button->getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

ComputerInputFixture::KeyConfiguration ComputerInputFixture::configuration(
    const Key& configured, const std::vector<std::string>& downFunctions, bool global)
{
    KeyConfiguration result(configured, global);
    // Entry i gets the i-th name as its down function, so the order of the names is the order of
    // the entries.
    for (size_t i = 0; i < downFunctions.size(); ++i)
        result.setDownFunction(
            Backend::FunctionManagement::FunctionFactory::createByTypeName(downFunctions[i], &core),
            static_cast<int>(i));
    return result;
}

void ComputerInputFixture::settle()
{
    // The backend goes first, so its replies are already posted to the GUI window when the pump
    // takes them.
    core.waitForBackendThread();
    TestSupport::pumpMessages();
}

const ComputerInputFixture::KeyConfiguration* ComputerInputFixture::backendConfiguration(
    const Key& configured)
{
    core.waitForBackendThread();
    // Returns a pointer into the component's own map, or null when the key has no configuration.
    return core.getComputerInputManager().getKeys().find(configured);
}

std::vector<Key> ComputerInputFixture::selectedKeys()
{
    std::vector<Key> keys;
    // true starts the walk and false continues it; a key with KeyCode::NONE ends it, so the keys
    // come back in the control's own order.
    for (Key next = keyboard().getNextSelected(true, 0); next.code.getValue() != KeyCode::NONE;
         next = keyboard().getNextSelected(false, 0))
        keys.push_back(next);
    return keys;
}

bool ComputerInputFixture::settingsShown() const
{
    const HWND window = gui->getComputerInputPanel().getSettingsPanel().getWindow();
    // Reads the panel's own WS_VISIBLE bit, unlike IsWindowVisible, which would also need every
    // parent to be shown.
    return window != nullptr && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}
