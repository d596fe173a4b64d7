#pragma once

// The one place that includes the Windows headers, in the order they need (GDI+ is in base/GdiPlus.h, which
// includes this first).
// clang-format off
#include <windows.h>

#include <mmsystem.h>
#include <commctrl.h>
// clang-format on
