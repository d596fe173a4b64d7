#pragma once

#include "base/Rect.h"
#include "base/RegistryValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Backend
{
// The per-user settings, kept as named values under one key of HKEY_CURRENT_USER given by the caller.
// Loaded as a whole at start; saving writes only the values set since then, plus the two port-enable
// lists, which are always written.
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

    std::string getDefaultBank() const { return defaultBank.get(); }
    void setDefaultBank(std::string bank) { defaultBank.set(std::move(bank)); }
    bool getGlobalKeyboard() const { return globalKeyboard.get(); }
    void setGlobalKeyboard(bool on) { globalKeyboard.set(on); }
    bool getMidiThru() const { return midiThru.get(); }
    void setMidiThru(bool on) { midiThru.set(on); }
    bool isRetroRecordEnabled() const { return retroRecordEnabled.get(); }
    void setRetroRecordEnabled(bool on) { retroRecordEnabled.set(on); }
    int getRetroRecordBufferSize() const { return retroRecordBufferSize.get(); }
    void setRetroRecordBufferSize(int bytes) { retroRecordBufferSize.set(bytes); }
    std::string getMidiBufferDir() const { return midiBufferDir.get(); }
    void setMidiBufferDir(std::string folder) { midiBufferDir.set(std::move(folder)); }
    bool getLargeDisplayFont() const { return largeDisplayFont.get(); }
    void setLargeDisplayFont(bool on) { largeDisplayFont.set(on); }
    int getMouseSensitivity() const { return mouseSensitivity.get(); }
    void setMouseSensitivity(int divisor) { mouseSensitivity.set(divisor); }
    bool getDockToBottomEdge() const { return dockToBottomEdge.get(); }
    void setDockToBottomEdge(bool on) { dockToBottomEdge.set(on); }
    bool getDisplayMidiInputEvents() const { return displayMidiInputEvents.get(); }
    void setDisplayMidiInputEvents(bool on) { displayMidiInputEvents.set(on); }
    bool getDisplayMidiOutputEvents() const { return displayMidiOutputEvents.get(); }
    void setDisplayMidiOutputEvents(bool on) { displayMidiOutputEvents.set(on); }
    bool getDisplayNumbers() const { return displayNumbers.get(); }
    void setDisplayNumbers(bool on) { displayNumbers.set(on); }
    int getDisplayHeight() const { return displayHeight.get(); }
    void setDisplayHeight(int height) { displayHeight.set(height); }
    // All four -1: no position stored yet.
    WindowsLib::Rect getLastWindowPosition() const { return lastWindowPosition.get(); }
    void setLastWindowPosition(const WindowsLib::Rect& position) { lastWindowPosition.set(position); }
    bool getAlwaysOnTop() const { return alwaysOnTop.get(); }
    void setAlwaysOnTop(bool on) { alwaysOnTop.set(on); }
    bool getUseSkinBorder() const { return useSkinBorder.get(); }
    void setUseSkinBorder(bool on) { useSkinBorder.set(on); }
    // -1: none chosen yet.
    int getDefaultMidiOutput() const { return defaultMidiOutput.get(); }
    void setDefaultMidiOutput(int port) { defaultMidiOutput.set(port); }
    int getTamselVelocity() const { return tamselVelocity.get(); }
    void setTamselVelocity(int velocity) { tamselVelocity.set(velocity); }
    int getTamselChannel() const { return tamselChannel.get(); }
    void setTamselChannel(int channel) { tamselChannel.set(channel); }
    bool getTamselStackNotes() const { return tamselStackNotes.get(); }
    void setTamselStackNotes(bool on) { tamselStackNotes.set(on); }
    bool getClickZoneChannelTranspose() const { return clickZoneChannelTranspose.get(); }
    void setClickZoneChannelTranspose(bool on) { clickZoneChannelTranspose.set(on); }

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
    static void setEnabled(std::vector<bool>& list, int port, bool enabled);

    // Every value but "ProgDir", in registry order; "ProgDir" belongs to the installer and is never written.
    template <typename F> void forEachWritableValue(F&& f);

    std::vector<bool> enabledMidiInputs;
    std::vector<bool> enabledMidiOutputs;

    RegistryValue<std::string> progDir;
    RegistryValue<std::string> defaultBank;
    RegistryValue<bool> globalKeyboard;
    RegistryValue<bool> midiThru;
    RegistryValue<bool> retroRecordEnabled;
    RegistryValue<int32_t> retroRecordBufferSize;
    RegistryValue<std::string> midiBufferDir;
    RegistryValue<bool> largeDisplayFont;
    RegistryValue<int32_t> mouseSensitivity;
    RegistryValue<bool> dockToBottomEdge;
    RegistryValue<bool> displayMidiInputEvents;
    RegistryValue<bool> displayMidiOutputEvents;
    RegistryValue<bool> displayNumbers;
    RegistryValue<int32_t> displayHeight;
    RegistryValue<WindowsLib::Rect> lastWindowPosition;
    RegistryValue<std::string> enabledMidiInputsText;
    RegistryValue<std::string> enabledMidiOutputsText;
    RegistryValue<bool> alwaysOnTop;
    RegistryValue<bool> useSkinBorder;
    RegistryValue<int32_t> defaultMidiOutput;
    RegistryValue<int32_t> tamselVelocity;
    RegistryValue<int32_t> tamselChannel;
    RegistryValue<bool> tamselStackNotes;
    RegistryValue<bool> clickZoneChannelTranspose;
};
}  // namespace Backend
