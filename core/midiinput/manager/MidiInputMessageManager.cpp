/*
 * Unpacks the MIDI-input thread messages on the backend thread and hands them to the
 * MidiInputManager, while the post methods make the heap copies they carry. A string or list
 * travels in wParam, in lParam or in both, and each case takes back the payloads its post method
 * made, calling the manager only when all of them are present.
 */
#include "midiinput/manager/MidiInputMessageManager.h"

#include "base/MessageManagerMaster.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/manager/MidiInputManager.h"

#include <memory>

namespace Backend::MidiInput
{
MidiInputMessageManager::MidiInputMessageManager(MessageManagerMaster& owner, MidiInputManager& manager)
    : MessageManager(owner)
    , midiInputManager(manager)
{
}

void MidiInputMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_SET_EVENT_CONFIGURATIONS:
        if (auto configurations = takePayload<std::vector<MidiEventConfiguration>>(msg))
            midiInputManager.setConfigurations(*configurations, msg.lParam != 0);
        break;
    case MSG_LOAD_PRESET:
        if (auto name = takeLParamPayload<std::string>(msg))
            midiInputManager.loadPreset(*name);
        break;
    case MSG_RENAME_PRESET: {
        // Both names are taken before the check, so each is taken whether or not the other
        // arrived.
        auto oldName = takePayload<std::string>(msg);
        auto newName = takeLParamPayload<std::string>(msg);
        if (oldName && newName)
            midiInputManager.renamePreset(*oldName, *newName);
        break;
    }
    case MSG_DELETE_PRESET:
        if (auto name = takeLParamPayload<std::string>(msg))
            midiInputManager.deletePreset(*name);
        break;
    case MSG_SAVE_PRESET: {
        auto name = takePayload<std::string>(msg);
        auto selection = takeLParamPayload<std::vector<MidiEvent>>(msg);
        if (name && selection)
            midiInputManager.savePreset(*name, *selection);
        break;
    }
    // MSG_FIRST and MSG_LAST pass wantMessage but carry nothing, so they end here.
    default:
        break;
    }
}

void MidiInputMessageManager::postEventConfigurations(
    const std::vector<MidiEventConfiguration>& configurations, bool echo)
{
    // The copy belongs to the message from here until handleMessage takes it.
    master->postPayload(MSG_SET_EVENT_CONFIGURATIONS,
                        std::make_unique<std::vector<MidiEventConfiguration>>(configurations), echo ? 1 : 0);
}

void MidiInputMessageManager::postLoadPreset(const std::string& name)
{
    master->postLParamPayload(MSG_LOAD_PRESET, std::make_unique<std::string>(name));
}

void MidiInputMessageManager::postRenamePreset(const std::string& oldName, const std::string& newName)
{
    master->postPayloads(MSG_RENAME_PRESET, std::make_unique<std::string>(oldName),
                         std::make_unique<std::string>(newName));
}

void MidiInputMessageManager::postDeletePreset(const std::string& name)
{
    master->postLParamPayload(MSG_DELETE_PRESET, std::make_unique<std::string>(name));
}

void MidiInputMessageManager::postSavePreset(const std::string& name, const std::vector<MidiEvent>& selection)
{
    master->postPayloads(MSG_SAVE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::vector<MidiEvent>>(selection));
}
}  // namespace Backend::MidiInput
