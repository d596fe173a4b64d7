#include "midiinput/factory/TranslationEnumerator.h"

#include "midiinput/midi/MidiActiveSensing.h"
#include "midiinput/midi/MidiBusSelect.h"
#include "midiinput/midi/MidiChannelPressure.h"
#include "midiinput/midi/MidiContinueSong.h"
#include "midiinput/midi/MidiControllerChange.h"
#include "midiinput/midi/MidiKeyPressure.h"
#include "midiinput/midi/MidiNoteOff.h"
#include "midiinput/midi/MidiNoteOn.h"
#include "midiinput/midi/MidiPitchBend.h"
#include "midiinput/midi/MidiProgramChange.h"
#include "midiinput/midi/MidiSongPosition.h"
#include "midiinput/midi/MidiSongSelect.h"
#include "midiinput/midi/MidiStartSong.h"
#include "midiinput/midi/MidiStopSong.h"
#include "midiinput/midi/MidiSystemReset.h"
#include "midiinput/midi/MidiTimingTick.h"
#include "midiinput/midi/MidiTuneRequest.h"
#include "midiinput/midi/Unchanged.h"
#include "midiinput/model/DoNothing.h"
#include "midiinput/panels/ChangeGlobalKeyboard.h"
#include "midiinput/panels/ChangeMidiThru.h"
#include "midiinput/panels/MoveWindowTranslation.h"
#include "midiinput/panels/ResetPel.h"
#include "midiinput/panels/ShowCc.h"
#include "midiinput/panels/ShowComputerInput.h"
#include "midiinput/panels/ShowControl.h"
#include "midiinput/panels/ShowDefaultMidiOutMenu.h"
#include "midiinput/panels/ShowDisplay.h"
#include "midiinput/panels/ShowHelp.h"
#include "midiinput/panels/ShowJoystickInput.h"
#include "midiinput/panels/ShowLayer.h"
#include "midiinput/panels/ShowMidiInput.h"
#include "midiinput/panels/ShowOscillator.h"
#include "midiinput/panels/ShowOutput.h"
#include "midiinput/panels/ShowProgramMenu.h"
#include "midiinput/panels/ShowSaveDialog.h"
#include "midiinput/panels/ShowSystem.h"
#include "midiinput/panels/ShowZone.h"
#include "midiinput/selection/ChangeControl.h"
#include "midiinput/selection/ChangeDefaultMidiOutput.h"
#include "midiinput/selection/ChangeLayerTranspose.h"
#include "midiinput/selection/ChangeLayerVelocity.h"
#include "midiinput/selection/ChangeOscSpeed.h"
#include "midiinput/selection/ChangeProgram.h"
#include "midiinput/selection/ChangeTempo.h"
#include "midiinput/selection/ChangeZoneTranspose.h"
#include "midiinput/selection/DataSelectLayer.h"
#include "midiinput/selection/DataSelectOscillator.h"
#include "midiinput/selection/EditSelectLayer.h"
#include "midiinput/selection/SelectControl.h"
#include "midiinput/selection/SelectZone.h"
#include "midiinput/selection/SendControlData.h"
#include "midiinput/selection/SetWidgetFocus.h"
#include "midiinput/switches/ChangeLayerMono.h"
#include "midiinput/switches/ChangeLayerMute.h"
#include "midiinput/switches/ChangeLayerNoteToggle.h"
#include "midiinput/switches/ChangeLayerSolo.h"
#include "midiinput/switches/ChangeOscPlaying.h"
#include "midiinput/switches/LoadComputerInputPreset.h"
#include "midiinput/switches/LoadControlPreset.h"
#include "midiinput/switches/LoadJoystickInputPreset.h"
#include "midiinput/switches/LoadLayerPreset.h"
#include "midiinput/switches/LoadMidiInputPreset.h"
#include "midiinput/switches/LoadOscillatorPreset.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
using namespace Translations;

namespace
{
using TypeInfoGetter = TranslationTypeInfo (*)();

const TypeInfoGetter LIST[] = {
    &Unchanged::getTypeInfo,
    &DoNothing::getTypeInfo,
    &MidiNoteOn::getTypeInfo,
    &MidiNoteOff::getTypeInfo,
    &MidiKeyPressure::getTypeInfo,
    &MidiControllerChange::getTypeInfo,
    &MidiProgramChange::getTypeInfo,
    &MidiChannelPressure::getTypeInfo,
    &MidiPitchBend::getTypeInfo,
    &MidiSongPosition::getTypeInfo,
    &MidiSongSelect::getTypeInfo,
    &MidiBusSelect::getTypeInfo,
    &MidiTuneRequest::getTypeInfo,
    &MidiTimingTick::getTypeInfo,
    &MidiStartSong::getTypeInfo,
    &MidiContinueSong::getTypeInfo,
    &MidiStopSong::getTypeInfo,
    &MidiActiveSensing::getTypeInfo,
    &MidiSystemReset::getTypeInfo,
    &ShowSystem::getTypeInfo,
    &ShowHelp::getTypeInfo,
    &ShowDisplay::getTypeInfo,
    &ShowOscillator::getTypeInfo,
    &ShowJoystickInput::getTypeInfo,
    &ShowMidiInput::getTypeInfo,
    &ShowComputerInput::getTypeInfo,
    &ShowControl::getTypeInfo,
    &ShowOutput::getTypeInfo,
    &ShowCc::getTypeInfo,
    &ShowZone::getTypeInfo,
    &ShowLayer::getTypeInfo,
    &ShowSaveDialog::getTypeInfo,
    &MoveWindowTranslation::getTypeInfo,
    &LoadOscillatorPreset::getTypeInfo,
    &LoadJoystickInputPreset::getTypeInfo,
    &LoadMidiInputPreset::getTypeInfo,
    &LoadComputerInputPreset::getTypeInfo,
    &LoadControlPreset::getTypeInfo,
    &LoadLayerPreset::getTypeInfo,
    &ChangeProgram::getTypeInfo,
    &ShowProgramMenu::getTypeInfo,
    &ChangeDefaultMidiOutput::getTypeInfo,
    &ShowDefaultMidiOutMenu::getTypeInfo,
    &ChangeMidiThru::getTypeInfo,
    &ChangeGlobalKeyboard::getTypeInfo,
    &ChangeTempo::getTypeInfo,
    &ResetPel::getTypeInfo,
    &DataSelectOscillator::getTypeInfo,
    &ChangeOscPlaying::getTypeInfo,
    &ChangeOscSpeed::getTypeInfo,
    &SelectControl::getTypeInfo,
    &SetWidgetFocus::getTypeInfo,
    &ChangeControl::getTypeInfo,
    &SendControlData::getTypeInfo,
    &SelectZone::getTypeInfo,
    &ChangeZoneTranspose::getTypeInfo,
    &DataSelectLayer::getTypeInfo,
    &EditSelectLayer::getTypeInfo,
    &ChangeLayerTranspose::getTypeInfo,
    &ChangeLayerVelocity::getTypeInfo,
    &ChangeLayerMute::getTypeInfo,
    &ChangeLayerMono::getTypeInfo,
    &ChangeLayerSolo::getTypeInfo,
    &ChangeLayerNoteToggle::getTypeInfo,
};
}  // namespace

void TranslationEnumerator::enumerate()
{
    for (TypeInfoGetter getTypeInfo : LIST)
        addTranslationType(getTypeInfo());
}

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
