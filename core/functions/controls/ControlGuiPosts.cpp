/*
 * Sends the backend's control changes to the GUI window. Each post first asks the core for the
 * window and does nothing when it has none. Payloads too big for a message parameter are copied to
 * the heap and handed to postWindowPayload with the message. deletePayload, which is also given to
 * the message block below, casts lParam back to the type that was posted and frees it.
 */
#include "functions/controls/ControlGuiPosts.h"

#include "base/GuiMessageBlock.h"
#include "base/PelIF.h"
#include "base/PresetInfo.h"
#include "base/SelectControlType.h"
#include "base/WindowPost.h"
#include "functions/controls/Control.h"
#include "functions/controls/ControlMap.h"

#include <memory>

namespace Backend
{
namespace Controls
{
namespace
{
// The controls' block of numbers, known wherever its messages can be posted.
const GuiMessageBlock block(WM_APP + 1200, WM_APP + 1449, &ControlGuiPosts::deletePayload);

// The key goes through uint32_t so it fills only the low 32 bits of wParam: a key of -1 arrives as
// 0xFFFFFFFF, not sign-extended across a 64-bit WPARAM as the key in postSelectControl's lParam
// is.
WPARAM keyOf(const Cell& cell)
{
    return static_cast<WPARAM>(static_cast<uint32_t>(cell.getKey()));
}
}  // namespace

void ControlGuiPosts::postUpdateControls(const std::vector<Control>& controls, bool applyInGui,
                                         bool refreshSettings) const
{
    if (HWND window = pel.getGuiWindowHandle())
    {
        // refreshSettings goes to bit 16 and applyInGui to bit 0, so both true gives 0x10001 and
        // applyInGui alone gives 1.
        const WPARAM flags = static_cast<WPARAM>((refreshSettings ? 1 : 0) << 16 | (applyInGui ? 1 : 0));
        // The controls are copied to the heap, and the unique_ptr hands their ownership over with
        // the message.
        WindowsLib::postWindowPayload(window, MSG_UPDATE_CONTROLS, flags, std::make_unique<std::vector<Control>>(controls));
    }
}

void ControlGuiPosts::postControlMap(const ControlMap& map) const
{
    if (HWND window = pel.getGuiWindowHandle())
    {
        WindowsLib::postWindowPayload(window, MSG_SET_CONTROL_MAP, 0, std::make_unique<ControlMap>(map));
    }
}

void ControlGuiPosts::postControlValue(const Cell& cell, int value) const
{
    if (HWND window = pel.getGuiWindowHandle())
    {
        // The value travels in lParam with its sign; no payload is made.
        WindowsLib::postWindowMessage(window, MSG_SET_CONTROL_VALUE, keyOf(cell), static_cast<LPARAM>(value));
    }
}

void ControlGuiPosts::postDataSelectControl(const Cell& cell, bool selected) const
{
    if (HWND window = pel.getGuiWindowHandle())
    {
        WindowsLib::postWindowMessage(window, MSG_DATA_SELECT_CONTROL, keyOf(cell), selected ? 1 : 0);
    }
}

void ControlGuiPosts::postSelectControl(HWND window, const SelectControlType& which)
{
    if (window != nullptr)
    {
        // The kind passes through INT_PTR into wParam, and the key is widened as a signed value
        // into lParam.
        WindowsLib::postWindowMessage(window, MSG_SELECT_CONTROL, static_cast<WPARAM>(static_cast<INT_PTR>(which.getKind())),
                     static_cast<LPARAM>(which.getCell().getKey()));
    }
}

void ControlGuiPosts::deletePayload(const MSG& msg)
{
    // Only the three payload messages are matched; the types must stay the same as the ones the
    // posts put in lParam.
    switch (msg.message)
    {
    case MSG_UPDATE_CONTROLS:
        delete reinterpret_cast<std::vector<Control>*>(msg.lParam);
        break;
    case MSG_SET_CONTROL_MAP:
        delete reinterpret_cast<ControlMap*>(msg.lParam);
        break;
    case MSG_PRESET_SAVED:
        delete reinterpret_cast<PresetInfo*>(msg.lParam);
        break;
    // The value and selection messages carry plain numbers, so there is nothing to free.
    default:
        break;
    }
}
}  // namespace Controls
}  // namespace Backend
