#pragma once

#include "base/PresetInfo.h"
#include "base/Win32.h"

#include <string>
#include <vector>

namespace Gui
{
class GdiManager;
}

namespace Gui::Preset
{
// A popup of the preset names (30 per column) at a screen position; the chosen name, or an empty text when
// the menu is dismissed.
std::string showPresetMenu(GdiManager& gdi, const std::vector<PresetInfo>& presets, HWND owner, int x, int y);
}  // namespace Gui::Preset
