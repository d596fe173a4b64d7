/*
 * Posts the backend's computer-keyboard updates to a GUI window, and frees the heap payloads of
 * those messages. Key configuration lists and maps go out as heap copies handed to
 * WindowsLib::postWindowPayload inside a unique_ptr. The hook and refresh notices carry no data.
 * The GuiMessageBlock for WM_APP + 700 to WM_APP + 949 reaches freePayload through a small
 * adapter.
 */
#include "functions/keyboard/ComputerInputGuiPosts.h"

#include "base/GuiMessageBlock.h"
#include "base/PresetInfo.h"
#include "base/WindowPost.h"
#include "functions/keyboard/KeyConfiguration.h"
#include "functions/keyboard/KeyConfigurationMap.h"

#include <memory>

namespace Backend
{
namespace ComputerInput
{
namespace ComputerInputGuiPosts
{
namespace
{
// The block's callback receives three separate values, but freePayload takes a whole MSG, so this
// rebuilds one. Only message and lParam matter to freePayload.
void freeComputerInputPayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    freePayload(msg);
}

// The computer input's block of numbers, known wherever its messages can be posted.
const GuiMessageBlock block(WM_APP + 700, WM_APP + 949, &freeComputerInputPayload);
}  // namespace

void postKeyConfigurations(HWND window, const std::vector<KeyConfiguration>& list)
{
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

void freePayload(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_UPDATE_KEY_CONFIGURATIONS:
        delete reinterpret_cast<std::vector<KeyConfiguration>*>(msg.lParam);
        break;
    case MSG_SET_KEY_CONFIGURATION_MAP:
        delete reinterpret_cast<KeyConfigurationMap*>(msg.lParam);
        break;
    case MSG_PRESET_SAVED:
        delete reinterpret_cast<PresetInfo*>(msg.lParam);
        break;
    default:
        break;
    }
}
}  // namespace ComputerInputGuiPosts
}  // namespace ComputerInput
}  // namespace Backend
