/*
 * Declares the double-dispatch interface over every translation kind. Each kind's accept, in
 * TranslationKind, casts itself to its own class and calls visit, so overload resolution lands on
 * the matching pure virtual here and a visitor handles the exact kind without type tests. Forward
 * declarations keep this header free of the kinds' own headers, so the kinds can include it
 * without an include cycle. Adding a kind needs a declaration below and a new visit overload, and
 * every concrete visitor then fails to compile until it implements that overload.
 */
#pragma once

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
// Each name must sit in the same namespace as its class definition; otherwise the overloads below
// would name a different, incomplete type, and the call inside accept would match none of them.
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
class DataSelectOscillator;
class DoNothing;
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
class MoveWindowTranslation;
class ResetPel;
class SelectControl;
class SelectZone;
class SendControlData;
class SetWidgetFocus;
class ShowCc;
class ShowComputerInput;
class ShowControl;
class ShowDefaultMidiOutMenu;
class ShowDisplay;
class ShowHelp;
class ShowJoystickInput;
class ShowLayer;
class ShowMidiInput;
class ShowOscillator;
class ShowOutput;
class ShowProgramMenu;
class ShowSaveDialog;
class ShowSystem;
class ShowZone;
class Unchanged;
}  // namespace Translations

// One operation per translation kind.
class TranslationVisitor
{
  public:
    // Declaration order has no effect on dispatch, because only the parameter type picks the
    // overload. The window move kind carries x and y settings, which a visitor reads through getX
    // and getY.
    virtual void visit(Translations::MoveWindowTranslation& translation) = 0;
    virtual void visit(Translations::SendControlData& translation) = 0;
    virtual void visit(Translations::SetWidgetFocus& translation) = 0;
    virtual void visit(Translations::SelectControl& translation) = 0;
    virtual void visit(Translations::ChangeControl& translation) = 0;
    virtual void visit(Translations::ChangeLayerNoteToggle& translation) = 0;
    virtual void visit(Translations::ChangeOscPlaying& translation) = 0;
    virtual void visit(Translations::ChangeLayerSolo& translation) = 0;
    virtual void visit(Translations::ChangeLayerMono& translation) = 0;
    virtual void visit(Translations::ChangeLayerMute& translation) = 0;
    virtual void visit(Translations::ChangeTempo& translation) = 0;
    virtual void visit(Translations::DataSelectOscillator& translation) = 0;
    virtual void visit(Translations::SelectZone& translation) = 0;
    virtual void visit(Translations::DataSelectLayer& translation) = 0;
    virtual void visit(Translations::EditSelectLayer& translation) = 0;
    virtual void visit(Translations::ChangeDefaultMidiOutput& translation) = 0;
    virtual void visit(Translations::ChangeProgram& translation) = 0;
    virtual void visit(Translations::LoadOscillatorPreset& translation) = 0;
    virtual void visit(Translations::LoadLayerPreset& translation) = 0;
    virtual void visit(Translations::LoadControlPreset& translation) = 0;
    virtual void visit(Translations::LoadJoystickInputPreset& translation) = 0;
    virtual void visit(Translations::LoadMidiInputPreset& translation) = 0;
    virtual void visit(Translations::LoadComputerInputPreset& translation) = 0;
    virtual void visit(Translations::ChangeLayerVelocity& translation) = 0;
    virtual void visit(Translations::ChangeLayerTranspose& translation) = 0;
    virtual void visit(Translations::ChangeZoneTranspose& translation) = 0;
    virtual void visit(Translations::ChangeOscSpeed& translation) = 0;
    // The global keyboard and thru kinds share the on, off or toggle setting of the panel kinds,
    // read with getType.
    virtual void visit(Translations::ChangeGlobalKeyboard& translation) = 0;
    virtual void visit(Translations::ChangeMidiThru& translation) = 0;
    // These four kinds have no settings and ignore the event, so a visitor has only the kind
    // itself to work with.
    virtual void visit(Translations::ResetPel& translation) = 0;
    virtual void visit(Translations::ShowDefaultMidiOutMenu& translation) = 0;
    virtual void visit(Translations::ShowProgramMenu& translation) = 0;
    virtual void visit(Translations::ShowSaveDialog& translation) = 0;
    // From here through ShowCc are the twelve panel kinds. Each stores an OnOffToggle and runs the
    // core's show or toggle method for its own panel.
    virtual void visit(Translations::ShowSystem& translation) = 0;
    virtual void visit(Translations::ShowZone& translation) = 0;
    virtual void visit(Translations::ShowLayer& translation) = 0;
    virtual void visit(Translations::ShowControl& translation) = 0;
    virtual void visit(Translations::ShowHelp& translation) = 0;
    virtual void visit(Translations::ShowOutput& translation) = 0;
    virtual void visit(Translations::ShowOscillator& translation) = 0;
    virtual void visit(Translations::ShowJoystickInput& translation) = 0;
    virtual void visit(Translations::ShowMidiInput& translation) = 0;
    virtual void visit(Translations::ShowDisplay& translation) = 0;
    virtual void visit(Translations::ShowComputerInput& translation) = 0;
    virtual void visit(Translations::ShowCc& translation) = 0;
    // The kinds from here on are dispatched the same way. accept passes the concrete object by
    // non-const reference, so a visitor may change its settings.
    virtual void visit(Translations::MidiSystemReset& translation) = 0;
    virtual void visit(Translations::MidiActiveSensing& translation) = 0;
    virtual void visit(Translations::MidiStopSong& translation) = 0;
    virtual void visit(Translations::MidiContinueSong& translation) = 0;
    virtual void visit(Translations::MidiStartSong& translation) = 0;
    virtual void visit(Translations::MidiTimingTick& translation) = 0;
    virtual void visit(Translations::MidiTuneRequest& translation) = 0;
    virtual void visit(Translations::MidiBusSelect& translation) = 0;
    virtual void visit(Translations::MidiSongSelect& translation) = 0;
    virtual void visit(Translations::MidiSongPosition& translation) = 0;
    virtual void visit(Translations::MidiPitchBend& translation) = 0;
    virtual void visit(Translations::MidiChannelPressure& translation) = 0;
    virtual void visit(Translations::MidiProgramChange& translation) = 0;
    virtual void visit(Translations::MidiControllerChange& translation) = 0;
    virtual void visit(Translations::MidiKeyPressure& translation) = 0;
    virtual void visit(Translations::MidiNoteOff& translation) = 0;
    virtual void visit(Translations::MidiNoteOn& translation) = 0;
    virtual void visit(Translations::Unchanged& translation) = 0;
    virtual void visit(Translations::DoNothing& translation) = 0;

  protected:
    // Construction, copying and destruction are protected, so only derived visitors can create or
    // copy one. Because the destructor is not public, no caller can delete a visitor through a
    // pointer to this base, and the destructor need not be virtual.
    TranslationVisitor() = default;
    TranslationVisitor(const TranslationVisitor&) = default;
    TranslationVisitor& operator=(const TranslationVisitor&) = default;
    ~TranslationVisitor() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
