#pragma once

#include <string>

class Key;
class OnOffToggle;
class RelativeFixedValue;
class SelectType;
struct ScreenState;

namespace WindowsLib
{
class Rect;
}

namespace Backend
{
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
    virtual void postChangeTempo(const RelativeFixedValue& tempo, bool notifyGui) = 0;
    // -1 the internal clock, else the MIDI input whose clock drives the tempo.
    virtual void postSetTempoSource(int source, bool notifyGui) = 0;

  protected:
    PelPostIF() = default;
    PelPostIF(const PelPostIF&) = default;
    PelPostIF& operator=(const PelPostIF&) = default;
    ~PelPostIF() = default;
};
}  // namespace Backend
