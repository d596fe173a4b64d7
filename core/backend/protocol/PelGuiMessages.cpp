/*
 * Defines the core's posts to the GUI's root window and the freeing of their payloads. Settings
 * are echoed either through their own message, found in a fixed table scanned in both directions,
 * or through MSG_SETTING_CHANGED. Payload posts check the window first, so no heap copy is made
 * for a null handle, and freePayload takes each payload back with the same type its post copied.
 */
#include "backend/protocol/PelGuiMessages.h"

#include "backend/protocol/Bank.h"
#include "backend/protocol/Program.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SettingRows.h"
#include "base/WindowPost.h"

#include <memory>

using WindowsLib::takeWindowPayload;

namespace Backend::PelGuiMessages
{
// Each case takes back the payload with the type its post allocated, so that it is freed;
// MSG_MOVE_WINDOW is the one message with two payloads, one in wParam and one in lParam.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // Both messages carry a std::string in lParam: the bank file, or the saved preset's name.
    case MSG_DEFAULT_BANK_CHANGED:
    case MSG_SEQUENCE_PRESET_SAVED:
        takeWindowPayload<std::string>(lParam);
        break;
    case MSG_BANK_CHANGED:
        takeWindowPayload<Bank>(lParam);
        break;
    case MSG_PROGRAM_CHANGED:
    case MSG_PROGRAM_NAME_CHANGED:
        takeWindowPayload<Program>(lParam);
        break;
    case MSG_MOVE_WINDOW:
        takeWindowPayload<RelativeFixedValue>(wParam);
        takeWindowPayload<RelativeFixedValue>(lParam);
        break;
    case MSG_MIDI_INPUT_PORTS_CHANGED:
        takeWindowPayload<std::vector<MidiEngine::MidiInputPort>>(lParam);
        break;
    case MSG_MIDI_OUTPUT_PORTS_CHANGED:
        takeWindowPayload<std::vector<MidiEngine::MidiOutputPort>>(lParam);
        break;
    default:
        break;
    }
}

// The int is widened through INT_PTR, so a negative value is sign-extended: -1 arrives as a wParam
// of all ones and reads back as -1 when cast to int.
void postValue(HWND window, UINT message, int value)
{
    WindowsLib::postWindowMessage(window, message, static_cast<WPARAM>(static_cast<INT_PTR>(value)), 0);
}

namespace
{
// The settings whose echo has a number of its own.
struct OwnMessage
{
    Setting setting;
    UINT message;
};

const OwnMessage OWN_MESSAGES[] = {
    {Setting::DOCK_TO_BOTTOM_EDGE, MSG_DOCK_TO_BOTTOM_EDGE_CHANGED},
    {Setting::DISPLAY_NUMBERS, MSG_DISPLAY_NUMBERS_CHANGED},
    {Setting::LARGE_DISPLAY_FONT, MSG_LARGE_DISPLAY_FONT_CHANGED},
    {Setting::DISPLAY_MIDI_INPUT_EVENTS, MSG_DISPLAY_MIDI_INPUT_EVENTS_CHANGED},
    {Setting::DISPLAY_MIDI_OUTPUT_EVENTS, MSG_DISPLAY_MIDI_OUTPUT_EVENTS_CHANGED},
    {Setting::DEFAULT_MIDI_OUTPUT, MSG_DEFAULT_MIDI_OUTPUT_CHANGED},
    {Setting::ALWAYS_ON_TOP, MSG_ALWAYS_ON_TOP_CHANGED},
    {Setting::USE_SKIN_BORDER, MSG_USE_SKIN_BORDER_CHANGED},
    {Setting::RETRO_RECORD_BUFFER_SIZE, MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED},
    {Setting::RETRO_RECORD_ENABLED, MSG_RETRO_RECORD_ENABLED_CHANGED},
    {Setting::MIDI_THRU, MSG_MIDI_THRU_CHANGED},
    {Setting::GLOBAL_KEYBOARD, MSG_GLOBAL_KEYBOARD_CHANGED},
    {Setting::MOUSE_SENSITIVITY, MSG_MOUSE_SENSITIVITY_CHANGED},
    {Setting::CLICK_ZONE_CHANNEL_TRANSPOSE, MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED},
};
}  // namespace

