#pragma once

#include "base/Win32.h"

namespace Gui
{
class GdiManager;

// The mouse wheel and the value menu of the numeric edits that a Skinner took over: the wheel steps the
// number (or note name) within the field's bounds, the context menu lists the values to choose from. The
// bounds and the field's looks are window properties of the edit, set here.
class EditStepper
{
  public:
    explicit EditStepper(GdiManager& gdi);

    static void setNoWheel(HWND edit, bool noWheel);
    static void showZeroAsBlank(HWND edit, bool blank);
    // A non-zero bound is "MIN" and clears "MINZERO"; 0 is "MINZERO" and clears "MIN". setMax likewise.
    static void setMin(HWND edit, int value);
    static void setMax(HWND edit, int value);

    // A turn of the wheel (WM_MOUSEWHEEL or the GUI's own wheel message); false when the edit lets it pass.
    static bool handleEditBoxMouseWheel(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    // The value menu at the point in lParam; false when the edit offers none (the standard menu shows).
    bool handleContextMenu(HWND edit, LPARAM lParam) const;

  private:
    GdiManager* palette;
};
}  // namespace Gui
