#pragma once

#include "GuiTestSupport.h"
#include "base/Win32.h"
#include "resources/DialogsResources.h"

#include <string>
#include <vector>

// The user's hand on a presets dialog (121), the screens' and the sequences' alike.
namespace PresetListDriver
{
// The names its list shows, in order.
inline std::vector<std::string> listed(HWND dialog)
{
    const HWND list = GetDlgItem(dialog, IDC_PRESET_LIST);
    std::vector<std::string> names;
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        std::string text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(text.size() - 1);
        names.push_back(text);
    }
    return names;
}

// Selects the entry of exactly that name (letter case aside, as the list box compares).
inline void select(HWND dialog, const std::string& name)
{
    const HWND list = GetDlgItem(dialog, IDC_PRESET_LIST);
    const LRESULT at = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

// Selects from, presses Edit and types to into the Edit Preset Name dialog, then OK.
inline void rename(HWND dialog, const std::string& from, const std::string& to)
{
    select(dialog, from);
    GuiTest::DuringDialog edit("Edit Preset Name", [&](HWND nameDialog) {
        SetDlgItemTextA(nameDialog, IDC_PRESET_NAME, to.c_str());
        GuiTest::clickDialogButton(nameDialog, IDOK);
    });
    GuiTest::clickDialogButton(dialog, IDOK);
}
}  // namespace PresetListDriver
