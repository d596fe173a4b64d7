// The help panel on a fake GUI root: help texts by string number and by control, the about text and its
// build time, and hover help held off while the about text shows.

#include "gui/root/help/HelpPanel.h"

#include "GuiTestSupport.h"
#include "base/PelUtils.h"
#include "resources/GuiRootResources.h"

#include <memory>
#include <regex>
#include <string>

namespace HelpPanelTest
{
namespace
{
using Gui::Help::HelpPanel;

// Loads the string resource from the module that holds the GUI resources, into a zeroed buffer of
// the panel's MAX_HELP_LENGTH plus one for the terminator. LoadStringA returns the count of
// characters copied, and a count of zero or less (no such resource) gives an empty string instead
// of a bad length.
std::string loadString(int id)
{
    char text[HelpPanel::MAX_HELP_LENGTH + 1] = {};
    const int length =
        LoadStringA(Backend::PelUtils::getDllInstance(), static_cast<UINT>(id), text, sizeof text);
    return std::string(text, static_cast<size_t>(length > 0 ? length : 0));
}

// Full path of the resource module as GetModuleFileNameA writes it, so the about text has a real,
// readable library. On failure the zeroed buffer gives an empty string.
std::string modulePath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(Backend::PelUtils::getDllInstance(), path, MAX_PATH);
    return path;
}

// SetUp makes the help panel a child of the base fixture's host window, shows it without
// activating it, and pumps messages so creation has finished before a test reads its controls.
class HelpPanelTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiTest::GuiFixture::SetUp();
        // When the base fixture skipped the test, no panel is made, and TearDown's reset of the
        // empty pointer does nothing.
        if (IsSkipped())
            return;
        panel = std::make_unique<HelpPanel>(gui);
        panel->createWnd(Backend::PelUtils::getDllInstance(), host->get());
        ShowWindow(panel->getWindow(), SW_SHOWNA);
        TestSupport::pumpMessages();
    }
    void TearDown() override
    {
        // The panel goes first, while the host window and the GUI it was built on still exist.
        panel.reset();
        GuiTest::GuiFixture::TearDown();
    }

    // A control of the panel by its dialog id, or null when the panel has none.
    HWND item(int id) const { return GetDlgItem(panel->getWindow(), id); }

    std::unique_ptr<HelpPanel> panel;
};

TEST_F(HelpPanelTest, AStringNumberShowsItsTextOnceAndAControlShowsItsOwn)
{
    EXPECT_EQ("", panel->getText());
    panel->displayHelp(IDS_HELP_K);
    EXPECT_EQ(IDS_HELP_K, panel->getCurrentHelpId());
    EXPECT_EQ(loadString(IDS_HELP_K), panel->getText());
    EXPECT_NE(std::string::npos, panel->getText().find("global keyboard"));

    // The same number again does not load the text again.
    SetDlgItemTextA(panel->getWindow(), IDC_HELP_TEXT, "changed");
    // The number equals the current one, so the text set straight into the control above is left
    // as it is.
    panel->displayHelp(IDS_HELP_K);
    EXPECT_EQ("changed", panel->getText());

    // A control gives its "HELP" number; one without it empties the view.
    panel->displayHelp(item(IDC_HELP_ABOUT));
    // The about button's window carries IDS_HELP_ABOUT as its "HELP" property.
    EXPECT_EQ(loadString(IDS_HELP_ABOUT), panel->getText());
    const HWND bare =
        CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, host->get(), nullptr, nullptr, nullptr);
    panel->displayHelp(bare);
    EXPECT_EQ(0, panel->getCurrentHelpId());
    EXPECT_EQ("", panel->getText());
    DestroyWindow(bare);

    // No window: the next request shows its text even when it is the same as before.
    panel->displayHelp(IDS_HELP_T);
    SetDlgItemTextA(panel->getWindow(), IDC_HELP_TEXT, "changed");
    // A null window sets the current number to -1, so the next request for IDS_HELP_T counts as
    // new and replaces "changed".
    panel->displayHelp(static_cast<HWND>(nullptr));
    EXPECT_EQ(-1, panel->getCurrentHelpId());
    panel->displayHelp(IDS_HELP_T);
    EXPECT_EQ(loadString(IDS_HELP_T), panel->getText());

    panel->displayHelp(std::string("A text of its own"));
    // A literal text is marked with TEXT_HELP_ID rather than a string number.
    EXPECT_EQ(HelpPanel::TEXT_HELP_ID, panel->getCurrentHelpId());
    EXPECT_EQ("A text of its own", panel->getText());
}

