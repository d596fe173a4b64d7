/*
 * Defines the registered message numbers that the header declares, each taken from
 * RegisterWindowMessageA while this file's statics are initialised. Any module in the session that
 * registers the same name string gets the same number, so a widget and its parent only need to
 * agree on the exact string. A name that differs by even one character gives a different number.
 */
#include "gui/toolkit/WidgetMessages.h"

namespace Gui
{
// These values are set by dynamic initialisation. Code in another file's static initialisers must
// not read them, because the order of initialisation across translation units is unspecified.
const UINT WidgetMessages::CONTROLLBUTTONDOWN = RegisterWindowMessageA("CONTROLLBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::CONTROLRBUTTONDOWN = RegisterWindowMessageA("CONTROLRBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::CONTROL_DATA_SET = RegisterWindowMessageA("CONTROL_DATA_SET_Quenby2008");
const UINT WidgetMessages::LCRBUTTONDOWN = RegisterWindowMessageA("LCRBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::LCLBUTTONDOWN = RegisterWindowMessageA("LCLBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::LCMBUTTONDOWN = RegisterWindowMessageA("LCMBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::LCMUTE = RegisterWindowMessageA("LCMUTE_Quenby2008");
const UINT WidgetMessages::LCSOLO = RegisterWindowMessageA("LCSOLO_Quenby2008");
const UINT WidgetMessages::CCHITTEST = RegisterWindowMessageA("CCHITTEST_Quenby2008");
const UINT WidgetMessages::CCRBUTTONDOWN = RegisterWindowMessageA("CCRBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::CCLBUTTONDOWN = RegisterWindowMessageA("CCLBUTTONDOWN_Quenby2008");
const UINT WidgetMessages::UD_COMBOBOXCHANGE = RegisterWindowMessageA("UD_COMBOBOXCHANGE_Quenby2008");
const UINT WidgetMessages::UD_COMBOBOXVALIDATE = RegisterWindowMessageA("UD_COMBOBOXVALIDATE_Quenby2008");
const UINT WidgetMessages::COMBOBUTTONCHANGED = RegisterWindowMessageA("COMBOBUTTONCHANGED_Quenby2008");
const UINT WidgetMessages::UD_MKLNOTEON = RegisterWindowMessageA("UD_MKLNOTEON_Quenby2008");
const UINT WidgetMessages::UD_MKLNOTEOFF = RegisterWindowMessageA("UD_MKLNOTEOFF_Quenby2008");
const UINT WidgetMessages::UD_MKRNOTEON = RegisterWindowMessageA("UD_MKRNOTEON_Quenby2008");
const UINT WidgetMessages::UD_MKRNOTEOFF = RegisterWindowMessageA("UD_MKRNOTEOFF_Quenby2008");
const UINT WidgetMessages::UD_BRASK_GLOBAL_KEY_CHANGED =
    RegisterWindowMessageA("UD_BRASK_GLOBAL_KEY_CHANGED");
const UINT WidgetMessages::ZCTRANSPOSE = RegisterWindowMessageA("ZCTRANSPOSE_Quenby2008");
// Every sender and receiver must register exactly this string. If the string changes on one side
// only, the two sides quietly stop hearing each other.
const UINT WidgetMessages::UD_GETTEXTBOX = RegisterWindowMessageA("UD_GETTEXTBOX_Pelkora");
}  // namespace Gui
