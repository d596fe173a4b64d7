#pragma once

#include "base/Win32.h"

#include <string>

namespace Gui
{
// The registered window messages with which the widgets of the GUI report to their parents. Registered when
// the library is loaded; each number stays valid for the life of the process.
class WidgetMessages
{
  public:
    static const UINT CONTROLLBUTTONDOWN;
    static const UINT CONTROLRBUTTONDOWN;
    static const UINT CONTROL_DATA_SET;
    static const UINT LCRBUTTONDOWN;
    static const UINT LCLBUTTONDOWN;
    static const UINT LCMBUTTONDOWN;
    static const UINT LCMUTE;
    static const UINT LCSOLO;
    static const UINT CCHITTEST;
    static const UINT CCRBUTTONDOWN;
    static const UINT CCLBUTTONDOWN;
    // Posted by a combo box after a choice: wParam the field's window, lParam its control id.
    static const UINT UD_COMBOBOXCHANGE;
    // Sent by a combo box before a choice: wParam its control id, lParam the item index; non-zero refuses.
    static const UINT UD_COMBOBOXVALIDATE;
    // Posted by a combo button: wParam 0, lParam its id.
    static const UINT COMBOBUTTONCHANGED;
    static const UINT UD_MKLNOTEON;
    static const UINT UD_MKLNOTEOFF;
    static const UINT UD_MKRNOTEON;
    static const UINT UD_MKRNOTEOFF;
    static const UINT UD_BRASK_GLOBAL_KEY_CHANGED;
    static const UINT ZCTRANSPOSE;

    // A text that a widget draws itself: the box it is drawn in (client coordinates), in that font.
    struct TextBox
    {
        RECT rect = {};
        HFONT font = nullptr;
        std::string text;
    };
    // Sent to a widget to learn the texts it draws: wParam the box's index, lParam a TextBox to fill;
    // non-zero when the widget has a box of that index. Lets a layout check measure what no window text
    // shows.
    static const UINT UD_GETTEXTBOX;
};
}  // namespace Gui
