/*
 * Posts control changes from the backend to the controls screen's window. Whole copies of a
 * control list or of the map travel as heap payloads. Single values and selection flags travel
 * packed in the message parameters, with the cell's key in wParam. freePayload is the counterpart
 * for posted messages that nobody handled: it drops each payload by the type it was posted as.
 */
#include "inputs/controls/ControlGuiMessages.h"

#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/WindowPost.h"
#include "inputs/controls/Control.h"
#include "inputs/controls/ControlMap.h"

#include <memory>

namespace Backend::Controls::ControlGuiMessages
{
using WindowsLib::takeWindowPayload;

namespace
{
WPARAM keyOf(const Cell& cell)
{
    // The key is widened through uint32_t so that a negative key does not sign-extend into a
    // 64-bit WPARAM.
    return static_cast<WPARAM>(static_cast<uint32_t>(cell.getKey()));
}
}  // namespace

void postUpdateControls(HWND window, const std::vector<Control>& controls, bool applyInGui,
                        bool refreshSettings)
{
    // refreshSettings goes in bit 16 and applyInGui in bit 0, so both true gives 0x10001.
    const WPARAM flags = static_cast<WPARAM>((refreshSettings ? 1 : 0) << 16 | (applyInGui ? 1 : 0));
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_UPDATE_CONTROLS, flags,
                                      std::make_unique<std::vector<Control>>(controls));
}

void postControlMap(HWND window, const ControlMap& map)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SET_CONTROL_MAP, 0, std::make_unique<ControlMap>(map));
}

void postControlValue(HWND window, const Cell& cell, int value)
{
    WindowsLib::postWindowMessage(window, MSG_SET_CONTROL_VALUE, keyOf(cell), static_cast<LPARAM>(value));
}

void postDataSelectControl(HWND window, const Cell& cell, bool selected)
{
    WindowsLib::postWindowMessage(window, MSG_DATA_SELECT_CONTROL, keyOf(cell), selected ? 1 : 0);
}

void freePayload(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    switch (message)
    {
    case MSG_UPDATE_CONTROLS:
        // Taking the payload back by its type and dropping the result frees it; the type must
        // match the one its post function used.
        takeWindowPayload<std::vector<Control>>(lParam);
        break;
    case MSG_SET_CONTROL_MAP:
        takeWindowPayload<ControlMap>(lParam);
        break;
    case MSG_PRESET_SAVED:
        takeWindowPayload<PresetInfo>(lParam);
        break;
    case MSG_PRESET_NOT_CHANGED:
        takeWindowPayload<PresetChangeFailure>(lParam);
        break;
    // Value, selection and focus messages carry no heap payload, so there is nothing to free.
    default:
        break;
    }
}
}  // namespace Backend::Controls::ControlGuiMessages
