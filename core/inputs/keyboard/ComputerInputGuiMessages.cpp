/*
 * Posts copies of the keyboard component's state to the screen window, and frees the payloads of
 * these messages when nothing handles them. Each post function tests the window first, so a null
 * window means no copy is made. freePayload picks the payload type from the message number, takes
 * the payload and drops it.
 */
#include "inputs/keyboard/ComputerInputGuiMessages.h"

#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/WindowPost.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

#include <memory>

namespace Backend::ComputerInput::ComputerInputGuiMessages
{
void postKeyConfigurations(HWND window, const std::vector<KeyConfiguration>& list)
{
    // The heap copy is made only after the window test passes.
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_UPDATE_KEY_CONFIGURATIONS, 0,
                                      std::make_unique<std::vector<KeyConfiguration>>(list));
}

void postKeyConfigurationMap(HWND window, const KeyConfigurationMap& keys, bool useKeyUpMod)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SET_KEY_CONFIGURATION_MAP, useKeyUpMod ? 1 : 0,
                                      std::make_unique<KeyConfigurationMap>(keys));
}

void postUpdateHookControlKeys(HWND window)
{
    if (window != nullptr)
        WindowsLib::postWindowMessage(window, MSG_UPDATE_HOOK_CONTROL_KEYS, 0, 0);
}

void postRefreshSettings(HWND window)
{
    if (window != nullptr)
        WindowsLib::postWindowMessage(window, MSG_REFRESH_SETTINGS, 0, 0);
}

// None of these messages carries a payload in wParam, so only lParam is freed.
void freePayload(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    switch (message)
    {
    // The taken payload is discarded at once, which frees it; the two messages that carry nothing
    // fall through to default.
    case MSG_UPDATE_KEY_CONFIGURATIONS:
        WindowsLib::takeWindowPayload<std::vector<KeyConfiguration>>(lParam);
        break;
    case MSG_SET_KEY_CONFIGURATION_MAP:
        WindowsLib::takeWindowPayload<KeyConfigurationMap>(lParam);
        break;
    case MSG_PRESET_SAVED:
        WindowsLib::takeWindowPayload<PresetInfo>(lParam);
        break;
    case MSG_PRESET_NOT_CHANGED:
        WindowsLib::takeWindowPayload<PresetChangeFailure>(lParam);
        break;
    default:
        break;
    }
}
}  // namespace Backend::ComputerInput::ComputerInputGuiMessages
