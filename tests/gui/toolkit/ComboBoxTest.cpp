/*
 * Tests a ComboBox attached to the test dialog's combo field. SetUp fills it with three items:
 * keys "a" and "b" and the int key 7, shown as A, B and C. The tests drive the box with wheel
 * messages, clicks and popup choices, or call it directly, then check the selected index, key, int
 * and field text. They also check what the host heard: the change notifications, which are counted
 * only after the queue is pumped, and the validation questions the host may refuse.
 */
#include "gui/toolkit/ComboBox.h"

#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowText.h"

#include <gtest/gtest.h>

namespace ComboBoxTest
{
namespace
{
using TestSupport::pumpMessages;

// The wheel delta sits in the high word as a signed 16-bit value, so the negative delta is cast to
// WORD. Towards the user moves to the next item (higher index) and away moves to the previous one.
const WPARAM TOWARDS_USER = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
const WPARAM AWAY_FROM_USER = MAKEWPARAM(0, WHEEL_DELTA);

class ComboBoxTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // A skipped fixture has no host or GDI objects, so nothing below may run.
        if (IsSkipped())
            return;
        dialog = createControls();
        ASSERT_NE(dialog, nullptr);
        field = GetDlgItem(dialog, IDC_TEST_COMBO);
        combo = std::make_unique<Gui::ComboBox>(*gdi);
        combo->attach(field, 0);
        combo->addItem("a", "A");
        combo->addItem("b", "B");
        // The third item has an int key rather than a string key; getSelectedInt returns 7 only
        // while it is selected.
        combo->addItem(7, "C");
    }

    // Counts the change notifications the host received since SetUp.
    size_t changes() const { return host->count(Gui::WidgetMessages::UD_COMBOBOXCHANGE); }
    std::string fieldText() const { return Gui::WindowText::getWindowTextAsString(field); }

    HWND dialog = nullptr;
    HWND field = nullptr;
    std::unique_ptr<Gui::ComboBox> combo;
};

TEST_F(ComboBoxTest, TheWheelStepsOverDisabledItemsAndStopsAtTheEnds)
{
    // With A disabled and B selected, the step towards the user goes to C, and the later step away
    // may go no further than B.
    combo->setItemEnabled(0, false);
    combo->setSelectedKey("b");
    SendMessageA(field, WM_MOUSEWHEEL, TOWARDS_USER, 0);
    EXPECT_EQ(combo->getSelectedIndex(), 2);
    EXPECT_EQ(fieldText(), "C");
    EXPECT_EQ(combo->getSelectedInt(), 7);
    pumpMessages();
    ASSERT_EQ(changes(), 1u);
    // A change notification names the field's window handle in wParam and the control id in
    // lParam.
    EXPECT_EQ(host->last(Gui::WidgetMessages::UD_COMBOBOXCHANGE)->wParam, reinterpret_cast<WPARAM>(field));
    EXPECT_EQ(host->last(Gui::WidgetMessages::UD_COMBOBOXCHANGE)->lParam, IDC_TEST_COMBO);

    // Nothing lies after C; above B only the disabled A.
    SendMessageA(field, WM_MOUSEWHEEL, TOWARDS_USER, 0);
    EXPECT_EQ(combo->getSelectedIndex(), 2);
    // The toolkit's own wheel message is handled like WM_MOUSEWHEEL.
    SendMessageA(field, Gui::GuiMessages::MSG_MOUSE_WHEEL, AWAY_FROM_USER, 0);
    EXPECT_EQ(combo->getSelectedIndex(), 1);
    SendMessageA(field, WM_MOUSEWHEEL, AWAY_FROM_USER, 0);
    EXPECT_EQ(combo->getSelectedIndex(), 1);
    EXPECT_EQ(fieldText(), "B");
    pumpMessages();
    // Only the moves to C and back to B count; the wheel steps blocked at either end report
    // nothing.
    EXPECT_EQ(changes(), 2u);
}

TEST_F(ComboBoxTest, AParentThatRefusesBlocksEveryChange)
{
    // With this answer the host refuses every validation question, so no selection change may
    // happen.
    host->validateAnswer = 1;
    // Passing false selects without a change notification, as the zero count in
    // SelectionByIndexKeyAndClear also shows.
    combo->setSelectedIndex(0, false);
    SendMessageA(field, WM_MOUSEWHEEL, TOWARDS_USER, 0);
    // The lambda runs inside the popup's modal loop, so the list opened by the click below is
    // answered with item 2.
    GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(2); });
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    pumpMessages();
    EXPECT_EQ(combo->getSelectedIndex(), 0);
    EXPECT_EQ(fieldText(), "A");
    EXPECT_EQ(changes(), 0u);
    const GuiTest::Received* asked = host->last(Gui::WidgetMessages::UD_COMBOBOXVALIDATE);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->wParam, static_cast<WPARAM>(IDC_TEST_COMBO));
    // The last question came from the list choice, so lParam carries the proposed index 2 and
    // wParam the control id.
    EXPECT_EQ(asked->lParam, 2);
}

