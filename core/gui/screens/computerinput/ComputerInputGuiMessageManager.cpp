/*
 * Takes the computer-input backend's posted messages on the UI thread and hands each one to the
 * panel. Payloads carried in lParam are taken over here and released when their case ends, whether
 * or not the panel used them. A null payload is skipped.
 */
#include "gui/screens/computerinput/ComputerInputGuiMessageManager.h"

#include "base/PresetChangeFailure.h"
#include "base/WindowPost.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

#include <memory>
#include <vector>

namespace Gui::ComputerInput
{
ComputerInputGuiMessageManager::ComputerInputGuiMessageManager(GuiMessageManagerMaster& managers,
                                                               ComputerInputPanel& panel)
    : GuiMessageManager(managers)
    , owner(panel)
{
}

void ComputerInputGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    using Backend::ComputerInput::KeyConfiguration;
    using Backend::ComputerInput::KeyConfigurationMap;
    switch (id)
    {
    // unique_ptr owns the posted vector, so it is deleted after the break even when lParam points
    // to nothing usable by the panel.
    case MSG_UPDATE_KEY_CONFIGURATIONS: {
        const std::unique_ptr<std::vector<KeyConfiguration>> list(
            reinterpret_cast<std::vector<KeyConfiguration>*>(lParam));
        if (list)
            owner.updateKeyConfigurations(*list);
        break;
    }
    case MSG_SET_KEY_CONFIGURATION_MAP: {
        const std::unique_ptr<KeyConfigurationMap> keys(reinterpret_cast<KeyConfigurationMap*>(lParam));
        if (keys)
            owner.setKeyConfigurationMap(*keys, wParam != 0);
        break;
    }
    case MSG_UPDATE_HOOK_CONTROL_KEYS:
        owner.updateHookControlKeys();
        break;
    case MSG_REFRESH_SETTINGS:
        owner.refreshAfterPresetLoad();
        break;
    case MSG_PRESET_SAVED:
        if (const auto preset = WindowsLib::takeWindowPayload<PresetInfo>(lParam))
            owner.presetSaved(static_cast<int>(wParam), *preset);
        break;
    case MSG_PRESET_NOT_CHANGED:
        if (const auto failure = WindowsLib::takeWindowPayload<PresetChangeFailure>(lParam))
            owner.presetNotChanged(*failure);
        break;
    default:
        break;
    }
}
}  // namespace Gui::ComputerInput
