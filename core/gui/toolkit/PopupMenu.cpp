/*
 * Builds popup menus whose items are owner-drawn, either from the first submenu of a menu resource
 * or empty and filled with addItem. Each item's text, id, column break and checked state live in
 * an Item held in items. The Item's address is stored as the menu item's data, which Windows hands
 * back with the owner-draw messages. show() tracks the menu, returns the chosen id and checks the
 * matching item. For menus built here, the menu is then rebuilt so the checked item is measured
 * again.
 */
#include "gui/toolkit/PopupMenu.h"

#include "base/PelUtils.h"
#include "gui/toolkit/GdiManager.h"

namespace Gui
{
namespace
{
const char* const BREAK_TAG = "<br>";
const size_t TEXT_LENGTH = 500;
}  // namespace

PopupMenu::PopupMenu(GdiManager& gdi, int menuId)
    : background(gdi.getUnselectedButtonBrush().getColor())
{
    // A non-positive id or a failed load leaves menu null; every later call then does nothing, and
    // show returns 0.
    if (menuId <= 0)
        return;
    resourceMenu = LoadMenuA(Backend::PelUtils::getDllInstance(), MAKEINTRESOURCEA(menuId));
    if (resourceMenu == nullptr)
        return;
    // The resource's first submenu is the popup. It is destroyed together with resourceMenu, so
    // ownsMenu stays false.
    menu = GetSubMenu(resourceMenu, 0);
    if (menu == nullptr)
        return;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position)
        makeOwnerDrawn(position);
    applyBackground();
}

PopupMenu::PopupMenu(GdiManager& gdi)
    : background(gdi.getUnselectedButtonBrush().getColor())
    , menu(CreatePopupMenu())
    , ownsMenu(true)
    , itemsPerColumn(ITEMS_PER_COLUMN)
{
    applyBackground();
}

PopupMenu::~PopupMenu()
{
    if (ownsMenu && menu != nullptr)
        DestroyMenu(menu);
    if (resourceMenu != nullptr)
        DestroyMenu(resourceMenu);
}

void PopupMenu::applyBackground()
{
    if (menu == nullptr)
        return;
    MENUINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = MIM_BACKGROUND;
    info.hbrBack = background.getHandle();
    SetMenuInfo(menu, &info);
}

void PopupMenu::makeOwnerDrawn(int position)
{
    char text[TEXT_LENGTH] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    // Texts longer than 499 characters are cut. An item whose info cannot be read, or that cannot
    // be made owner-drawn, is left unchanged and not kept in items.
    info.cch = sizeof text - 1;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info))
        return;
    auto item = std::make_unique<Item>();
    item->text = text;
    item->id = info.wID;
    item->columnBreak = (info.fType & MFT_MENUBREAK) != 0;

    MENUITEMINFOA owner = {};
    owner.cbSize = sizeof owner;
    owner.fMask = MIIM_FTYPE | MIIM_DATA;
    // The column break of the resource stays with the item.
    owner.fType = MFT_OWNERDRAW | (info.fType & (MFT_MENUBREAK | MFT_MENUBARBREAK));
    owner.dwItemData = reinterpret_cast<ULONG_PTR>(item.get());
    if (SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &owner))
        items.push_back(std::move(item));
}

bool PopupMenu::startsColumn(size_t position, const Item& item) const
{
    // With a fixed column length n, positions n, 2n and so on start new columns and break marks
    // are ignored; with 5 per column, items 5 and 10 top their columns. With 0 or less, each
    // item's own break decides.
    if (itemsPerColumn > 0)
        return position > 0 && position % static_cast<size_t>(itemsPerColumn) == 0;
    return item.columnBreak;
}

void PopupMenu::addItem(const std::string& text, unsigned id)
{
    if (menu == nullptr)
        return;
    auto item = std::make_unique<Item>();
    item->id = id;
    // A leading "<br>" marks a column start and is stripped, so "<br>Loop" becomes the item
    // "Loop".
    if (text.compare(0, 4, BREAK_TAG) == 0)
    {
        item->text = text.substr(4);
        item->columnBreak = true;
    }
    else
    {
        item->text = text;
    }
    const UINT flags = MF_OWNERDRAW | (startsColumn(items.size(), *item) ? MF_MENUBREAK : 0);
    if (AppendMenuA(menu, flags, id, reinterpret_cast<LPCSTR>(item.get())))
        items.push_back(std::move(item));
}

void PopupMenu::setSelectedIndex(int index)
{
    for (auto& item : items)
        item->checked = false;
    // An out-of-range index leaves every item unchecked without rebuilding the menu.
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return;
    items[static_cast<size_t>(index)]->checked = true;
    // The checked item is measured again, in its bold font.
    rebuild();
}

void PopupMenu::rebuild()
{
    // Only menus created here are rebuilt; a resource menu keeps its items as they are.
    if (!ownsMenu || menu == nullptr)
        return;
    // RemoveMenu only detaches the entries; the Items stay in items and are appended again in the
    // same order.
    while (GetMenuItemCount(menu) > 0)
        RemoveMenu(menu, 0, MF_BYPOSITION);
    for (size_t position = 0; position < items.size(); ++position)
    {
        // Items keep their own command ids, so a menu of values that do not start at 0 still answers them.
        Item& item = *items[position];
        const UINT flags = MF_OWNERDRAW | (startsColumn(position, item) ? MF_MENUBREAK : 0);
        AppendMenuA(menu, flags, item.id, reinterpret_cast<LPCSTR>(&item));
    }
}

int PopupMenu::show(HWND owner, int x, int y)
{
    if (menu == nullptr)
        return 0;
    const int choice =
        static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, owner, nullptr));
    if (choice > 0)
    {
        // The first item carrying the chosen id is the one that gets checked.
        for (size_t position = 0; position < items.size(); ++position)
            if (items[position]->id == static_cast<unsigned>(choice))
            {
                setSelectedIndex(static_cast<int>(position));
                break;
            }
    }
    return choice;
}
}  // namespace Gui
