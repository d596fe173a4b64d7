#pragma once

#include "base/Rect.h"
#include "base/RegistryValue.h"
#include "base/SettingRows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Backend
{
// The per-user settings, one value per row of SETTING_ROWS, kept as named values under one key of
// HKEY_CURRENT_USER given by the caller. Loaded as a whole at start; saving writes only the values set since
// then, plus the two port-enable lists, which are always written.
class RegistrySettings
{
  public:
    // Ports carry an 8-bit signed number, so no list needs more entries than this.
    static constexpr int MAX_PORTS = 128;

    RegistrySettings();

    // A key that cannot be opened or created leaves everything as it is; missing values keep theirs.
    void loadFromRegistry(const std::string& subKey);
    // A key that cannot be opened or created writes nothing and keeps every changed flag.
    void saveToRegistry(const std::string& subKey);

    // Any flag (as 0 or 1) or number of the table, by its row; a flag stores whether value is not zero.
    int getValue(Setting setting) const { return values[index(setting)].get().number; }
    void setValue(Setting setting, int value);
    // Any text of the table.
    std::string getText(Setting setting) const { return values[index(setting)].get().text; }
    void setText(Setting setting, std::string text);

    // The named accessors of the table's values.
    std::string getDefaultBank() const { return getText(Setting::DEFAULT_BANK); }
    void setDefaultBank(std::string bank) { setText(Setting::DEFAULT_BANK, std::move(bank)); }
    bool getGlobalKeyboard() const { return getFlag(Setting::GLOBAL_KEYBOARD); }
    void setGlobalKeyboard(bool on) { setValue(Setting::GLOBAL_KEYBOARD, on); }
    bool getMidiThru() const { return getFlag(Setting::MIDI_THRU); }
    void setMidiThru(bool on) { setValue(Setting::MIDI_THRU, on); }
    bool isRetroRecordEnabled() const { return getFlag(Setting::RETRO_RECORD_ENABLED); }
    void setRetroRecordEnabled(bool on) { setValue(Setting::RETRO_RECORD_ENABLED, on); }
    int getRetroRecordBufferSize() const { return getValue(Setting::RETRO_RECORD_BUFFER_SIZE); }
    void setRetroRecordBufferSize(int bytes) { setValue(Setting::RETRO_RECORD_BUFFER_SIZE, bytes); }
    std::string getMidiBufferDir() const { return getText(Setting::MIDI_BUFFER_DIR); }
    void setMidiBufferDir(std::string folder) { setText(Setting::MIDI_BUFFER_DIR, std::move(folder)); }
    bool getLargeDisplayFont() const { return getFlag(Setting::LARGE_DISPLAY_FONT); }
    void setLargeDisplayFont(bool on) { setValue(Setting::LARGE_DISPLAY_FONT, on); }
    int getMouseSensitivity() const { return getValue(Setting::MOUSE_SENSITIVITY); }
    void setMouseSensitivity(int divisor) { setValue(Setting::MOUSE_SENSITIVITY, divisor); }
    bool getDockToBottomEdge() const { return getFlag(Setting::DOCK_TO_BOTTOM_EDGE); }
    void setDockToBottomEdge(bool on) { setValue(Setting::DOCK_TO_BOTTOM_EDGE, on); }
    bool getDisplayMidiInputEvents() const { return getFlag(Setting::DISPLAY_MIDI_INPUT_EVENTS); }
    void setDisplayMidiInputEvents(bool on) { setValue(Setting::DISPLAY_MIDI_INPUT_EVENTS, on); }
    bool getDisplayMidiOutputEvents() const { return getFlag(Setting::DISPLAY_MIDI_OUTPUT_EVENTS); }
    void setDisplayMidiOutputEvents(bool on) { setValue(Setting::DISPLAY_MIDI_OUTPUT_EVENTS, on); }
    bool getDisplayNumbers() const { return getFlag(Setting::DISPLAY_NUMBERS); }
    void setDisplayNumbers(bool on) { setValue(Setting::DISPLAY_NUMBERS, on); }
    int getDisplayHeight() const { return getValue(Setting::DISPLAY_HEIGHT); }
    void setDisplayHeight(int height) { setValue(Setting::DISPLAY_HEIGHT, height); }
    // All four -1: no position stored yet.
    WindowsLib::Rect getLastWindowPosition() const
    {
        return values[index(Setting::LAST_WINDOW_POSITION)].get().rectangle;
    }
    void setLastWindowPosition(const WindowsLib::Rect& position);
    bool getAlwaysOnTop() const { return getFlag(Setting::ALWAYS_ON_TOP); }
    void setAlwaysOnTop(bool on) { setValue(Setting::ALWAYS_ON_TOP, on); }
    bool getUseSkinBorder() const { return getFlag(Setting::USE_SKIN_BORDER); }
    void setUseSkinBorder(bool on) { setValue(Setting::USE_SKIN_BORDER, on); }
    // -1: none chosen yet.
    int getDefaultMidiOutput() const { return getValue(Setting::DEFAULT_MIDI_OUTPUT); }
    void setDefaultMidiOutput(int port) { setValue(Setting::DEFAULT_MIDI_OUTPUT, port); }
    int getTamselVelocity() const { return getValue(Setting::TAMSEL_VELOCITY); }
    void setTamselVelocity(int velocity) { setValue(Setting::TAMSEL_VELOCITY, velocity); }
    int getTamselChannel() const { return getValue(Setting::TAMSEL_CHANNEL); }
    void setTamselChannel(int channel) { setValue(Setting::TAMSEL_CHANNEL, channel); }
    bool getTamselStackNotes() const { return getFlag(Setting::TAMSEL_STACK_NOTES); }
    void setTamselStackNotes(bool on) { setValue(Setting::TAMSEL_STACK_NOTES, on); }
    bool getClickZoneChannelTranspose() const { return getFlag(Setting::CLICK_ZONE_CHANNEL_TRANSPOSE); }
    void setClickZoneChannelTranspose(bool on) { setValue(Setting::CLICK_ZONE_CHANNEL_TRANSPOSE, on); }

    // Indexed by port number; a port beyond the end of a list counts as enabled.
    std::vector<bool> getEnabledMidiInputs() const { return enabledMidiInputs; }
    std::vector<bool> getEnabledMidiOutputs() const { return enabledMidiOutputs; }
    // The list ends up with exactly port + 1 entries: the dialog sends every port in ascending order, so
    // after an apply the list covers exactly the listed ports. A port outside 0..MAX_PORTS-1 is refused.
    void setMidiInputEnabled(int port, bool enabled);
    void setMidiOutputEnabled(int port, bool enabled);

    // The registry form of a list: one "Y" or "N" per port; any character other than y or Y reads as off.
    static std::vector<bool> getBoolVectorFromString(const std::string& text);
    static std::string getStringFromBoolVector(const std::vector<bool>& list);

  private:
    // What a row holds, whatever its kind: a flag or a number, a text or the rectangle.
    struct Stored
    {
        int32_t number;
        std::string text;
        WindowsLib::Rect rectangle;
    };

    static size_t index(Setting setting) { return static_cast<size_t>(setting); }
    bool getFlag(Setting setting) const { return getValue(setting) != 0; }
    static void setEnabled(std::vector<bool>& list, int port, bool enabled);

    std::vector<bool> enabledMidiInputs;
    std::vector<bool> enabledMidiOutputs;
    // One per row of SETTING_ROWS, in its order.
    std::vector<RegistryValue<Stored>> values;
};
}  // namespace Backend
