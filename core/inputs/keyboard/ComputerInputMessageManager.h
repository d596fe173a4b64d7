#pragma once

#include "base/Key.h"
#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"

#include <cstdint>
#include <string>
#include <vector>

class MessageManagerMaster;

namespace Backend::ComputerInput
{
class ComputerInputManager;
class KeyConfiguration;

// The computer-input component's share of the backend thread: key presses from the GUI and the
// computer-keyboard screen's requests arrive here. Heap payloads are deleted by the handler.
class ComputerInputMessageManager final : public MessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::COMPUTER_INPUT;  // accepted, carries nothing
    // wParam: echo flag; lParam: a heap std::vector<KeyConfiguration>.
    static constexpr UINT MSG_SET_KEY_CONFIGURATIONS = MessageBlocks::COMPUTER_INPUT + 1;
    // wParam: the new flag.
    static constexpr UINT MSG_SET_USE_KEY_UP_MOD = MessageBlocks::COMPUTER_INPUT + 2;
    // lParam: a heap preset name.
    static constexpr UINT MSG_LOAD_PRESET = MessageBlocks::COMPUTER_INPUT + 3;
    // wParam: a heap old name; lParam: a heap new name.
    static constexpr UINT MSG_RENAME_PRESET = MessageBlocks::COMPUTER_INPUT + 4;
    // lParam: a heap preset name.
    static constexpr UINT MSG_DELETE_PRESET = MessageBlocks::COMPUTER_INPUT + 5;
    // wParam: a heap preset name; lParam: a heap std::vector<Key>, the selection.
    static constexpr UINT MSG_SAVE_PRESET = MessageBlocks::COMPUTER_INPUT + 6;
    // wParam: the packed key; lParam: the repeat flag.
    static constexpr UINT MSG_KEY_DOWN = MessageBlocks::COMPUTER_INPUT + 7;
    // wParam: the packed key.
    static constexpr UINT MSG_KEY_UP = MessageBlocks::COMPUTER_INPUT + 8;
    static constexpr UINT MSG_LAST = MessageBlocks::COMPUTER_INPUT + 9;  // accepted, carries nothing

    ComputerInputMessageManager(MessageManagerMaster& owner, ComputerInputManager& manager);

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    // From any thread; each waits while the backend queue is full. Nothing is posted for an empty list.
    void postKeyConfigurations(const std::vector<KeyConfiguration>& list, bool echo);
    void postSetUseKeyUpMod(bool use);
    void postLoadPreset(const std::string& name);
    void postRenamePreset(const std::string& oldName, const std::string& newName);
    void postDeletePreset(const std::string& name);
    void postSavePreset(const std::string& name, const std::vector<Key>& selection);
    void postKeyDown(const Key& key, bool repeat);
    void postKeyUp(const Key& key);

    // Bits 0-7 the key code, bit 8 Shift, bit 9 Control, bit 10 Alt, bit 11 Windows.
    static uint64_t packKey(const Key& key);
    static Key unpackKey(uint64_t packed);

  private:
    ComputerInputManager& computerInput;
};
}  // namespace Backend::ComputerInput