// Rows that are not echoed, and rows of any kind other than FLAG or NUMBER, post nothing. For
// example, Setting::MIDI_THRU posts MSG_MIDI_THRU_CHANGED with the value in wParam. A setting
// missing from the table posts MSG_SETTING_CHANGED, with the setting in wParam and the value in
// lParam.
void postSettingChanged(HWND window, Setting setting, int value)
{
    const SettingRow& row = rowOf(setting);
    if (!row.echoed || (row.kind != SettingRow::FLAG && row.kind != SettingRow::NUMBER))
        return;
    for (const OwnMessage& own : OWN_MESSAGES)
    {
        if (own.setting == setting)
        {
            postValue(window, own.message, value);
            return;
        }
    }
    WindowsLib::postWindowMessage(window, MSG_SETTING_CHANGED, static_cast<WPARAM>(setting),
                                  static_cast<LPARAM>(value));
}

// This is the table read the other way. On false, setting is left as the caller passed it.
bool settingOfMessage(UINT message, Setting& setting)
{
    for (const OwnMessage& own : OWN_MESSAGES)
    {
        if (own.message == message)
        {
            setting = own.setting;
            return true;
        }
    }
    return false;
}

void postDefaultBankChanged(HWND window, const std::string& bankFile)
{
    // The null check comes before make_unique, so no copy is allocated when there is no window.
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_DEFAULT_BANK_CHANGED, 0,
                                      std::make_unique<std::string>(bankFile));
}

void postBankChanged(HWND window, const Bank& bank)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_BANK_CHANGED, 0, std::make_unique<Bank>(bank));
}

void postProgramChanged(HWND window, const Program& program)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_PROGRAM_CHANGED, 0, std::make_unique<Program>(program));
}

void postProgramNameChanged(HWND window, const Program& program)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_PROGRAM_NAME_CHANGED, 0,
                                      std::make_unique<Program>(program));
}

void postMidiInputPortsChanged(HWND window, const std::vector<MidiEngine::MidiInputPort>& ports)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_MIDI_INPUT_PORTS_CHANGED, 0,
                                      std::make_unique<std::vector<MidiEngine::MidiInputPort>>(ports));
}

void postMidiOutputPortsChanged(HWND window, const std::vector<MidiEngine::MidiOutputPort>& ports)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_MIDI_OUTPUT_PORTS_CHANGED, 0,
                                      std::make_unique<std::vector<MidiEngine::MidiOutputPort>>(ports));
}

// Each coordinate gets its own heap copy; x goes in wParam and y in lParam, matching freePayload.
void postMoveWindow(HWND window, const RelativeFixedValue& x, const RelativeFixedValue& y)
{
    if (window != nullptr)
        WindowsLib::postWindowPayloads(window, MSG_MOVE_WINDOW, std::make_unique<RelativeFixedValue>(x),
                                       std::make_unique<RelativeFixedValue>(y));
}

// The result is sign-extended into wParam the same way postValue does it, and the name goes in
// lParam.
void postSequencePresetSaved(HWND window, int result, const std::string& name)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SEQUENCE_PRESET_SAVED,
                                      static_cast<WPARAM>(static_cast<INT_PTR>(result)),
                                      std::make_unique<std::string>(name));
}

// The message is packed straight into wParam and lParam with no payload, which is why this post
// allocates nothing and can run on the clock thread.
void postDisplayMidiOutputEvent(HWND window, const MidiEngine::PelMidiMessage& message)
{
    WindowsLib::postWindowMessage(window, MSG_DISPLAY_MIDI_OUTPUT_EVENT,
                                  static_cast<WPARAM>(message.getWparam()),
                                  static_cast<LPARAM>(message.getLparam()));
}
}  // namespace Backend::PelGuiMessages
