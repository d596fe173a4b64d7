/*
 * Carries the computer-input component's work onto the backend thread. The post methods, callable
 * from any thread, wrap each request into a backend message through the master, and handleMessage,
 * run on the backend thread, unpacks it and calls the matching ComputerInputManager method.
 * Strings, configuration lists and selections travel as heap objects that the handler takes into
 * unique_ptrs, so each is freed once the call returns. Keys travel packed into wParam together
 * with their modifiers. Messages of the block that carry nothing, and unknown ones, fall to the
 * default case and do nothing.
 */
#include "inputs/keyboard/ComputerInputMessageManager.h"

#include "base/MessageManagerMaster.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "inputs/keyboard/KeyConfiguration.h"

#include <memory>

namespace Backend::ComputerInput
{
namespace
{
constexpr uint64_t CODE_BITS = 0xFF;
constexpr uint64_t SHIFT_BIT = 1u << 8;
constexpr uint64_t CONTROL_BIT = 1u << 9;
constexpr uint64_t ALT_BIT = 1u << 10;
constexpr uint64_t WIN_BIT = 1u << 11;
}  // namespace

ComputerInputMessageManager::ComputerInputMessageManager(MessageManagerMaster& owner,
                                                         ComputerInputManager& manager)
    : MessageManager(owner)
    , computerInput(manager)
{
}

void ComputerInputMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_SET_KEY_CONFIGURATIONS:
        // A missing payload skips the call; a payload that was taken is freed as the unique_ptr
        // leaves the if, after setKeyConfigurations has used it.
        if (std::unique_ptr<std::vector<KeyConfiguration>> list =
                takeLParamPayload<std::vector<KeyConfiguration>>(msg))
            computerInput.setKeyConfigurations(*list, msg.wParam != 0);
        break;
    case MSG_SET_USE_KEY_UP_MOD:
        computerInput.setUseKeyUpMod(msg.wParam != 0);
        break;
    case MSG_LOAD_PRESET:
        if (std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
            computerInput.loadPreset(*name);
        break;
    case MSG_RENAME_PRESET: {
        // Both payloads are taken before the check, so that either one is freed even when the
        // other is missing.
        std::unique_ptr<std::string> oldName = takePayload<std::string>(msg);
        std::unique_ptr<std::string> newName = takeLParamPayload<std::string>(msg);
        if (oldName && newName)
            computerInput.renamePreset(*oldName, *newName);
        break;
    }
    case MSG_DELETE_PRESET:
        if (std::unique_ptr<std::string> name = takeLParamPayload<std::string>(msg))
            computerInput.deletePreset(*name);
        break;
    case MSG_SAVE_PRESET: {
        std::unique_ptr<std::string> name = takePayload<std::string>(msg);
        std::unique_ptr<std::vector<Key>> selection = takeLParamPayload<std::vector<Key>>(msg);
        if (name && selection)
            computerInput.savePreset(*name, *selection);
        break;
    }
    case MSG_KEY_DOWN:
        // A nonzero lParam marks an auto-repeat, so keyDown runs only the keep-sending entries.
        computerInput.keyDown(unpackKey(static_cast<uint64_t>(msg.wParam)), msg.lParam != 0);
        break;
    case MSG_KEY_UP:
        computerInput.keyUp(unpackKey(static_cast<uint64_t>(msg.wParam)));
        break;
    default:
        break;
    }
}

void ComputerInputMessageManager::postKeyConfigurations(const std::vector<KeyConfiguration>& list, bool echo)
{
    if (!list.empty())
        master->postLParamPayload(MSG_SET_KEY_CONFIGURATIONS,
                                  std::make_unique<std::vector<KeyConfiguration>>(list), echo ? 1 : 0);
}

void ComputerInputMessageManager::postSetUseKeyUpMod(bool use)
{
    master->postMessage(MSG_SET_USE_KEY_UP_MOD, use ? 1 : 0, 0);
}

void ComputerInputMessageManager::postLoadPreset(const std::string& name)
{
    master->postLParamPayload(MSG_LOAD_PRESET, std::make_unique<std::string>(name));
}

void ComputerInputMessageManager::postRenamePreset(const std::string& oldName, const std::string& newName)
{
    master->postPayloads(MSG_RENAME_PRESET, std::make_unique<std::string>(oldName),
                         std::make_unique<std::string>(newName));
}

void ComputerInputMessageManager::postDeletePreset(const std::string& name)
{
    master->postLParamPayload(MSG_DELETE_PRESET, std::make_unique<std::string>(name));
}

void ComputerInputMessageManager::postSavePreset(const std::string& name, const std::vector<Key>& selection)
{
    master->postPayloads(MSG_SAVE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::vector<Key>>(selection));
}

void ComputerInputMessageManager::postKeyDown(const Key& key, bool repeat)
{
    master->postMessage(MSG_KEY_DOWN, packKey(key), repeat ? 1 : 0);
}

void ComputerInputMessageManager::postKeyUp(const Key& key)
{
    master->postMessage(MSG_KEY_UP, packKey(key), 0);
}

// Example: code 0x41 with Shift and Control packs to 0x41 | 0x100 | 0x200 = 0x341. Only the low
// eight bits of the code are kept, so unpackKey gives back the same key only for codes 0 to 255.
uint64_t ComputerInputMessageManager::packKey(const Key& key)
{
    return (static_cast<uint64_t>(key.code.getValue()) & CODE_BITS) | (key.shift ? SHIFT_BIT : 0) |
           (key.control ? CONTROL_BIT : 0) | (key.alt ? ALT_BIT : 0) | (key.win ? WIN_BIT : 0);
}

// The inverse of packKey: 0x341 gives code 0x41 with Shift and Control held, and Alt and Windows
// off.
Key ComputerInputMessageManager::unpackKey(uint64_t packed)
{
    return Key(KeyCode(static_cast<int>(packed & CODE_BITS)), (packed & SHIFT_BIT) != 0,
               (packed & CONTROL_BIT) != 0, (packed & ALT_BIT) != 0, (packed & WIN_BIT) != 0);
}
}  // namespace Backend::ComputerInput
