#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

namespace Backend
{
// Every per-user setting, in registry order: its row below is at the same place.
enum class Setting : int
{
    PROG_DIR,
    DEFAULT_BANK,
    GLOBAL_KEYBOARD,
    MIDI_THRU,
    RETRO_RECORD_ENABLED,
    RETRO_RECORD_BUFFER_SIZE,
    MIDI_BUFFER_DIR,
    LARGE_DISPLAY_FONT,
    MOUSE_SENSITIVITY,
    DOCK_TO_BOTTOM_EDGE,
    DISPLAY_MIDI_INPUT_EVENTS,
    DISPLAY_MIDI_OUTPUT_EVENTS,
    DISPLAY_NUMBERS,
    DISPLAY_HEIGHT,
    LAST_WINDOW_POSITION,
    ENABLED_MIDI_INPUTS,
    ENABLED_MIDI_OUTPUTS,
    ALWAYS_ON_TOP,
    USE_SKIN_BORDER,
    DEFAULT_MIDI_OUTPUT,
    TAMSEL_VELOCITY,
    TAMSEL_CHANNEL,
    TAMSEL_STACK_NOTES,
    CLICK_ZONE_CHANNEL_TRANSPOSE,
    COUNT
};

// One setting: how the registry keeps it, where it starts, what the GUI accepts, and whether the GUI's copy
// follows the core's when it changes.
struct SettingRow
{
    enum Kind
    {
        FLAG,
        NUMBER,
        TEXT,
        RECTANGLE
    };

    Setting setting;
    // The registry value's name.
    const char* name;
    Kind kind;
    // A flag's (0 or 1) or a number's default; every side of the rectangle's.
    int32_t defaultValue;
    const char* defaultText;
    // What the dialogs accept and what uses the value keeps to; the settings store whatever they are given.
    int32_t min;
    int32_t max;
    // Whether the core tells the GUI when a flag or a number changed (PelGuiMessages::postSettingChanged).
    bool echoed;
};

// clang-format off
inline constexpr SettingRow SETTING_ROWS[] = {
    // Written by the installer, never by the program.
    {Setting::PROG_DIR, "ProgDir", SettingRow::TEXT, 0, "", 0, 0, false},
    {Setting::DEFAULT_BANK, "DefaultBank", SettingRow::TEXT, 0, "", 0, 0, false},
    {Setting::GLOBAL_KEYBOARD, "GlobalKeyboard", SettingRow::FLAG, 0, "", 0, 1, true},
    {Setting::MIDI_THRU, "MidiThru", SettingRow::FLAG, 1, "", 0, 1, true},
    {Setting::RETRO_RECORD_ENABLED, "RetroRecordEnabled", SettingRow::FLAG, 1, "", 0, 1, true},
    // Bytes per output port; the dialog takes kilobytes.
    {Setting::RETRO_RECORD_BUFFER_SIZE, "MaxMidiBufferFileSize", SettingRow::NUMBER, 100000, "",
     1000, 200000000, true},
    // Kept and loaded only.
    {Setting::MIDI_BUFFER_DIR, "MidiBufferDir", SettingRow::TEXT, 0, "", 0, 0, false},
    {Setting::LARGE_DISPLAY_FONT, "LargeDisplayFont", SettingRow::FLAG, 0, "", 0, 1, true},
    // A divisor of every drag.
    {Setting::MOUSE_SENSITIVITY, "MouseSensitivity", SettingRow::NUMBER, 1, "", 1, INT_MAX, true},
    {Setting::DOCK_TO_BOTTOM_EDGE, "DockToBottomEdge", SettingRow::FLAG, 0, "", 0, 1, true},
    {Setting::DISPLAY_MIDI_INPUT_EVENTS, "DisplayMidiInputEvents", SettingRow::FLAG, 0, "", 0, 1, true},
    {Setting::DISPLAY_MIDI_OUTPUT_EVENTS, "DisplayMidiOutputEvents", SettingRow::FLAG, 1, "", 0, 1, true},
    {Setting::DISPLAY_NUMBERS, "DisplayNumbers", SettingRow::FLAG, 0, "", 0, 1, true},
    // As the GUI last reported it.
    {Setting::DISPLAY_HEIGHT, "DisplayHeight", SettingRow::NUMBER, 200, "", 0, INT_MAX, false},
    // All four sides -1: no position stored yet.
    {Setting::LAST_WINDOW_POSITION, "LastWindowPosition", SettingRow::RECTANGLE, -1, "", 0, 0, false},
    // The Y/N texts of the port-enable lists.
    {Setting::ENABLED_MIDI_INPUTS, "EnabledMidiInputs", SettingRow::TEXT, 0, "", 0, 0, false},
    {Setting::ENABLED_MIDI_OUTPUTS, "EnabledMidiOutputs", SettingRow::TEXT, 0, "", 0, 0, false},
    {Setting::ALWAYS_ON_TOP, "AlwaysOnTop", SettingRow::FLAG, 0, "", 0, 1, true},
    {Setting::USE_SKIN_BORDER, "UseSkinBorder", SettingRow::FLAG, 1, "", 0, 1, true},
    // -1: none chosen yet.
    {Setting::DEFAULT_MIDI_OUTPUT, "DefaultMidiOutput", SettingRow::NUMBER, -1, "", -1, 127, true},
    // Stored for the sibling edition and read by nothing here.
    {Setting::TAMSEL_VELOCITY, "TamselVelocity", SettingRow::NUMBER, 100, "", INT_MIN, INT_MAX, false},
    {Setting::TAMSEL_CHANNEL, "TamselChannel", SettingRow::NUMBER, 0, "", INT_MIN, INT_MAX, false},
    {Setting::TAMSEL_STACK_NOTES, "TamselStackNotes", SettingRow::FLAG, 1, "", 0, 1, false},
    {Setting::CLICK_ZONE_CHANNEL_TRANSPOSE, "ClickZoneChannelTranspose", SettingRow::FLAG, 0, "", 0, 1, true},
};
// clang-format on

constexpr size_t SETTING_COUNT = static_cast<size_t>(Setting::COUNT);

constexpr bool rowsInOrder()
{
    if (sizeof SETTING_ROWS / sizeof SETTING_ROWS[0] != SETTING_COUNT)
        return false;
    for (size_t i = 0; i < SETTING_COUNT; ++i)
    {
        if (static_cast<size_t>(SETTING_ROWS[i].setting) != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "every setting has its row, at its own place");

constexpr const SettingRow& rowOf(Setting setting)
{
    return SETTING_ROWS[static_cast<size_t>(setting)];
}

// A number that names a setting, as a message carries it.
constexpr bool isSetting(int number)
{
    return number >= 0 && number < static_cast<int>(Setting::COUNT);
}
}  // namespace Backend
