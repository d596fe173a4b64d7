#pragma once

#include "base/Win32.h"

#include <string>
#include <vector>

namespace Gui
{
class GdiManager;

// Turns a read-only edit field of a dialog into a combo box whose list is an owner-drawn popup menu. The
// parent is asked (UD_COMBOBOXVALIDATE) before and told (UD_COMBOBOXCHANGE) after every change by the user.
class ComboBox
{
  public:
    struct Item
    {
        int position = 0;
        std::string key;
        std::string text;
        bool enabled = true;
    };

    static const char* const WINDOW_PROPERTY;

    explicit ComboBox(GdiManager& gdiManager);
    virtual ~ComboBox();

    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    // Subclasses the edit; a left click opens the list from then on.
    void attach(HWND edit, int itemsPerColumn);
    // Removes the items; the selection and the field's text stay.
    void clear();
    void addItem(const std::string& key, const std::string& text);
    void addItem(int key, const std::string& text);
    void addItem(int key, int text);
    void setItemEnabled(int index, bool enabled);
    // An index outside the items selects none and empties the field; notify posts UD_COMBOBOXCHANGE.
    void setSelectedIndex(int index, bool notify);
    void setSelectedKey(const std::string& key);
    void setSelectedInt(int key);
    std::string getSelectedKey() const;
    int getSelectedInt() const;
    int getSelectedIndex() const { return selectedIndex; }
    const std::vector<Item>& getItems() const { return items; }
    void setClickable(bool canClick) { clickable = canClick; }
    bool isPopupOpen() const { return popupOpen; }
    HWND getWindow() const { return window; }

    // Shows the list at a screen position and applies the choice.
    void showPopup(int x, int y);
    // The list below the field, unless one is open.
    void showPopupBelow();

  protected:
    virtual LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT callPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void handleWheel(WPARAM wParam);
    // Asks the parent; true when it lets the index be chosen.
    bool validate(int index) const;
    void choose(int index);
    void detach();

    GdiManager* gdi;
    HWND window = nullptr;
    std::vector<Item> items;
    int selectedIndex = -1;
    bool leftClickOpens = false;
    bool popupOpen = false;
    bool clickable = true;
    int itemsPerColumn = 0;
    WNDPROC previousProc = nullptr;
};
}  // namespace Gui
