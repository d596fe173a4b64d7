#pragma once

#include "base/Win32.h"

// Messages between the key-log helper and the hook tests.
namespace HookTest
{
// wParam: the helper's window.
const UINT MSG_HELPER_READY = WM_APP + 1;
// wParam and lParam as the helper's window got the key.
const UINT MSG_HELPER_KEY_DOWN = WM_APP + 2;
const UINT MSG_HELPER_KEY_UP = WM_APP + 3;
}  // namespace HookTest
