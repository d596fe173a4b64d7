/*
 * Tests Gui::PopupMenu by reading the Win32 menu it builds, whether item by item or from a
 * resource, through GuiTest helpers: column breaks, item text, owner-draw flags and check marks.
 * show() runs a modal menu loop and returns the chosen item's id, or 0 when nothing is chosen. So
 * a test queues its actions with GuiTest::DuringModalLoop before it calls show(). Item ids start
 * at 1, which keeps the id of a chosen item apart from the 0 that means no choice.
 */
#include "gui/toolkit/PopupMenu.h"

#include "GuiTestResources.h"
#include "GuiTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace PopupMenuTest
{
namespace
{
using GuiTest::GuiFixture;

// Collects the indices of items flagged MFT_MENUBREAK, which are the first items of the second and
// later columns. A single-column menu gives an empty vector.
std::vector<int> columnStarts(HMENU menu)
{
    std::vector<int> starts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if ((GuiTest::itemType(menu, i) & MFT_MENUBREAK) != 0)
            starts.push_back(i);
    return starts;
}

using PopupMenuTest = GuiFixture;

TEST_F(PopupMenuTest, AnOwnedMenuBreaksItsColumnsEvery15Items)
{
    Gui::PopupMenu menu(*gdi);
    // Ids are i + 1, so id 0 is never used for an item. Item 3's "<br>" prefix is included to
    // check that the tag is stripped even when the column length already decides the breaks.
    for (int i = 0; i < 31; ++i)
        menu.addItem(i == 3 ? "<br>three" : std::to_string(i), static_cast<unsigned>(i + 1));
    ASSERT_EQ(GetMenuItemCount(menu.getMenu()), 31);
    // Columns of 15, 15 and 1; "<br>" has no effect with a column length, but loses its tag.
    EXPECT_EQ(columnStarts(menu.getMenu()), (std::vector<int>{15, 30}));
    EXPECT_EQ(GuiTest::itemText(menu.getMenu(), 3), "three");
    // Every item is expected to be owner-drawn, not only the tagged one.
    for (int i = 0; i < 31; ++i)
        EXPECT_NE(GuiTest::itemType(menu.getMenu(), i) & MFT_OWNERDRAW, 0u);
}

TEST_F(PopupMenuTest, WithoutAColumnLengthOnlyBrItemsStartColumns)
{
    Gui::PopupMenu menu(*gdi);
    // A column length of 0 turns off automatic breaks, so only a "<br>" prefix can start a column.
    menu.setItemsPerColumn(0);
    for (int i = 0; i < 20; ++i)
        menu.addItem(i == 17 ? "<br>Seventeen" : "Item", static_cast<unsigned>(i + 1));
    EXPECT_EQ(columnStarts(menu.getMenu()), (std::vector<int>{17}));
    EXPECT_EQ(GuiTest::itemText(menu.getMenu(), 17), "Seventeen");
    // Checking an item rebuilds the menu; the column stays.
    menu.setSelectedIndex(2);
    EXPECT_EQ(columnStarts(menu.getMenu()), (std::vector<int>{17}));
}

TEST_F(PopupMenuTest, AMenuFromAResourceKeepsItsColumnBreaks)
{
    Gui::PopupMenu menu(*gdi, IDM_TEST_COLUMNS);
    ASSERT_NE(menu.getMenu(), nullptr);
    // A menu loaded from a resource reports 0 items per column, so only the breaks stored in the
    // resource apply.
    EXPECT_EQ(menu.getItemsPerColumn(), 0);
    ASSERT_EQ(GetMenuItemCount(menu.getMenu()), 4);
    EXPECT_EQ(columnStarts(menu.getMenu()), (std::vector<int>{2}));
    EXPECT_EQ(GuiTest::itemText(menu.getMenu(), 2), "Three");
    EXPECT_NE(GuiTest::itemType(menu.getMenu(), 2) & MFT_OWNERDRAW, 0u);

    // Loading id 4999 gives no menu. show() on it must still return 0 rather than fail.
    Gui::PopupMenu missing(*gdi, 4999);
    EXPECT_EQ(missing.getMenu(), nullptr);
    EXPECT_EQ(missing.show(host->get(), 10, 10), 0);
}

TEST_F(PopupMenuTest, SetSelectedIndexChecksOneItemOrNone)
{
    Gui::PopupMenu menu(*gdi);
    for (int i = 0; i < 5; ++i)
        menu.addItem("Item " + std::to_string(i), static_cast<unsigned>(i + 1));
    menu.setSelectedIndex(1);
    menu.setSelectedIndex(3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GuiTest::itemChecked(menu.getMenu(), i), i == 3) << i;
    // Index 9 is past the five items. It clears every check instead of checking nothing new while
    // leaving item 3 checked.
    menu.setSelectedIndex(9);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(GuiTest::itemChecked(menu.getMenu(), i)) << i;
}

TEST_F(PopupMenuTest, TheChosenItemIsTheOnlyCheckedOneAfterShow)
{
    Gui::PopupMenu menu(*gdi);
    for (int i = 0; i < 6; ++i)
        menu.addItem("Item " + std::to_string(i), static_cast<unsigned>(i + 1));
    menu.setSelectedIndex(0);
    bool sawOpenMenu = false;
    // The callback runs inside show()'s modal loop. It records whether the open menu is this
    // menu's handle, then chooses the item at index 3.
    GuiTest::DuringModalLoop choose([&] {
        sawOpenMenu = GuiTest::openMenu() == menu.getMenu();
        GuiTest::chooseOpenMenuItem(3);
    });
    // The item at index 3 has id 4. The earlier check on item 0 must be gone afterwards.
    EXPECT_EQ(menu.show(host->get(), 20, 20), 4);
    EXPECT_TRUE(sawOpenMenu);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GuiTest::itemChecked(menu.getMenu(), i), i == 3) << i;
}

TEST_F(PopupMenuTest, DismissingTheMenuChoosesNothing)
{
    Gui::PopupMenu menu(*gdi);
    menu.addItem("Only", 1);
    // Closing the menu without a choice returns 0 and must not check the only item.
    GuiTest::DuringModalLoop close([] { GuiTest::closeOpenMenu(); });
    EXPECT_EQ(menu.show(host->get(), 20, 20), 0);
    EXPECT_FALSE(GuiTest::itemChecked(menu.getMenu(), 0));
}
}  // namespace
}  // namespace PopupMenuTest
