#pragma once

#include "base/Win32.h"

// Check boxes of the setup pages.
namespace Gui::SetupChecks
{
inline bool isChecked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

inline void check(HWND dialog, int id, bool on)
{
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}
}  // namespace Gui::SetupChecks
