/*
 * Carries the oscillators screen's requests to the backend as posted messages and turns them back
 * into OscManager calls. Each post method either copies strings, lists and id vectors into heap
 * payloads it hands to the master, or packs small values into the two message words. handleMessage
 * takes each payload back out and passes it to oscManager. The pack and unpack helpers must stay
 * in step, because whatever a post method packs, handleMessage unpacks with its counterpart.
 */
#include "backend/oscillators/OscMessageManager.h"

#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscManager.h"
#include "base/MessageManagerMaster.h"
#include "base/OnOffToggle.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/TimeIntervalType.h"

#include <cstdlib>
#include <memory>

namespace Backend::Oscillators
{
namespace
{
// Bits 0-15 of a message word as an int in 0..65535; high16 does the same for bits 16-31.
int low16(uint64_t word)
{
    return static_cast<int>(word & 0xFFFF);
}

int high16(uint64_t word)
{
    return static_cast<int>((word >> 16) & 0xFFFF);
}
}  // namespace

OscMessageManager::OscMessageManager(MessageManagerMaster& owner, OscManager& manager)
    : MessageManager(owner)
    , oscManager(manager)
{
}

void OscMessageManager::handleMessage(const MSG& msg)
{
    // Both words are widened to 64-bit types, so every shift and mask below works on one width.
    const uint64_t wParam = static_cast<uint64_t>(msg.wParam);
    const int64_t lParam = static_cast<int64_t>(msg.lParam);
    switch (msg.message)
    {
    case MSG_UPDATE_OSCILLATORS:
        // Only a non-null payload reaches oscManager; the unique_ptr deletes it when the block
        // ends.
        if (std::unique_ptr<std::vector<Oscillator>> updates = takePayload<std::vector<Oscillator>>(msg))
        {
            // postUpdateOscillators puts 1 or 0 here, so any non-zero lParam asks for the echo.
            oscManager.handleUpdateOscillators(*updates, lParam != 0);
        }
        break;
    case MSG_SET_OSCILLATORS:
        if (std::unique_ptr<OscList> list = takePayload<OscList>(msg))
        {
            oscManager.handleSetOscillators(*list, lParam != 0);
        }
        break;
    case MSG_LOAD_PRESET:
        if (std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
        {
            oscManager.loadPreset(*name);
        }
        break;
    case MSG_RENAME_PRESET: {
        // Both payloads are taken before the check, so when one is missing, the other is still
        // freed by its unique_ptr.
        std::unique_ptr<std::string> oldName = takePayload<std::string>(msg);
        std::unique_ptr<std::string> newName = takeLParamPayload<std::string>(msg);
        if (oldName && newName)
        {
            oscManager.renamePreset(*oldName, *newName);
        }
        break;
    }
    case MSG_DELETE_PRESET:
        if (std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
        {
            oscManager.deletePreset(*name);
        }
        break;
    case MSG_SAVE_PRESET: {
        // As with renaming, both payloads are taken first so that neither leaks when the other is
        // absent.
        std::unique_ptr<std::string> name = takePayload<std::string>(msg);
        std::unique_ptr<std::vector<int>> ids = takeLParamPayload<std::vector<int>>(msg);
        if (name && ids)
        {
            oscManager.savePreset(*name, *ids);
        }
        break;
    }
    case MSG_SET_SELECTED_OSCILLATORS:
        if (std::unique_ptr<std::vector<int>> ids = takePayload<std::vector<int>>(msg))
        {
            oscManager.handleSetSelectedOscillators(*ids);
        }
        break;
    case MSG_CHANGE_PLAYING:
        oscManager.changePlaying(unpackSelectType(wParam), OnOffToggle(static_cast<int>(lParam)));
        break;
    case MSG_CHANGE_SPEED:
        // Only bits 0-15 of wParam are read, matching the mask in postChangeSpeed; an index of
        // 70000 is posted and read as 70000 & 0xFFFF = 4464.
        oscManager.changeSpeed(SelectType(SelectType::BY_INDEX, low16(wParam)),
                               unpackRelativeFixedValue(lParam));
        break;
    case MSG_SET_SPEED_FROM_MIDI:
        // The MIDI value is taken from bits 0-15 of lParam; higher bits are ignored.
        oscManager.setSpeedFromMidiValue(unpackSelectType(wParam), low16(static_cast<uint64_t>(lParam)));
        break;
    case MSG_SET_SPEED_MODE:
        oscManager.setSpeedMode(SelectType(SelectType::BY_INDEX, low16(wParam)),
                                TimeIntervalType(static_cast<int>(lParam)));
        break;
    // Messages of the block without a case here, MSG_FIRST and MSG_LAST among them, are accepted
    // and dropped.
    default:
        break;
    }
}

void OscMessageManager::postSetOscillators(const OscList& list)
{
    // The master takes the copied list; the handler frees it after use.
    master->postPayload(MSG_SET_OSCILLATORS, std::make_unique<OscList>(list));
}

void OscMessageManager::postRenamePreset(const std::string& oldName, const std::string& newName)
{
    // The old name goes in wParam and the new name in lParam, the order MSG_RENAME_PRESET unpacks.
    master->postPayloads(MSG_RENAME_PRESET, std::make_unique<std::string>(oldName),
                         std::make_unique<std::string>(newName));
}

void OscMessageManager::postDeletePreset(const std::string& name)
{
    // The name travels in lParam, which is where takeLParamPayload looks for it.
    master->postLParamPayload(MSG_DELETE_PRESET, std::make_unique<std::string>(name));
}

void OscMessageManager::postSavePreset(const std::string& name, const std::vector<int>& ids)
{
    master->postPayloads(MSG_SAVE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::vector<int>>(ids));
}

void OscMessageManager::postSetSelectedOscillators(const std::vector<int>& ids)
{
    master->postPayload(MSG_SET_SELECTED_OSCILLATORS, std::make_unique<std::vector<int>>(ids));
}

void OscMessageManager::postUpdateOscillators(const std::vector<Oscillator>& changed, bool echo)
{
    master->postPayload(MSG_UPDATE_OSCILLATORS, std::make_unique<std::vector<Oscillator>>(changed),
                        echo ? 1 : 0);
}

void OscMessageManager::postLoadPreset(const std::string& name)
{
    master->postLParamPayload(MSG_LOAD_PRESET, std::make_unique<std::string>(name));
}

void OscMessageManager::postChangePlaying(const SelectType& which, int onOffToggle)
{
    master->postMessage(MSG_CHANGE_PLAYING, packSelectType(which), onOffToggle);
}

void OscMessageManager::postChangeSpeed(int index, const RelativeFixedValue& value)
{
    // The index is masked to 16 bits here, and low16 reads the same bits back.
    master->postMessage(MSG_CHANGE_SPEED, static_cast<uint64_t>(index) & 0xFFFF,
                        packRelativeFixedValue(value));
}

void OscMessageManager::postSetSpeedMode(int index, int mode)
{
    master->postMessage(MSG_SET_SPEED_MODE, static_cast<uint64_t>(index) & 0xFFFF, mode);
}

uint64_t OscMessageManager::packSelectType(const SelectType& which)
{
    // Example: kind 1 with index 3 packs as 1 | (3 << 16) = 0x30001. An index of -1 is masked to
    // 0xFFFF and unpacks as 65535.
    return (static_cast<uint64_t>(which.getKind()) & 0xFFFF) |
           (static_cast<uint64_t>(which.getIndex()) & 0xFFFF) << 16;
}

SelectType OscMessageManager::unpackSelectType(uint64_t packed)
{
    // Reverses packSelectType: the kind comes from bits 0-15 and the index from bits 16-31.
    return SelectType(low16(packed), high16(packed));
}

int64_t OscMessageManager::packRelativeFixedValue(const RelativeFixedValue& value)
{
    // The sign is dropped here; for a relative value it is carried by the low flag bytes.
    const int64_t magnitude = (std::abs(static_cast<int64_t>(value.getValue())) & 0xFFFF) << 16;
    if (!value.isRelative())
    {
        return magnitude;
    }
    // Example: relative -5 packs as (5 << 16) | 0x0101 = 0x50101, and relative +5 packs as
    // 0x50001.
    return magnitude | (value.getValue() < 0 ? 0x0101 : 0x0001);
}

RelativeFixedValue OscMessageManager::unpackRelativeFixedValue(int64_t packed)
{
    const uint64_t word = static_cast<uint64_t>(packed);
    const int magnitude = high16(word);
    // Any non-zero bit in 0-15 marks the value relative, and bits 8-15 mark it negative.
    const bool relative = low16(word) != 0;
    const bool negative = (word & 0xFF00) != 0;
    // Example: 0x50101 gives magnitude 5, relative and negative, which is relative -5.
    return RelativeFixedValue(relative, negative ? -magnitude : magnitude);
}

}  // namespace Backend::Oscillators
