/*
 * Builds a popup of preset names on each call and maps the chosen command back to its preset.
 */
#include "gui/framework/preset/PresetMenu.h"

#include "gui/toolkit/PopupMenu.h"

namespace Gui::Preset
{
namespace
{
const int NAMES_PER_COLUMN = 30;
}

std::string showPresetMenu(GdiManager& gdi, const std::vector<PresetInfo>& presets, HWND owner, int x, int y)
{
    if (presets.empty())
        return std::string();
    PopupMenu menu(gdi);
    menu.setItemsPerColumn(NAMES_PER_COLUMN);
    for (size_t index = 0; index < presets.size(); ++index)
        menu.addItem(presets[index].name, static_cast<unsigned>(index + 1));
    const int chosen = menu.show(owner, x, y);
    // Results outside 1..size give an empty name.
    if (chosen <= 0 || static_cast<size_t>(chosen) > presets.size())
        return std::string();
    return presets[static_cast<size_t>(chosen) - 1].name;
}
}  // namespace Gui::Preset
