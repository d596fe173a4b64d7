/*
 * Posts heap copies of rules to the MIDI-input screen's window and frees the payloads of posted
 * messages that nobody took. Each posting function skips a null window before it copies anything.
 * freePayload must name, for each message number, the same payload type that was posted with it.
 */
#include "midiinput/manager/MidiInputGuiMessages.h"

#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/WindowPost.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/events/MidiEventConfigurationMap.h"

#include <memory>

namespace Backend::MidiInput::MidiInputGuiMessages
{
using WindowsLib::takeWindowPayload;

void freePayload(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    switch (message)
    {
    // Each case takes the payload back as the type posted with that number; a post and a case that
    // disagree would take it as the wrong type.
    case MSG_UPDATE_EVENT_CONFIGURATIONS:
        takeWindowPayload<std::vector<MidiEventConfiguration>>(lParam);
        break;
    case MSG_SET_EVENT_CONFIGURATION_MAP:
        takeWindowPayload<MidiEventConfigurationMap>(lParam);
        break;
    case MSG_PRESET_SAVED:
        takeWindowPayload<PresetInfo>(lParam);
        break;
    case MSG_PRESET_NOT_CHANGED:
        takeWindowPayload<PresetChangeFailure>(lParam);
        break;
    // MSG_REFRESH carries no payload, so it falls here with every unknown number.
    default:
        break;
    }
}

void postUpdateEventConfigurations(HWND window, const std::vector<MidiEventConfiguration>& configurations)
{
    // Checking for a null window first avoids copying a vector that would never be posted.
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_UPDATE_EVENT_CONFIGURATIONS, 0,
                                      std::make_unique<std::vector<MidiEventConfiguration>>(configurations));
}

void postMidiEventConfigurationMap(HWND window, const MidiEventConfigurationMap& map)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SET_EVENT_CONFIGURATION_MAP, 0,
                                      std::make_unique<MidiEventConfigurationMap>(map));
}

void postRefresh(HWND window)
{
    // No payload is sent, and unlike the other posting functions there is no null-window check
    // here.
    WindowsLib::postWindowMessage(window, MSG_REFRESH, 0, 0);
}
}  // namespace Backend::MidiInput::MidiInputGuiMessages
