// The GUI root in a host window on a fake core: creation, the screens shown and hidden, the strip, the
// frame's move and size messages, the mini buttons and the destruction posts.

#include "PelGuiFixture.h"
#include "backend/protocol/PelGuiMessages.h"
#include "base/FrameMessages.h"
#include "base/OnOffToggle.h"
#include "base/PelUtils.h"
#include "base/RelativeFixedValue.h"
#include "gui/toolkit/WidgetMessages.h"
#include "resources/GuiRootResources.h"
#include "support/GdiObjectCount.h"

#include <string>
#include <vector>

namespace PelGuiTest
{
namespace
{
using Gui::PelGui;

uint32_t packed(bool relative, int value)
{
    // Packs through the GUI's own function, so the expectations follow its layout rather than
    // restating it.
    return PelGui::packCoordinate(RelativeFixedValue(relative, value));
}

TEST_F(PelGuiFixture, CreateMakesTheWindowInTheHostShowsTheSavedScreensAndHandsTheWindowToTheCore)
{
    // A default screen state with help turned on; the checks below show system and output shown as
    // well, and display and layer hidden.
    core.screenState = Backend::ScreenState();
    core.screenState.help = true;
    createGui();
    ASSERT_NE(nullptr, window());
    char className[64] = {};
    GetClassNameA(window(), className, sizeof className);
    EXPECT_STREQ(PelGui::WINDOW_CLASS, className);
    EXPECT_EQ(host->get(), GetParent(window()));
    // Handing the window to the core is the last call creation makes on it.
    EXPECT_EQ("setGuiWindowHandle(" + Fakes::argText(window()) + ")", core.log.last());

    EXPECT_TRUE(gui->isSystemPanelShowing());
    EXPECT_TRUE(gui->isHelpPanelShowing());
    EXPECT_TRUE(gui->isOutputPanelShowing());
    EXPECT_FALSE(gui->isDisplayPanelShowing());
    EXPECT_FALSE(gui->isLayerPanelShowing());
    EXPECT_TRUE(gui->getSystemPanel().isButtonChecked(Gui::System::SystemPanel::HELP_BUTTON));
    EXPECT_TRUE(gui->getSystemPanel().isButtonChecked(Gui::System::SystemPanel::OUTPUT_BUTTON));

    // The frame was told the GUI's final client size.
    RECT client = {};
    GetClientRect(window(), &client);
    const GuiTest::Received* size = host->last(FrameMessages::MSG_SIZE_CHANGED);
    ASSERT_NE(nullptr, size);
    EXPECT_EQ(static_cast<WPARAM>(client.right), size->wParam);
    EXPECT_EQ(static_cast<LPARAM>(client.bottom), size->lParam);
    // Taller than the strip, because screens are shown.
    EXPECT_GT(client.bottom, PelGui::STRIP_HEIGHT);
}

TEST_F(PelGuiFixture, WithEveryScreenHiddenOnlyTheStripWithRTAndKIsLeft)
{
    core.registrySettings.setMidiThru(true);
    core.registrySettings.setGlobalKeyboard(false);
    createGui();
    // R, T and K stay hidden while any screen shows.
    const HWND buttons[] = {gui->getMiniButton(PelGui::R_BUTTON_ID).getWindow(),
                            gui->getMiniButton(PelGui::T_BUTTON_ID).getWindow(),
                            gui->getMiniButton(PelGui::K_BUTTON_ID).getWindow()};
    for (HWND button : buttons)
        EXPECT_FALSE(isVisible(button));

    // Hiding the two screens shown leaves only the strip, exactly STRIP_WIDTH by STRIP_HEIGHT.
    gui->showSystemPanel(false);
    gui->showOutput(false);
    TestSupport::pumpMessages();
    EXPECT_EQ(PelGui::STRIP_WIDTH, windowSize().cx);
    EXPECT_EQ(PelGui::STRIP_HEIGHT, windowSize().cy);
    for (HWND button : buttons)
        EXPECT_TRUE(isVisible(button));
    // T follows the thru setting, on, and K the global keyboard, off.
    EXPECT_TRUE(gui->getMiniButton(PelGui::T_BUTTON_ID).isChecked());
    EXPECT_FALSE(gui->getMiniButton(PelGui::K_BUTTON_ID).isChecked());
    RECT client = {};
    GetClientRect(window(), &client);
    EXPECT_EQ(static_cast<LPARAM>(client.bottom), host->last(FrameMessages::MSG_SIZE_CHANGED)->lParam);

    // Showing one screen hides the three buttons again and widens the GUI past the strip.
    gui->toggleDisplay();
    TestSupport::pumpMessages();
    EXPECT_TRUE(gui->isDisplayPanelShowing());
    for (HWND button : buttons)
        EXPECT_FALSE(isVisible(button));
    EXPECT_GT(windowSize().cx, PelGui::STRIP_WIDTH);
}

TEST_F(PelGuiFixture, TheOutputScreensPanelsBringTheOutputScreenWithThem)
{
    core.screenState = Backend::ScreenState();
    core.screenState.output = false;
    createGui();
    ASSERT_FALSE(gui->isOutputPanelShowing());

    // Showing layer also shows output and checks the system panel's output button.
    gui->showLayer(true);
    EXPECT_TRUE(gui->isOutputPanelShowing());
    EXPECT_TRUE(gui->isLayerPanelShowing());
    EXPECT_TRUE(gui->getSystemPanel().isButtonChecked(Gui::System::SystemPanel::OUTPUT_BUTTON));

    // CC visible inside a hidden output screen: toggling shows both rather than hiding CC.
    gui->showCc(true);
    gui->showOutput(false);
    gui->toggleCc();
    EXPECT_TRUE(gui->isOutputPanelShowing());
    EXPECT_TRUE(gui->isCcPanelShowing());
    // With output now shown, the second toggle hides CC alone.
    gui->toggleCc();
    EXPECT_FALSE(gui->isCcPanelShowing());
    EXPECT_TRUE(gui->isOutputPanelShowing());
}

TEST_F(PelGuiFixture, MovesReachTheFrameAsPackedCoordinates)
{
    createGui();
    gui->moveWindow(RelativeFixedValue(true, 3), RelativeFixedValue(false, 200));
    gui->moveWindow(RelativeFixedValue(true, -7), RelativeFixedValue(true, 0));
    TestSupport::pumpMessages();
    std::vector<std::pair<WPARAM, LPARAM>> moves;
    for (const GuiTest::Received& received : host->received)
        if (received.message == FrameMessages::MSG_MOVE_WINDOW)
            moves.emplace_back(received.wParam, received.lParam);
    ASSERT_EQ(2u, moves.size());
    // Relative x 3 packs as 3 << 16 with bit 0 set; fixed y 200 packs as 200 << 16 with no low
    // bits.
    EXPECT_EQ(static_cast<WPARAM>(3u << 16 | 1u), moves[0].first);
    EXPECT_EQ(static_cast<LPARAM>(200u << 16), moves[0].second);
    // Relative -7 packs its magnitude 7 in the high part, with bit 8 set by the sign and bit 0 by
    // relative.
    EXPECT_EQ(static_cast<WPARAM>(7u << 16 | 1u << 8 | 1u), moves[1].first);
}

TEST_F(PelGuiFixture, DockedToTheBottomTheFrameMovesUpAsTheGuiGrowsButNotWhenMinimized)
{
    core.registrySettings.setDockToBottomEdge(true);
    createGui();
    host->received.clear();
    const SIZE before = windowSize();
    // Growing by 50 while docked asks the frame to move: x relative 0, y relative -50.
    SetWindowPos(window(), nullptr, 0, 0, before.cx, before.cy + 50, SWP_NOMOVE | SWP_NOZORDER);
    TestSupport::pumpMessages();
    const GuiTest::Received* move = host->last(FrameMessages::MSG_MOVE_WINDOW);
    ASSERT_NE(nullptr, move);
    EXPECT_EQ(static_cast<WPARAM>(packed(true, 0)), move->wParam);
    EXPECT_EQ(static_cast<LPARAM>(packed(true, -50)), move->lParam);

    host->received.clear();
    // After a minimized WM_SIZE, the same growth still reports one size change but no move.
    SendMessageA(window(), WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    SetWindowPos(window(), nullptr, 0, 0, before.cx, before.cy + 50, SWP_NOMOVE | SWP_NOZORDER);
    TestSupport::pumpMessages();
    EXPECT_EQ(1u, host->count(FrameMessages::MSG_SIZE_CHANGED));
    EXPECT_EQ(0u, host->count(FrameMessages::MSG_MOVE_WINDOW));
}

TEST_F(PelGuiFixture, TheSavedPositionIsRestoredOnlyWhenItLiesOnAMonitor)
{
    // This rectangle lies on a monitor, so its corner is restored as fixed x 120 and y 80.
    core.registrySettings.setLastWindowPosition(WindowsLib::Rect(120, 80, 400, 300));
    createGui();
    const GuiTest::Received* move = host->last(FrameMessages::MSG_MOVE_WINDOW);
    ASSERT_NE(nullptr, move);
    EXPECT_EQ(static_cast<WPARAM>(packed(false, 120)), move->wParam);
    EXPECT_EQ(static_cast<LPARAM>(packed(false, 80)), move->lParam);
    gui.reset();

    host->received.clear();
    // A rectangle at x -30000 is expected to lie on no monitor, so no move is sent.
    core.registrySettings.setLastWindowPosition(WindowsLib::Rect(-30000, 80, -29000, 300));
    createGui();
    EXPECT_EQ(0u, host->count(FrameMessages::MSG_MOVE_WINDOW));
}

TEST_F(PelGuiFixture, DestroyingPostsTheScreensThenThePositionThenTheHandleRemoval)
{
    createGui();
    gui->showSystemPanel(false);
    gui->showZone(true);
    posts.log.clear();
    RECT frame = {};
    GetWindowRect(host->get(), &frame);
    const HWND destroyed = window();
    gui->destroy();
    EXPECT_FALSE(IsWindow(destroyed));
    // The four posts arrive in this order, the display height always 200 here, with the position
    // taken from the host's rectangle.
    EXPECT_EQ((std::vector<std::string>{"postSetScreenState(000000001001)",
                                        "postSetLastWindowPosition(" +
                                            Fakes::argText(WindowsLib::Rect(frame)) + ")",
                                        "postRemoveGuiWindowHandle()", "postSetDisplayHeight(200)"}),
              posts.log.getCalls());
    // The core's handle is set back to null.
    EXPECT_EQ("setGuiWindowHandle(" + Fakes::argText(HWND(nullptr)) + ")", core.log.last());
    // The settings copy keeps the frame's position as well as posting it.
    EXPECT_EQ(frame.left, gui->getRegistrySettings().getLastWindowPosition().left);
}

TEST_F(PelGuiFixture, DeletingTheGuiWithItsWindowStillThereDestroysTheWindowWithItsPosts)
{
    createGui();
    const HWND created = window();
    posts.log.clear();
    // Deleting the GUI without destroy still destroys the window and sends all four posts.
    gui.reset();
    EXPECT_FALSE(IsWindow(created));
    EXPECT_EQ(4u, posts.log.getCalls().size());
    EXPECT_EQ("postSetDisplayHeight(200)", posts.log.last());
}

TEST_F(PelGuiFixture, TheMiniButtonsAskTheCoreAndTheSwitchesFollowItsAnswers)
{
    core.registrySettings.setMidiThru(false);
    core.registrySettings.setGlobalKeyboard(false);
    createGui();
    gui->showSystemPanel(false);
    gui->showOutput(false);
    posts.log.clear();
    // Sent directly, so the button sees a press and a release at 5,5 without a real mouse.
    const auto click = [](Gui::Button& button) {
        SendMessageA(button.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(button.getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    };
    click(gui->getMiniButton(PelGui::R_BUTTON_ID));
    click(gui->getMiniButton(PelGui::T_BUTTON_ID));
    click(gui->getMiniButton(PelGui::K_BUTTON_ID));
    // The clicks only post requests: the mini buttons end with true, while the hook path tested
    // below ends with false.
    EXPECT_EQ((std::vector<std::string>{
                  "postResetPel()",
                  "postChangeMidiThru(" + Fakes::argText(OnOffToggle(OnOffToggle::ON)) + ", true)",
                  "postChangeGlobalKeyboard(" + Fakes::argText(OnOffToggle(OnOffToggle::ON)) + ", true)"}),
              posts.log.getCalls());

    // The core's answer sets the copy, the buttons and the frame's tray.
    gui->handleMidiThruChanged(false);
    EXPECT_FALSE(gui->getRegistrySettings().getMidiThru());
    EXPECT_FALSE(gui->getMiniButton(PelGui::T_BUTTON_ID).isChecked());
    EXPECT_FALSE(gui->getSystemPanel().isButtonChecked(Gui::System::SystemPanel::THRU_BUTTON));
    // The frame's thru message is posted, so it is seen only after pumping.
    TestSupport::pumpMessages();
    ASSERT_NE(nullptr, host->last(FrameMessages::MSG_MIDI_THRU_CHANGED));
    EXPECT_EQ(0u, host->last(FrameMessages::MSG_MIDI_THRU_CHANGED)->wParam);
}

TEST_F(PelGuiFixture, TheHooksGlobalKeySwitchUpdatesTheGuiTheFrameAndTheCoresSetting)
{
    createGui();
    posts.log.clear();
    // The new state travels in wParam; the GUI and the frame follow at once, and the core is told
    // with false as the last argument.
    SendMessageA(window(), Gui::WidgetMessages::UD_BRASK_GLOBAL_KEY_CHANGED, 1, 0);
    TestSupport::pumpMessages();
    EXPECT_TRUE(gui->getRegistrySettings().getGlobalKeyboard());
    EXPECT_TRUE(gui->getMiniButton(PelGui::K_BUTTON_ID).isChecked());
    EXPECT_TRUE(gui->getSystemPanel().isButtonChecked(Gui::System::SystemPanel::KEYBOARD_BUTTON));
    ASSERT_NE(nullptr, host->last(FrameMessages::MSG_GLOBAL_KEYBOARD_CHANGED));
    EXPECT_EQ(1u, host->last(FrameMessages::MSG_GLOBAL_KEYBOARD_CHANGED)->wParam);
    EXPECT_EQ("postChangeGlobalKeyboard(" + Fakes::argText(OnOffToggle(OnOffToggle::ON)) + ", false)",
              posts.log.last());
}

TEST_F(PelGuiFixture, TheSystemPanelsButtonsSwitchTheScreensAndItsSwitchesFollowTheCore)
{
    core.registrySettings.setMidiThru(false);
    core.registrySettings.setGlobalKeyboard(false);
    createGui();
    Gui::System::SystemPanel& panel = gui->getSystemPanel();
    const auto click = [&](int id) {
        const HWND button = GetDlgItem(panel.getWindow(), id);
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        TestSupport::pumpMessages();
    };
    struct Case
    {
        const char* name;
        int id;
        // A pointer to a PelGui member function, called on gui below as that case's showing check.
        bool (PelGui::*showing)() const;
    };
    const Case cases[] = {
        {"help", IDC_SYSTEM_HELP, &PelGui::isHelpPanelShowing},
        {"display", IDC_SYSTEM_DISP, &PelGui::isDisplayPanelShowing},
        {"oscillators", IDC_SYSTEM_OSC, &PelGui::isOscPanelShowing},
        {"output", IDC_SYSTEM_OUT, &PelGui::isOutputPanelShowing},
        {"controls", IDC_SYSTEM_CTRL, &PelGui::isControlPanelShowing},
        {"computer input", IDC_SYSTEM_C_IN, &PelGui::isComputerInputPanelShowing},
        {"midi input", IDC_SYSTEM_M_IN, &PelGui::isMidiInputPanelShowing},
        {"joystick", IDC_SYSTEM_J_IN, &PelGui::isJoystickPanelShowing},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each button is clicked twice, so each screen ends as it started and the next case starts
        // from the fixture's state.
        const bool before = (gui.get()->*c.showing)();
        click(c.id);
        EXPECT_EQ(!before, (gui.get()->*c.showing)());
        // The cast uses the dialog control id as the panel's button id.
        EXPECT_EQ(!before, panel.isButtonChecked(static_cast<Gui::System::SystemPanel::ButtonId>(c.id)));
        click(c.id);
        EXPECT_EQ(before, (gui.get()->*c.showing)());
        EXPECT_EQ(before, panel.isButtonChecked(static_cast<Gui::System::SystemPanel::ButtonId>(c.id)));
    }

    // The core's show and toggle posts move the buttons too.
    PostMessageA(window(), Backend::PelGuiMessages::MSG_SHOW_DISPLAY, 1, 0);
    PostMessageA(window(), Backend::PelGuiMessages::MSG_TOGGLE_JOYSTICK, 0, 0);
    TestSupport::pumpMessages();
    EXPECT_TRUE(panel.isButtonChecked(Gui::System::SystemPanel::DISPLAY_BUTTON));
    EXPECT_TRUE(panel.isButtonChecked(Gui::System::SystemPanel::JOYSTICK_BUTTON));

    // T and K ask the core; the core's answers set both T and both K buttons.
    posts.log.clear();
    click(IDC_SYSTEM_T);
    click(IDC_SYSTEM_K);
    const std::string on = Fakes::argText(OnOffToggle(OnOffToggle::ON));
    EXPECT_EQ((std::vector<std::string>{"postChangeMidiThru(" + on + ", true)",
                                        "postChangeGlobalKeyboard(" + on + ", true)"}),
              posts.log.getCalls());
    // Thru 0 clears both T buttons; keyboard 1 sets both K buttons and the settings copy.
    PostMessageA(window(), Backend::PelGuiMessages::MSG_MIDI_THRU_CHANGED, 0, 0);
    PostMessageA(window(), Backend::PelGuiMessages::MSG_GLOBAL_KEYBOARD_CHANGED, 1, 0);
    TestSupport::pumpMessages();
    EXPECT_FALSE(panel.isButtonChecked(Gui::System::SystemPanel::THRU_BUTTON));
    EXPECT_FALSE(gui->getMiniButton(PelGui::T_BUTTON_ID).isChecked());
    EXPECT_TRUE(panel.isButtonChecked(Gui::System::SystemPanel::KEYBOARD_BUTTON));
    EXPECT_TRUE(gui->getMiniButton(PelGui::K_BUTTON_ID).isChecked());
    EXPECT_TRUE(gui->getRegistrySettings().getGlobalKeyboard());
}

TEST_F(PelGuiFixture, HoverOverAControlShowsItsHelpUnlessTheAboutTextShows)
{
    core.screenState.help = true;
    createGui();
    Gui::Help::HelpPanel& help = gui->getHelpPanel();
    const HWND system = gui->getSystemPanel().getWindow();
    // WM_NCHITTEST at a point two pixels into the control is what drives the help lookup here.
    const auto hover = [](HWND control) {
        POINT centre = {2, 2};
        ClientToScreen(control, &centre);
        SendMessageA(control, WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y));
        TestSupport::pumpMessages();
    };
    const auto loaded = [](int id) {
        char text[1024] = {};
        LoadStringA(Backend::PelUtils::getDllInstance(), static_cast<UINT>(id), text, sizeof text);
        return std::string(text);
    };
    // Each control paired with the help string its hover loads from the DLL's resources.
    const std::pair<int, int> controls[] = {{IDC_SYSTEM_K, IDS_HELP_K},
                                            {IDC_SYSTEM_PROGRAM_FIELD, IDS_HELP_PROGRAM_FIELD},
                                            {IDC_SYSTEM_OUTPUT_FIELD, IDS_HELP_OUTPUT_FIELD},
                                            {IDC_SYSTEM_J_IN, IDS_HELP_J_IN}};
    for (const auto& control : controls)
    {
        SCOPED_TRACE(control.first);
        hover(GetDlgItem(system, control.first));
        EXPECT_EQ(control.second, help.getCurrentHelpId());
        EXPECT_EQ(loaded(control.second), help.getText());
    }
    // Hovering the help text itself shows its own help string.
    hover(GetDlgItem(help.getWindow(), IDC_HELP_TEXT));
    EXPECT_EQ(loaded(IDS_HELP_TEXT_VIEW), help.getText());

    const HWND about = help.getAboutButton().getWindow();
    // The first press of the about button fixes the text, so hovering no longer changes it; the
    // second press empties it and hovering works again.
    SendMessageA(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    const std::string aboutText = help.getText();
    EXPECT_EQ(0u, aboutText.find("Pelkora 3 version 3.2 ("));
    hover(GetDlgItem(system, IDC_SYSTEM_T));
    EXPECT_EQ(aboutText, help.getText());
    SendMessageA(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ("", help.getText());
    hover(GetDlgItem(system, IDC_SYSTEM_T));
    EXPECT_EQ(loaded(IDS_HELP_T), help.getText());
}

TEST_F(PelGuiFixture, TwentyGuisCreatedAndDeletedLeaveNoGdiObjectWindowOrHook)
{
    // The first GUI makes what a process keeps once (window classes, shared cursors, what showing a panel
    // makes the system cache).
    createGui();
    gui->showHelp(true);
    gui->showSystemPanel(false);
    gui.reset();
    TestSupport::pumpMessages();
    // The baseline is taken after the first GUI, so what a process keeps once is not counted
    // against the loop.
    const int baseline = Support::countGdiObjects();
    ASSERT_GT(baseline, 0);
    for (int i = 0; i < 20; ++i)
    {
        createGui();
        gui->showHelp(true);
        gui->showSystemPanel(false);
        gui.reset();
        // As the host's message loop would between two GUIs.
        TestSupport::pumpMessages();
    }
    TestSupport::pumpMessages();
    EXPECT_EQ(baseline, Support::countGdiObjects());
    // No window of the root's class is left under the host.
    EXPECT_EQ(nullptr, FindWindowExA(host->get(), nullptr, PelGui::WINDOW_CLASS, nullptr));
    // The skin hook is gone once every GUI has been deleted.
    EXPECT_FALSE(Gui::Skinner::isHookInstalled());
}
}  // namespace
}  // namespace PelGuiTest