TEST_F(HelpPanelTest, AboutShowsTheVersionAndBuildTimeAndHoldsOffHoverHelpUntilReleased)
{
    // The panel's own controls store their string numbers directly as the value of the "HELP"
    // window property.
    EXPECT_EQ(reinterpret_cast<HANDLE>(IDS_HELP_MANUAL), GetPropA(item(IDC_HELP_MANUAL), "HELP"));
    EXPECT_EQ(reinterpret_cast<HANDLE>(IDS_HELP_TEXT_VIEW), GetPropA(item(IDC_HELP_TEXT), "HELP"));

    const HWND about = panel->getAboutButton().getWindow();
    SendMessageA(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(about, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(panel->isAboutShown());
    const std::string text = panel->getText();
    // Matched by pattern, because the build time in parentheses differs from build to build.
    EXPECT_TRUE(
        std::regex_match(text, std::regex(R"(Pelkora 3 version 3\.2 \(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\))")))
        << text;

    // While the about text shows, a string number, a control and a literal text all leave the view
    // unchanged.
    panel->displayHelp(IDS_HELP_R);
    panel->displayHelp(item(IDC_HELP_MANUAL));
    panel->displayHelp(std::string("hover"));
    EXPECT_EQ(text, panel->getText());

    // A second click hides the about text and empties the view, after which help by number shows
    // again.
    SendMessageA(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(about, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_FALSE(panel->isAboutShown());
    EXPECT_EQ("", panel->getText());
    panel->displayHelp(IDS_HELP_R);
    EXPECT_EQ(loadString(IDS_HELP_R), panel->getText());
}

TEST(HelpPanelAboutTest, WithoutAReadableLibraryTheTextEndsWithTheVersionAndABlank)
{
    // With a path that is missing or empty, only the version and its trailing blank remain. The
    // real module gives a different text.
    EXPECT_EQ("Pelkora 3 version 3.2 ", HelpPanel::aboutText("Z:\\no\\such\\library.dll"));
    EXPECT_EQ("Pelkora 3 version 3.2 ", HelpPanel::aboutText(""));
    EXPECT_NE("Pelkora 3 version 3.2 ", HelpPanel::aboutText(modulePath()));
}

// The manual button opens the manual's first page through the shell.
std::string openedFile;
// Takes the shell call's place through PelUtils: it records the file asked for and returns 33, a
// value above 32, which ShellExecute uses to report success.
HINSTANCE WINAPI recordShellExecute(HWND, LPCSTR, LPCSTR file, LPCSTR, LPCSTR, INT)
{
    openedFile = file != nullptr ? file : "";
    return reinterpret_cast<HINSTANCE>(33);
}

TEST_F(HelpPanelTest, TheManualButtonOpensTheManualsIndexOnRelease)
{
    openedFile.clear();
    // The hook is set just before the press and cleared right after the release, so later tests
    // use the real shell call.
    Backend::PelUtils::setShellExecuteFunction(&recordShellExecute);
    const HWND manual = panel->getManualButton().getWindow();
    SendMessageA(manual, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    // A press alone opens nothing.
    EXPECT_EQ("", openedFile);
    SendMessageA(manual, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    Backend::PelUtils::setShellExecuteFunction(nullptr);
    const std::string suffix = "Manual\\index.htm";
    // ASSERT stops the test before substr could start past the end of a path shorter than the
    // suffix.
    ASSERT_GE(openedFile.size(), suffix.size());
    EXPECT_EQ(suffix, openedFile.substr(openedFile.size() - suffix.size()));
}
}  // namespace
}  // namespace HelpPanelTest
