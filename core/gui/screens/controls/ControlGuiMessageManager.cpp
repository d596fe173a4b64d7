/*
 * Unpacks the messages the controls backend posts and calls the matching ControlPanel method.
 * Small arguments travel in wParam and lParam. Larger ones are payloads taken from lParam with
 * WindowsLib::takeWindowPayload; an empty result drops the message without touching the panel.
 */
#include "gui/screens/controls/ControlGuiMessageManager.h"

#include "base/Cell.h"
#include "base/PresetChangeFailure.h"
#include "base/SelectControlType.h"
#include "base/WindowPost.h"
#include "gui/framework/GuiMessageManagerMaster.h"
#include "gui/screens/controls/ControlPanel.h"
#include "inputs/controls/Control.h"
#include "inputs/controls/ControlMap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Gui::Controls
{
namespace
{
// Only the low 32 bits of a message parameter carry a cell key, read as a signed 32-bit value
// before Cell::fromKey.
Cell cellOf(uint64_t parameter)
{
    return Cell::fromKey(static_cast<int32_t>(static_cast<uint32_t>(parameter)));
}
}  // namespace

ControlGuiMessageManager::ControlGuiMessageManager(GuiMessageManagerMaster& owner, ControlPanel& screen)
    : GuiMessageManager(owner)
    , panel(&screen)
{
}

void ControlGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    switch (id)
    {
    case MSG_UPDATE_CONTROLS: {
        const auto controls = WindowsLib::takeWindowPayload<std::vector<Backend::Controls::Control>>(lParam);
        // Two flags share wParam: the low 16 bits ask for apply, the next 16 bits for refresh. For
        // example, 0x00010001 gives both and 0x00010000 gives refresh only.
        const bool apply = (wParam & 0xFFFF) != 0;
        const bool refresh = ((wParam >> 16) & 0xFFFF) != 0;
        if (controls)
            panel->updateControls(*controls, apply, refresh);
        break;
    }
    case MSG_SET_CONTROL_MAP:
        if (const auto map = WindowsLib::takeWindowPayload<Backend::Controls::ControlMap>(lParam))
            panel->setControlMap(*map);
        break;
    case MSG_SET_CONTROL_VALUE:
        // wParam holds the cell key and lParam the value, narrowed to int.
        panel->showControlValue(cellOf(wParam), static_cast<int>(lParam));
        break;
    case MSG_DATA_SELECT_CONTROL:
        panel->dataSelectControl(cellOf(wParam), lParam != 0);
        break;
    case MSG_PRESET_SAVED:
        if (const auto preset = WindowsLib::takeWindowPayload<PresetInfo>(lParam))
            panel->presetSaved(static_cast<int>(wParam), *preset);
        break;
    case MSG_PRESET_NOT_CHANGED:
        if (const auto failure = WindowsLib::takeWindowPayload<PresetChangeFailure>(lParam))
            panel->presetNotChanged(*failure);
        break;
    case MSG_SELECT_CONTROL:
        // Here the roles swap: wParam holds the selection kind and lParam the cell key.
        panel->focusControl(
            SelectControlType(static_cast<int>(wParam), cellOf(static_cast<uint64_t>(lParam))));
        break;
    // Ids inside the claimed block that have no case here are ignored.
    default:
        break;
    }
}
}  // namespace Gui::Controls
