#pragma once

// GDI+ and the COM interfaces it needs: only for the code that draws with it, so that the rest of the build
// does not parse them.
#include "base/Win32.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
