#pragma once

// GDI+ and the COM interfaces it needs: only for the code that draws with it, so that the rest of the build
// does not parse them.
#include "base/Win32.h"

#include <objidl.h>
#include <gdiplus.h>
