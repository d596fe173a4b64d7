#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "base/PelUtils.h"
#include "dialogs/DialogSeams.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboButton.h"
#include "gui/toolkit/EditBoxDialog.h"
#include "gui/toolkit/RadioButton.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowText.h"
#include "resources/CoreResources.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace WidgetsTest
{
namespace
{
using TestSupport::pumpMessages;

struct RecordingListener final : Gui::Button::Listener
{
    virtual ~RecordingListener() = default;
    void buttonChanged(int id, bool checked) override { calls.push_back({id, checked}); }
    std::vector<std::pair<int, bool>> calls;
};

using Calls = std::vector<std::pair<int, bool>>;

class WidgetsTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        dialog = createControls();
        ASSERT_NE(dialog, nullptr);
    }

    static void click(HWND window, int x, int y, int upX, int upY)
    {
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(upX, upY));
    }

    HWND dialog = nullptr;
    RecordingListener listener;
};

TEST_F(WidgetsTest, APlaceholderBecomesAButtonWithItsRectangleIdAndText)
{
    const HWND placeholder = GetDlgItem(dialog, IDC_TEST_BUTTON);
    RECT before = {};
    GetWindowRect(placeholder, &before);
    Gui::Button button(&listener, &gui, false, false);
    button.createFromPlaceholder(placeholder);
    ASSERT_NE(button.getWindow(), nullptr);
    EXPECT_FALSE(IsWindow(placeholder));
    EXPECT_EQ(GetDlgItem(dialog, IDC_TEST_BUTTON), button.getWindow());
    RECT after = {};
    GetWindowRect(button.getWindow(), &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(button.getText(), "B");
    EXPECT_TRUE(IsWindowVisible(button.getWindow()));
}

TEST_F(WidgetsTest, PushAndToggleButtonsReportAndPaintTheirState)
{
    Gui::Button push(&listener, &gui, false, false);
    push.createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_BUTTON));
    Gui::Button toggle(&listener, &gui, true, false);
    toggle.createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_TOGGLE));

    EXPECT_EQ(GuiTest::pixel(push.getWindow(), 2, 2, Gui::GdiManager::DARK_GREEN),
              Gui::GdiManager::DARK_GREEN);
    SendMessageA(push.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(GuiTest::pixel(push.getWindow(), 2, 2, Gui::GdiManager::LIGHT_LIGHT_GREEN),
              Gui::GdiManager::LIGHT_LIGHT_GREEN);
    SendMessageA(push.getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(push.isChecked());

    click(toggle.getWindow(), 2, 2, 2, 2);
    click(toggle.getWindow(), 2, 2, 2, 2);
    EXPECT_EQ(listener.calls,
              (Calls{{IDC_TEST_BUTTON, true}, {IDC_TEST_TOGGLE, true}, {IDC_TEST_TOGGLE, false}}));
    EXPECT_EQ(gui.log.count("setFocus"), 3u);

    EnableWindow(toggle.getWindow(), FALSE);
    EXPECT_EQ(GuiTest::pixel(toggle.getWindow(), 2, 2, Gui::GdiManager::DARK_GREY),
              Gui::GdiManager::DARK_GREY);
    EnableWindow(toggle.getWindow(), TRUE);
    SetPropA(toggle.getWindow(), "GRAYTEXT", reinterpret_cast<HANDLE>(1));
    RECT client = {};
    GetClientRect(toggle.getWindow(), &client);
    EXPECT_EQ(GuiTest::pixel(toggle.getWindow(), 1, 2, Gui::GdiManager::DARK_GREEN),
              Gui::GdiManager::DARK_GREEN);
    EXPECT_EQ(GuiTest::pixel(toggle.getWindow(), client.right - 2, 2, Gui::GdiManager::LIGHT_LIGHT_GREEN),
              Gui::GdiManager::LIGHT_LIGHT_GREEN);
    RemovePropA(toggle.getWindow(), "GRAYTEXT");
    SetPropA(toggle.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&gdi->getFrameBrush()));
    EXPECT_EQ(GuiTest::pixel(toggle.getWindow(), 2, 2, Gui::GdiManager::LIGHT_RED),
              Gui::GdiManager::LIGHT_RED);
    RemovePropA(toggle.getWindow(), "COLOR");
}

