/*
 * Declares the visitor that dispatches on the exact function kind. FunctionKind::accept casts the
 * function to its Kind and calls visit, so the overload is chosen at compile time and each kind
 * class needs an overload here; NoFunction calls visit on itself directly. Every overload is pure,
 * so adding a kind means adding a forward declaration and an overload here. Every concrete visitor
 * must then implement that overload, and none compiles until it does. The overloads are told apart
 * by parameter type alone, so their order has no effect.
 */
#pragma once

namespace Backend::FunctionManagement
{
namespace Functions
{
// Forward declarations suffice because each visit takes a reference; a visitor that uses a kind's
// members includes that kind's header itself.
class ChangeControl;
class ChangeDefaultMidiOutput;
class ChangeGlobalKeyboard;
class ChangeLayerMono;
class ChangeLayerMute;
class ChangeLayerNoteToggle;
class ChangeLayerSolo;
class ChangeLayerTranspose;
class ChangeLayerVelocity;
class ChangeMidiThru;
class ChangeOscPlaying;
class ChangeOscSpeed;
class ChangeProgram;
class ChangeTempo;
class ChangeZoneTranspose;
class DataSelectLayer;
class DataSelectOsc;
class EditSelectLayer;
class LoadComputerInputPreset;
class LoadControlPreset;
class LoadJoystickInputPreset;
class LoadLayerPreset;
class LoadMidiInputPreset;
class LoadOscillatorPreset;
class MidiActiveSensing;
class MidiBusSelect;
class MidiChannelPressure;
class MidiContinueSong;
class MidiControllerChange;
class MidiEndOfSysEx;
class MidiKeyPressure;
class MidiNoteOff;
class MidiNoteOn;
class MidiPitchBend;
class MidiProgramChange;
class MidiSongPosition;
class MidiSongSelect;
class MidiStartSong;
class MidiStopSong;
class MidiSystemReset;
class MidiTimingTick;
class MidiTuneRequest;
class MoveWindowFunction;
class NoFunction;
class ResetPel;
class SelectControl;
class SelectZone;
class SendControlData;
class SetWidgetFocus;
class ShowCc;
class ShowComputerInput;
class ShowControl;
class ShowDefaultMidiOutputMenu;
class ShowDisplay;
class ShowHelp;
class ShowJoystick;
class ShowLayer;
class ShowMidiInput;
class ShowOscillator;
class ShowOutput;
class ShowProgramMenu;
class ShowSaveDialog;
class ShowSystem;
class ShowZone;
}  // namespace Functions

// One operation per function kind, MidiEndOfSysEx included.
class FunctionVisitor
{
  public:
    // Kinds that share a settings type also reach that type's own Visitor through a separate
    // accept overload; this interface is for operations that span kinds of different settings
    // types.
    virtual void visit(Functions::ChangeOscSpeed& function) = 0;
    virtual void visit(Functions::DataSelectOsc& function) = 0;
    virtual void visit(Functions::ChangeOscPlaying& function) = 0;
    virtual void visit(Functions::ChangeLayerNoteToggle& function) = 0;
    virtual void visit(Functions::ChangeLayerSolo& function) = 0;
    virtual void visit(Functions::ChangeLayerMono& function) = 0;
    virtual void visit(Functions::ChangeLayerMute& function) = 0;
    virtual void visit(Functions::ChangeLayerVelocity& function) = 0;
    virtual void visit(Functions::ChangeLayerTranspose& function) = 0;
    virtual void visit(Functions::EditSelectLayer& function) = 0;
    virtual void visit(Functions::DataSelectLayer& function) = 0;
    virtual void visit(Functions::ChangeGlobalKeyboard& function) = 0;
    virtual void visit(Functions::ChangeMidiThru& function) = 0;
    virtual void visit(Functions::ChangeTempo& function) = 0;
    virtual void visit(Functions::ShowDefaultMidiOutputMenu& function) = 0;
    virtual void visit(Functions::ChangeDefaultMidiOutput& function) = 0;
    virtual void visit(Functions::ChangeZoneTranspose& function) = 0;
    virtual void visit(Functions::SelectZone& function) = 0;
    virtual void visit(Functions::ShowSaveDialog& function) = 0;
    virtual void visit(Functions::ResetPel& function) = 0;
    virtual void visit(Functions::ShowProgramMenu& function) = 0;
    virtual void visit(Functions::ChangeProgram& function) = 0;
    virtual void visit(Functions::SendControlData& function) = 0;
    virtual void visit(Functions::ChangeControl& function) = 0;
    virtual void visit(Functions::SetWidgetFocus& function) = 0;
    virtual void visit(Functions::SelectControl& function) = 0;
    // The load-preset kinds; LoadPresetSettingsType::Visitor covers the same six classes.
    virtual void visit(Functions::LoadOscillatorPreset& function) = 0;
    virtual void visit(Functions::LoadLayerPreset& function) = 0;
    virtual void visit(Functions::LoadControlPreset& function) = 0;
    virtual void visit(Functions::LoadJoystickInputPreset& function) = 0;
    virtual void visit(Functions::LoadMidiInputPreset& function) = 0;
    virtual void visit(Functions::LoadComputerInputPreset& function) = 0;
    virtual void visit(Functions::ShowHelp& function) = 0;
    virtual void visit(Functions::ShowJoystick& function) = 0;
    virtual void visit(Functions::ShowOscillator& function) = 0;
    virtual void visit(Functions::ShowDisplay& function) = 0;
    virtual void visit(Functions::ShowZone& function) = 0;
    virtual void visit(Functions::ShowLayer& function) = 0;
    virtual void visit(Functions::ShowCc& function) = 0;
    virtual void visit(Functions::ShowOutput& function) = 0;
    virtual void visit(Functions::ShowMidiInput& function) = 0;
    virtual void visit(Functions::ShowControl& function) = 0;
    virtual void visit(Functions::ShowComputerInput& function) = 0;
    virtual void visit(Functions::ShowSystem& function) = 0;
    // NoFunction does not derive from FunctionKind. Its accept calls this overload with itself,
    // and screens reach it through NoFunction::INSTANCE where an entry has no function.
    virtual void visit(Functions::NoFunction& function) = 0;
    virtual void visit(Functions::MoveWindowFunction& function) = 0;
    // The MIDI message kinds are also reached through MidiSettingsType::Visitor, which dispatches
    // among those kinds only.
    virtual void visit(Functions::MidiKeyPressure& function) = 0;
    virtual void visit(Functions::MidiSystemReset& function) = 0;
    virtual void visit(Functions::MidiActiveSensing& function) = 0;
    virtual void visit(Functions::MidiStopSong& function) = 0;
    virtual void visit(Functions::MidiContinueSong& function) = 0;
    virtual void visit(Functions::MidiStartSong& function) = 0;
    virtual void visit(Functions::MidiTimingTick& function) = 0;
    virtual void visit(Functions::MidiEndOfSysEx& function) = 0;
    virtual void visit(Functions::MidiTuneRequest& function) = 0;
    virtual void visit(Functions::MidiBusSelect& function) = 0;
    virtual void visit(Functions::MidiSongPosition& function) = 0;
    virtual void visit(Functions::MidiNoteOn& function) = 0;
    virtual void visit(Functions::MidiNoteOff& function) = 0;
    virtual void visit(Functions::MidiPitchBend& function) = 0;
    virtual void visit(Functions::MidiChannelPressure& function) = 0;
    virtual void visit(Functions::MidiSongSelect& function) = 0;
    virtual void visit(Functions::MidiProgramChange& function) = 0;
    virtual void visit(Functions::MidiControllerChange& function) = 0;

  protected:
    // Protected special members keep this an interface: a visitor is built only as a derived
    // class, may be copied as part of one, and is never deleted through a FunctionVisitor pointer
    // because the destructor is not public.
    FunctionVisitor() = default;
    FunctionVisitor(const FunctionVisitor&) = default;
    FunctionVisitor& operator=(const FunctionVisitor&) = default;
    ~FunctionVisitor() = default;
};

}  // namespace Backend::FunctionManagement
