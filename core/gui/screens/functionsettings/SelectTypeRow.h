#pragma once

#include "base/SelectType.h"
#include "base/Win32.h"
#include "gui/toolkit/ComboBox.h"

namespace Gui
{
class GdiManager;
}

namespace Gui::FunctionSettingsWindow
{
// The Type list and the number field of "Specific" that the select, change boolean and change note toggle
// dialogs share (controls 1058, 1006 and 1054 of their templates).
class SelectTypeRow
{
  public:
    // What the first function's kind offers.
    struct Choices
    {
        bool upDown;
        bool selected;
        bool specific;
        bool all;
    };

    explicit SelectTypeRow(GdiManager& gdiManager);
    void attach(HWND dialog);
    void fillTypeList(const Choices& choices);
    // The row hidden: the number field then stays as it is when the type changes.
    void setInUse(bool used);
    bool isInUse() const { return inUse; }
    void showSelectType(const SelectType& type);
    // The kind of the list with, for "Specific", the number field's value minus 1.
    SelectType read() const;
    // The number field follows the chosen kind while the row is in use.
    void updateNumberVisibility();
    void clearMarks();
    void markMixed(bool kindMixed, bool indexMixed);

  private:
    ComboBox typeList;
    HWND dialog = nullptr;
    bool inUse = true;
};

}  // namespace Gui::FunctionSettingsWindow
