#pragma once

#include "base/Win32.h"

#include <string>

namespace Gui
{
// Tells the user that a save, an import or a preset was not written, and why: what the core answered (a
// SaveResult other than SAVED).
namespace SaveFailure
{
// One sentence; source names what had to be read (the bank, the version-2 file), empty when nothing was.
std::string reason(int result, const std::string& source);
// A message box owned by owner: headline (what was not saved, with its name), then the reason.
void report(HWND owner, const std::string& headline, int result, const std::string& source);
}  // namespace SaveFailure
}  // namespace Gui
