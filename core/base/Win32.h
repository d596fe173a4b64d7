#pragma once

// The one place that includes the Windows headers, in the order they need (GDI+ is in base/GdiPlus.h, which
// includes this first).
#include <commctrl.h>
#include <mmsystem.h>
#include <windows.h>