TEST_F(ComboBoxTest, AChoiceFromTheListIsShownAndReported)
{
    combo->setSelectedIndex(0, false);
    HMENU seen = nullptr;
    bool firstChecked = false;
    // The lambda checks, while the list is open, that the current item A is checked, then picks B.
    GuiTest::DuringModalLoop choose([&] {
        seen = GuiTest::openMenu();
        firstChecked = GuiTest::itemChecked(seen, 0);
        GuiTest::chooseOpenMenuItem(1);
    });
    // SendMessageA returns only after the popup's modal loop ends, so the choice is already
    // applied on the next line.
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_NE(seen, nullptr);
    EXPECT_TRUE(firstChecked);
    EXPECT_EQ(combo->getSelectedKey(), "b");
    EXPECT_EQ(fieldText(), "B");
    pumpMessages();
    EXPECT_EQ(changes(), 1u);
}

TEST_F(ComboBoxTest, ChoosingADisabledItemChangesNothing)
{
    combo->setSelectedIndex(0, false);
    combo->setItemEnabled(2, false);
    GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(2); });
    combo->showPopupBelow();
    pumpMessages();
    EXPECT_EQ(combo->getSelectedIndex(), 0);
    EXPECT_EQ(changes(), 0u);
    // A disabled item is rejected before the parent is ever asked.
    EXPECT_EQ(host->count(Gui::WidgetMessages::UD_COMBOBOXVALIDATE), 0u);
}

TEST_F(ComboBoxTest, AClickWhileTheListIsOpenDoesNotReopenIt)
{
    int opened = 0;
    GuiTest::DuringModalLoop close([&] {
        ++opened;
        GuiTest::closeOpenMenu();
    });
    // showPopupBelow returns once the menu is closed, yet the box still counts its popup as open.
    combo->showPopupBelow();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(combo->isPopupOpen());
    // The click that closed the list arrives now: it must not open the list again.
    GuiTest::DuringModalLoop reopen([&] {
        ++opened;
        GuiTest::closeOpenMenu();
    });
    // This click lands while the open flag is still set, so the second lambda must never run.
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(opened, 1);
    // 20 ms later the list opens again.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return !combo->isPopupOpen(); }));
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(opened, 2);
}

TEST_F(ComboBoxTest, SelectionByIndexKeyAndClear)
{
    combo->setSelectedIndex(1, false);
    // Index 5 is out of range for three items, so the selection is cleared rather than kept at B.
    combo->setSelectedIndex(5, false);
    EXPECT_EQ(combo->getSelectedIndex(), -1);
    EXPECT_EQ(fieldText(), "");
    EXPECT_EQ(combo->getSelectedKey(), "");
    EXPECT_EQ(combo->getSelectedInt(), 0);

    combo->setSelectedInt(7);
    EXPECT_EQ(fieldText(), "C");
    // An unknown key also clears the selection.
    combo->setSelectedKey("zz");
    EXPECT_EQ(combo->getSelectedIndex(), -1);

    combo->setSelectedIndex(1, false);
    // clear empties the item list but leaves the selected index and the field text as they were,
    // and sends no notification.
    combo->clear();
    EXPECT_TRUE(combo->getItems().empty());
    EXPECT_EQ(combo->getSelectedIndex(), 1);
    EXPECT_EQ(fieldText(), "B");
    pumpMessages();
    EXPECT_EQ(changes(), 0u);
    EXPECT_TRUE(GetPropA(field, "TEXT") != nullptr);
}

TEST_F(ComboBoxTest, KeysGoToTheParentAndAnUnclickableBoxIgnoresClicks)
{
    // The box passes key presses on to its parent.
    SendMessageA(field, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(host->count(WM_KEYDOWN), 1u);
    combo->setClickable(false);
    int opened = 0;
    GuiTest::DuringModalLoop close([&] {
        ++opened;
        GuiTest::closeOpenMenu();
    });
    SendMessageA(field, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    // With clicking turned off, neither a right nor a left click opens the list.
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(opened, 0);
}
}  // namespace
}  // namespace ComboBoxTest