TEST_F(WidgetsTest, CaptureModeReportsOnReleaseInsideOnly)
{
    Gui::Button push(&listener, &gui, false, true);
    push.createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_BUTTON));
    Gui::Button toggle(&listener, &gui, true, true);
    toggle.createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_TOGGLE));

    click(push.getWindow(), 2, 2, 500, 2);
    EXPECT_FALSE(push.isChecked());
    EXPECT_TRUE(listener.calls.empty());
    click(push.getWindow(), 2, 2, 2, 2);
    EXPECT_EQ(listener.calls, (Calls{{IDC_TEST_BUTTON, false}}));

    click(toggle.getWindow(), 2, 2, 500, 2);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WidgetsTest, RadioButtonsCheckOneOfTheirGroup)
{
    Gui::RadioButton first(&listener, &gui);
    first.createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_BUTTON));
    Gui::RadioButton second(&listener, &gui);
    second.createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_TOGGLE));
    first.addToGroup(&second);
    second.addToGroup(&first);

    first.setChecked(true);
    click(second.getWindow(), 2, 2, 2, 2);
    EXPECT_TRUE(second.isChecked());
    EXPECT_FALSE(first.isChecked());
    click(second.getWindow(), 2, 2, 2, 2);
    EXPECT_TRUE(second.isChecked());
    EXPECT_EQ(listener.calls, (Calls{{IDC_TEST_TOGGLE, true}, {IDC_TEST_TOGGLE, true}}));
    EXPECT_EQ(GuiTest::pixel(first.getWindow(), 2, 2, Gui::GdiManager::DARK_GREEN),
              Gui::GdiManager::DARK_GREEN);
    EXPECT_EQ(GuiTest::pixel(second.getWindow(), 2, 2, Gui::GdiManager::LIGHT_LIGHT_GREEN),
              Gui::GdiManager::LIGHT_LIGHT_GREEN);
}

TEST_F(WidgetsTest, AComboButtonCyclesItsLabelsAndTellsItsParent)
{
    Gui::ComboButton button(&gui);
    button.create(Backend::PelUtils::getDllInstance(), host->get(), 300, 200, 40, 20);
    ASSERT_NE(button.getWindow(), nullptr);
    EXPECT_EQ(GetDlgCtrlID(button.getWindow()), Gui::ComboButton::CONTROL_ID);

    SendMessageA(button.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    pumpMessages();
    EXPECT_EQ(host->count(Gui::WidgetMessages::COMBOBUTTONCHANGED), 0u);

    button.labels = {"Off", "On"};
    SendMessageA(button.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(button.labels[static_cast<size_t>(button.index)], "On");
    EXPECT_EQ(GuiTest::pixel(button.getWindow(), 1, 1, Gui::GdiManager::LIGHT_LIGHT_GREEN),
              Gui::GdiManager::LIGHT_LIGHT_GREEN);
    SendMessageA(button.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(button.labels[static_cast<size_t>(button.index)], "Off");
    pumpMessages();
    ASSERT_EQ(host->count(Gui::WidgetMessages::COMBOBUTTONCHANGED), 2u);
    EXPECT_EQ(host->last(Gui::WidgetMessages::COMBOBUTTONCHANGED)->lParam, Gui::ComboButton::CONTROL_ID);
}

TEST_F(WidgetsTest, TextSetByCodeIsMarkedOnce)
{
    const HWND edit = GetDlgItem(dialog, IDC_TEST_EDIT);
    Gui::WindowText::setWindowTextInt(edit, -42);
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsInt(dialog, IDC_TEST_EDIT), -42);
    EXPECT_EQ(Gui::WindowText::getWindowTextAsString(edit), "-42");
    EXPECT_TRUE(Gui::WindowText::checkAndClearMySet(dialog, IDC_TEST_EDIT));
    EXPECT_FALSE(Gui::WindowText::checkAndClearMySet(edit));
    SetWindowTextA(edit, "abc");
    EXPECT_EQ(Gui::WindowText::getWindowTextAsInt(edit), 0);
}

TEST_F(WidgetsTest, TheTextDialogRefusesABlankAndReturnsTheTrimmedText)
{
    const DialogSeams seams;
    Gui::EditBoxDialog entry;
    entry.caption = "Name";
    entry.prompt = "Preset:";
    entry.text = "old";
    std::string shownCaption;
    std::string shownPrompt;
    GuiTest::DuringDialog type([&](HWND box) {
        shownCaption = Gui::WindowText::getWindowTextAsString(box);
        const HWND label = FindWindowExA(box, nullptr, "Static", nullptr);
        shownPrompt = Gui::WindowText::getWindowTextAsString(label);
        SetDlgItemTextA(box, IDC_EDIT_BOX_TEXT, "   ");
        SendMessageA(box, WM_COMMAND, IDOK, 0);
        SetDlgItemTextA(box, IDC_EDIT_BOX_TEXT, "  new name ");
        SendMessageA(box, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(entry.run(host->get()));
    EXPECT_EQ(shownCaption, "Name");
    EXPECT_EQ(shownPrompt, "Preset:");
    EXPECT_EQ(DialogSeams::boxes(), std::vector<std::string>{"Error: Entry cannot be blank"});
    EXPECT_FALSE(entry.cancelled);
    EXPECT_EQ(entry.getText(), "new name");

    GuiTest::DuringDialog cancel([](HWND box) { SendMessageA(box, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(entry.run(host->get()));
}
}  // namespace
}  // namespace WidgetsTest
