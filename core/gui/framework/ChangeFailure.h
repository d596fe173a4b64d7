#pragma once

#include "base/Win32.h"

#include <string>

struct PresetChangeFailure;

namespace Gui
{
// Tells the user that a preset was not renamed or deleted, and why: the screens' presets and the step
// sequences in the same words.
namespace ChangeFailure
{
// One sentence.
std::string reason(const PresetChangeFailure& failure);
// A message box owned by owner: what was not done to which preset, then the reason.
void report(HWND owner, const PresetChangeFailure& failure);
}  // namespace ChangeFailure
}  // namespace Gui
