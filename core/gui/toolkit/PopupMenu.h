#pragma once

#include "base/Brush.h"
#include "base/Win32.h"

#include <memory>
#include <string>
#include <vector>

namespace Gui
{
class GdiManager;

// An owner-drawn popup menu: items in the unselected-button colour, the checked item in bold, long lists
// in columns. The skinned window that owns it while it shows measures and draws its items.
class PopupMenu
{
  public:
    // One item; its address is the menu item's data, which the drawing side reads.
    struct Item
    {
        std::string text;
        bool checked = false;
        bool columnBreak = false;
        unsigned id = 0;
    };

    static constexpr int ITEMS_PER_COLUMN = 15;

    // The first sub-menu of a menu resource of the core library, every item made owner-drawn; empty when
    // menuId is 0 or less or the resource does not load.
    PopupMenu(GdiManager& gdi, int menuId);
    // A new empty menu of this object's own, 15 items per column.
    explicit PopupMenu(GdiManager& gdi);
    ~PopupMenu();

    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // A text starting with "<br>" loses it and starts a new column when the menu has no column length.
    void addItem(const std::string& text, unsigned id);
    // Only the item at index is checked (none for an index outside the items).
    void setSelectedIndex(int index);
    // Tracks the menu at the screen position; the command chosen (then also checked), 0 for none.
    int show(HWND owner, int x, int y);

    HMENU getMenu() const { return menu; }
    int getItemsPerColumn() const { return itemsPerColumn; }
    // Column length of an owned menu (0: only "<br>" items start columns); applies to the items added next.
    void setItemsPerColumn(int count) { itemsPerColumn = count; }
    const std::vector<std::unique_ptr<Item>>& getItems() const { return items; }

  private:
    void makeOwnerDrawn(int position);
    void rebuild();
    bool startsColumn(size_t position, const Item& item) const;
    void applyBackground();

    WindowsLib::Brush background;
    HMENU menu = nullptr;
    std::vector<std::unique_ptr<Item>> items;
    bool ownsMenu = false;
    int itemsPerColumn = 0;
    // The loaded resource menu whose first sub-menu this is; destroyed with the object.
    HMENU resourceMenu = nullptr;
};
}  // namespace Gui
