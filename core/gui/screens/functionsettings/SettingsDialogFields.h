#pragma once

#include "base/RelativeFixedValue.h"
#include "base/Win32.h"

#include <string>

namespace Gui::FunctionSettingsWindow
{
// The field operations every settings dialog shares.
namespace SettingsDialogFields
{
// Writes the text marked as set by code, so that the EN_CHANGE it causes is not taken for an edit. The mark
// goes afterwards in any case: an edit that does not notify must not swallow the user's next keystroke.
void setTextByCode(HWND dialog, int itemId, const std::string& text);
void setIntByCode(HWND dialog, int itemId, int value);
void showItem(HWND dialog, int itemId, bool visible);
// The mixed look ("?" in an edit) or the plain one.
void markMixed(HWND dialog, int itemId, bool mixed);
// The mixed look removed from a control the user just set.
void clearMark(HWND dialog, int itemId);
void setHelp(HWND dialog, int itemId, int helpId);
// An empty text or a leading sign makes the value relative.
RelativeFixedValue readRelativeFixedValue(HWND dialog, int itemId);
// The item's rectangle in the dialog's client coordinates.
RECT itemRect(HWND dialog, int itemId);
void moveItem(HWND dialog, int itemId, int x, int y);
}  // namespace SettingsDialogFields

}  // namespace Gui::FunctionSettingsWindow
