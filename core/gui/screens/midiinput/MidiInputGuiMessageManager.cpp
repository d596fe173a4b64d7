/*
 * Unpacks the window messages the MIDI-input backend posts and hands each one to the screen. Each
 * payload-carrying case takes its payload from lParam and calls the matching MidiInputPanel method
 * only when the take yields a value. MSG_REFRESH carries no payload, and MSG_PRESET_SAVED also
 * passes wParam as the save result.
 */
#include "gui/screens/midiinput/MidiInputGuiMessageManager.h"

#include "base/PresetChangeFailure.h"
#include "base/WindowPost.h"
#include "gui/screens/midiinput/MidiInputPanel.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/events/MidiEventConfigurationMap.h"

#include <vector>

namespace Gui::MidiInput
{
MidiInputGuiMessageManager::MidiInputGuiMessageManager(GuiMessageManagerMaster& managers,
                                                       MidiInputPanel& panel)
    : GuiMessageManager(managers)
    , owner(panel)
{
}

void MidiInputGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    using Backend::MidiInput::MidiEventConfiguration;
    using Backend::MidiInput::MidiEventConfigurationMap;
    switch (id)
    {
    case MSG_UPDATE_EVENT_CONFIGURATIONS: {
        // When the take yields nothing, the screen is not called and the message is simply
        // dropped.
        const auto configurations =
            WindowsLib::takeWindowPayload<std::vector<MidiEventConfiguration>>(lParam);
        if (configurations)
            owner.updateConfigurations(*configurations);
        break;
    }
    case MSG_SET_EVENT_CONFIGURATION_MAP: {
        // The map is copied into the screen's own map by setConfigurationMap, which also clears
        // the editors' batches first.
        const auto map = WindowsLib::takeWindowPayload<MidiEventConfigurationMap>(lParam);
        if (map)
            owner.setConfigurationMap(*map);
        break;
    }
    case MSG_REFRESH:
        owner.refreshAfterPresetLoad();
        break;
    case MSG_PRESET_SAVED:
        // wParam holds the backend's integer result of the save, and lParam holds the preset's
        // info.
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
}  // namespace Gui::MidiInput
