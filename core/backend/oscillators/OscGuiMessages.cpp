/*
 * Posts oscillator lists and single oscillator values to the GUI window; freePayload disposes of
 * the heap payload that one of these messages carries in lParam.
 */
#include "backend/protocol/OscGuiMessages.h"

#include "backend/oscillators/OscList.h"
#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/WindowPost.h"

#include <memory>

namespace Backend::Oscillators::OscGuiMessages
{
void freePayload(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    // Messages other than these three are left alone.
    if (message == MSG_SET_OSC_LIST)
        WindowsLib::takeWindowPayload<OscList>(lParam);
    else if (message == MSG_PRESET_SAVED)
        WindowsLib::takeWindowPayload<PresetInfo>(lParam);
    else if (message == MSG_PRESET_NOT_CHANGED)
        WindowsLib::takeWindowPayload<PresetChangeFailure>(lParam);
}

void postOscList(HWND window, const OscList& list)
{
    // A null window gets nothing posted and no copy is made.
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SET_OSC_LIST, 0, std::make_unique<OscList>(list));
}

bool postOscValue(HWND window, UINT message, int id, int value)
{
    // The id travels in wParam and the value in lParam.
    return WindowsLib::postWindowMessage(window, message, static_cast<WPARAM>(id),
                                         static_cast<LPARAM>(value));
}
}  // namespace Backend::Oscillators::OscGuiMessages
