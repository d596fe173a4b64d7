#include "functions/factory/FunctionEnumerator.h"

#include "functions/midi/MidiActiveSensing.h"
#include "functions/midi/MidiBusSelect.h"
#include "functions/midi/MidiChannelPressure.h"
#include "functions/midi/MidiContinueSong.h"
#include "functions/midi/MidiControllerChange.h"
#include "functions/midi/MidiKeyPressure.h"
#include "functions/midi/MidiNoteOff.h"
#include "functions/midi/MidiNoteOn.h"
#include "functions/midi/MidiPitchBend.h"
#include "functions/midi/MidiProgramChange.h"
#include "functions/midi/MidiSongPosition.h"
#include "functions/midi/MidiSongSelect.h"
#include "functions/midi/MidiStartSong.h"
#include "functions/midi/MidiStopSong.h"
#include "functions/midi/MidiSystemReset.h"
#include "functions/midi/MidiTimingTick.h"
#include "functions/midi/MidiTuneRequest.h"
#include "functions/model/NoFunction.h"
#include "functions/panels/ChangeGlobalKeyboard.h"
#include "functions/panels/ChangeMidiThru.h"
#include "functions/panels/MoveWindowFunction.h"
#include "functions/panels/ResetPel.h"
#include "functions/panels/ShowCc.h"
#include "functions/panels/ShowComputerInput.h"
#include "functions/panels/ShowControl.h"
#include "functions/panels/ShowDefaultMidiOutputMenu.h"
#include "functions/panels/ShowDisplay.h"
#include "functions/panels/ShowHelp.h"
#include "functions/panels/ShowJoystick.h"
#include "functions/panels/ShowLayer.h"
#include "functions/panels/ShowMidiInput.h"
#include "functions/panels/ShowOscillator.h"
#include "functions/panels/ShowOutput.h"
#include "functions/panels/ShowProgramMenu.h"
#include "functions/panels/ShowSaveDialog.h"
#include "functions/panels/ShowSystem.h"
#include "functions/panels/ShowZone.h"
#include "functions/selection/ChangeControl.h"
#include "functions/selection/ChangeDefaultMidiOutput.h"
#include "functions/selection/ChangeLayerTranspose.h"
#include "functions/selection/ChangeLayerVelocity.h"
#include "functions/selection/ChangeOscSpeed.h"
#include "functions/selection/ChangeProgram.h"
#include "functions/selection/ChangeTempo.h"
#include "functions/selection/ChangeZoneTranspose.h"
#include "functions/selection/DataSelectLayer.h"
#include "functions/selection/DataSelectOsc.h"
#include "functions/selection/EditSelectLayer.h"
#include "functions/selection/SelectControl.h"
#include "functions/selection/SelectZone.h"
#include "functions/selection/SendControlData.h"
#include "functions/selection/SetWidgetFocus.h"
#include "functions/switches/ChangeLayerMono.h"
#include "functions/switches/ChangeLayerMute.h"
#include "functions/switches/ChangeLayerNoteToggle.h"
#include "functions/switches/ChangeLayerSolo.h"
#include "functions/switches/ChangeOscPlaying.h"
#include "functions/switches/LoadComputerInputPreset.h"
#include "functions/switches/LoadControlPreset.h"
#include "functions/switches/LoadJoystickInputPreset.h"
#include "functions/switches/LoadLayerPreset.h"
#include "functions/switches/LoadMidiInputPreset.h"
#include "functions/switches/LoadOscillatorPreset.h"

namespace Backend
{
namespace FunctionManagement
{
using namespace Functions;

namespace
{
using TypeInfoGetter = const FunctionTypeInfo& (*)();

const TypeInfoGetter MENU[] = {
    &NoFunction::getTypeInfo,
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
    &ShowJoystick::getTypeInfo,
    &ShowMidiInput::getTypeInfo,
    &ShowComputerInput::getTypeInfo,
    &ShowControl::getTypeInfo,
    &ShowOutput::getTypeInfo,
    &ShowCc::getTypeInfo,
    &ShowZone::getTypeInfo,
    &ShowLayer::getTypeInfo,
    &ShowSaveDialog::getTypeInfo,
    &MoveWindowFunction::getTypeInfo,
    &LoadOscillatorPreset::getTypeInfo,
    &LoadJoystickInputPreset::getTypeInfo,
    &LoadMidiInputPreset::getTypeInfo,
    &LoadComputerInputPreset::getTypeInfo,
    &LoadControlPreset::getTypeInfo,
    &LoadLayerPreset::getTypeInfo,
    &ChangeProgram::getTypeInfo,
    &ShowProgramMenu::getTypeInfo,
    &ChangeDefaultMidiOutput::getTypeInfo,
    &ShowDefaultMidiOutputMenu::getTypeInfo,
    &ChangeMidiThru::getTypeInfo,
    &ChangeGlobalKeyboard::getTypeInfo,
    &ChangeTempo::getTypeInfo,
    &ResetPel::getTypeInfo,
    &DataSelectOsc::getTypeInfo,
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

void FunctionEnumerator::enumerate()
{
    for (const TypeInfoGetter getTypeInfo : MENU)
    {
        addFunctionType(getTypeInfo());
    }
}

}  // namespace FunctionManagement
}  // namespace Backend
