#pragma once

#include "base/Win32.h"

#include <string>

class Key;
class OnOffToggle;
class RelativeFixedValue;
class SelectType;

namespace WindowsLib
{
class Rect;
}

namespace Backend
{
enum class Setting : int;
struct ScreenState;

namespace MidiEngine
{
class PelMidiMessage;
}

// The requests that the GUI, on the UI thread, hands to the core's backend thread. The core's message
// manager implements them (it lives above the GUI's library, which reaches it only through this); each post
// returns at once and is never answered.
class PelPostIF
{
  public:
    virtual void postSetLastWindowPosition(const WindowsLib::Rect& position) = 0;
    virtual void postRemoveGuiWindowHandle() = 0;
    virtual void postSetDockToBottomEdge(bool dock) = 0;
    virtual void postLoadProgram(const std::string& file) = 0;
    virtual void postLoadBank(const std::string& file) = 0;
    virtual void postResetPel() = 0;
    virtual void postChangeProgramName(const std::string& name) = 0;
    virtual void postAddSequencePreset(const std::string& name, const std::string& sequenceText) = 0;
    virtual void postChangeProgram(const SelectType& which) = 0;
    virtual void postChangeDefaultMidiOutput(const SelectType& which) = 0;
    virtual void postSetScreenState(const ScreenState& state) = 0;
    virtual void postChangeMidiThru(const OnOffToggle& value, bool notifyGui) = 0;
    virtual void postChangeGlobalKeyboard(const OnOffToggle& value, bool notifyGui) = 0;
    virtual void postKeyDown(const Key& key, bool repeat) = 0;
    virtual void postKeyUp(const Key& key) = 0;
    virtual void postPlayMidiViaParam(const MidiEngine::PelMidiMessage& message) = 0;
    virtual void postSetDisplayHeight(int height) = 0;
    // The setup dialog's settings.
    virtual void postSetDefaultBank(const std::string& bankFile) = 0;
    virtual void postSetDisplayNumbers(bool on) = 0;
    virtual void postSetLargeDisplayFont(bool on) = 0;
    virtual void postSetDisplayMidiInputEvents(bool on) = 0;
    virtual void postSetDisplayMidiOutputEvents(bool on) = 0;
    virtual void postSetAlwaysOnTop(bool onTop) = 0;
    virtual void postSetUseSkinBorder(bool useBorder) = 0;
    virtual void postSetMouseSensitivity(int sensitivity) = 0;
    virtual void postSetClickZoneChannelTranspose(bool on) = 0;
    virtual void postSetRetroRecordBufferSize(int bytes) = 0;
    virtual void postEnableRetroRecord(bool enabled) = 0;
    virtual void postEnableMidiInput(int port, bool enabled) = 0;
    virtual void postEnableMidiOutput(int port, bool enabled) = 0;
    // The busy dialogs' work: the backend posts the dialog's completion message to caller when done.
    virtual void postSaveToCurrentBank(int index, HWND caller) = 0;
    virtual void postSaveToBank(const std::string& bankFile, HWND caller) = 0;
    virtual void postSaveToProgram(const std::string& file, HWND caller) = 0;
    virtual void postChangeBankSize(int programCount, HWND caller) = 0;
    virtual void postImportVersion2Bank(const std::string& oldFile, const std::string& newFile,
                                        HWND caller) = 0;
    virtual void postImportVersion2Program(const std::string& oldFile, const std::string& newFile,
                                           HWND caller) = 0;
    virtual void postImportVersion2Preset(const std::string& oldFile, const std::string& presetName,
                                          HWND caller) = 0;
    // Whether the backend thread runs, so that a busy dialog never waits for an answer that cannot come.
    virtual bool isBackendRunning() const = 0;
    virtual void postChangeTempo(const RelativeFixedValue& tempo, bool notifyGui) = 0;
    // -1 the internal clock, else the MIDI input whose clock drives the tempo.
    virtual void postSetTempoSource(int source, bool notifyGui) = 0;
    // Any flag or number of the settings table (PelIF::changeSetting).
    virtual void postSetting(Setting setting, int value) = 0;

  protected:
    PelPostIF() = default;
    PelPostIF(const PelPostIF&) = default;
    PelPostIF& operator=(const PelPostIF&) = default;
    ~PelPostIF() = default;
};
}  // namespace Backend
