#include "midiinput/factory/TranslationFactory.h"

#include "base/XmlElement.h"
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
struct FactoryEntry
{
    const std::string& (*typeName)();
    Translation* (*fromXml)(PelIF* core, const XmlElement& element);
    Translation* (*byName)();
};

template <class Kind> Translation* fromXml(PelIF* core, const XmlElement& element)
{
    return new Kind(core, element);
}

template <class Kind> Translation* byName()
{
    return new Kind();
}

Translation* doNothingFromXml(PelIF*, const XmlElement&)
{
    return new DoNothing();
}

// The kinds without settings read nothing.
template <class Kind> Translation* actionFromXml(PelIF* core, const XmlElement&)
{
    return new Kind(core);
}

// A preset kind holds only the name, taken as it is.
template <class Kind> Translation* presetFromXml(PelIF* core, const XmlElement& element)
{
    return new Kind(core, element.getAttribute("preset"));
}

const FactoryEntry ENTRIES[] = {
    {&Unchanged::typeName, &fromXml<Unchanged>, &byName<Unchanged>},
    {&DoNothing::typeName, &doNothingFromXml, &byName<DoNothing>},
    {&MidiNoteOn::typeName, &fromXml<MidiNoteOn>, &byName<MidiNoteOn>},
    {&MidiNoteOff::typeName, &fromXml<MidiNoteOff>, &byName<MidiNoteOff>},
    {&MidiKeyPressure::typeName, &fromXml<MidiKeyPressure>, &byName<MidiKeyPressure>},
    {&MidiControllerChange::typeName, &fromXml<MidiControllerChange>, &byName<MidiControllerChange>},
    {&MidiProgramChange::typeName, &fromXml<MidiProgramChange>, &byName<MidiProgramChange>},
    {&MidiChannelPressure::typeName, &fromXml<MidiChannelPressure>, &byName<MidiChannelPressure>},
    {&MidiPitchBend::typeName, &fromXml<MidiPitchBend>, &byName<MidiPitchBend>},
    {&MidiSongPosition::typeName, &fromXml<MidiSongPosition>, &byName<MidiSongPosition>},
    {&MidiSongSelect::typeName, &fromXml<MidiSongSelect>, &byName<MidiSongSelect>},
    {&MidiBusSelect::typeName, &fromXml<MidiBusSelect>, &byName<MidiBusSelect>},
    {&MidiTuneRequest::typeName, &fromXml<MidiTuneRequest>, &byName<MidiTuneRequest>},
    {&MidiTimingTick::typeName, &fromXml<MidiTimingTick>, &byName<MidiTimingTick>},
    {&MidiStartSong::typeName, &fromXml<MidiStartSong>, &byName<MidiStartSong>},
    {&MidiContinueSong::typeName, &fromXml<MidiContinueSong>, &byName<MidiContinueSong>},
    {&MidiStopSong::typeName, &fromXml<MidiStopSong>, &byName<MidiStopSong>},
    {&MidiActiveSensing::typeName, &fromXml<MidiActiveSensing>, &byName<MidiActiveSensing>},
    {&MidiSystemReset::typeName, &fromXml<MidiSystemReset>, &byName<MidiSystemReset>},
    {&ShowSystem::typeName, &fromXml<ShowSystem>, &byName<ShowSystem>},
    {&ShowHelp::typeName, &fromXml<ShowHelp>, &byName<ShowHelp>},
    {&ShowDisplay::typeName, &fromXml<ShowDisplay>, &byName<ShowDisplay>},
    {&ShowOscillator::typeName, &fromXml<ShowOscillator>, &byName<ShowOscillator>},
    {&ShowJoystickInput::typeName, &fromXml<ShowJoystickInput>, &byName<ShowJoystickInput>},
    {&ShowMidiInput::typeName, &fromXml<ShowMidiInput>, &byName<ShowMidiInput>},
    {&ShowComputerInput::typeName, &fromXml<ShowComputerInput>, &byName<ShowComputerInput>},
    {&ShowControl::typeName, &fromXml<ShowControl>, &byName<ShowControl>},
    {&ShowOutput::typeName, &fromXml<ShowOutput>, &byName<ShowOutput>},
    {&ShowCc::typeName, &fromXml<ShowCc>, &byName<ShowCc>},
    {&ShowZone::typeName, &fromXml<ShowZone>, &byName<ShowZone>},
    {&ShowLayer::typeName, &fromXml<ShowLayer>, &byName<ShowLayer>},
    {&ShowSaveDialog::typeName, &actionFromXml<ShowSaveDialog>, &byName<ShowSaveDialog>},
    {&MoveWindowTranslation::typeName, &fromXml<MoveWindowTranslation>, &byName<MoveWindowTranslation>},
    {&LoadOscillatorPreset::typeName, &presetFromXml<LoadOscillatorPreset>, &byName<LoadOscillatorPreset>},
    {&LoadJoystickInputPreset::typeName, &presetFromXml<LoadJoystickInputPreset>,
     &byName<LoadJoystickInputPreset>},
    {&LoadMidiInputPreset::typeName, &presetFromXml<LoadMidiInputPreset>, &byName<LoadMidiInputPreset>},
    {&LoadComputerInputPreset::typeName, &presetFromXml<LoadComputerInputPreset>,
     &byName<LoadComputerInputPreset>},
    {&LoadControlPreset::typeName, &presetFromXml<LoadControlPreset>, &byName<LoadControlPreset>},
    {&LoadLayerPreset::typeName, &presetFromXml<LoadLayerPreset>, &byName<LoadLayerPreset>},
    {&ChangeProgram::typeName, &fromXml<ChangeProgram>, &byName<ChangeProgram>},
    {&ShowProgramMenu::typeName, &actionFromXml<ShowProgramMenu>, &byName<ShowProgramMenu>},
    {&ChangeDefaultMidiOutput::typeName, &fromXml<ChangeDefaultMidiOutput>, &byName<ChangeDefaultMidiOutput>},
    {&ShowDefaultMidiOutMenu::typeName, &actionFromXml<ShowDefaultMidiOutMenu>,
     &byName<ShowDefaultMidiOutMenu>},
    {&ChangeMidiThru::typeName, &fromXml<ChangeMidiThru>, &byName<ChangeMidiThru>},
    {&ChangeGlobalKeyboard::typeName, &fromXml<ChangeGlobalKeyboard>, &byName<ChangeGlobalKeyboard>},
    {&ChangeTempo::typeName, &fromXml<ChangeTempo>, &byName<ChangeTempo>},
    {&ResetPel::typeName, &actionFromXml<ResetPel>, &byName<ResetPel>},
    {&DataSelectOscillator::typeName, &fromXml<DataSelectOscillator>, &byName<DataSelectOscillator>},
    {&ChangeOscPlaying::typeName, &fromXml<ChangeOscPlaying>, &byName<ChangeOscPlaying>},
    {&ChangeOscSpeed::typeName, &fromXml<ChangeOscSpeed>, &byName<ChangeOscSpeed>},
    {&SelectControl::typeName, &fromXml<SelectControl>, &byName<SelectControl>},
    {&SetWidgetFocus::typeName, &fromXml<SetWidgetFocus>, &byName<SetWidgetFocus>},
    {&ChangeControl::typeName, &fromXml<ChangeControl>, &byName<ChangeControl>},
    {&SendControlData::typeName, &fromXml<SendControlData>, &byName<SendControlData>},
    {&SelectZone::typeName, &fromXml<SelectZone>, &byName<SelectZone>},
    {&ChangeZoneTranspose::typeName, &fromXml<ChangeZoneTranspose>, &byName<ChangeZoneTranspose>},
    {&DataSelectLayer::typeName, &fromXml<DataSelectLayer>, &byName<DataSelectLayer>},
    {&EditSelectLayer::typeName, &fromXml<EditSelectLayer>, &byName<EditSelectLayer>},
    {&ChangeLayerTranspose::typeName, &fromXml<ChangeLayerTranspose>, &byName<ChangeLayerTranspose>},
    {&ChangeLayerVelocity::typeName, &fromXml<ChangeLayerVelocity>, &byName<ChangeLayerVelocity>},
    {&ChangeLayerMute::typeName, &fromXml<ChangeLayerMute>, &byName<ChangeLayerMute>},
    {&ChangeLayerMono::typeName, &fromXml<ChangeLayerMono>, &byName<ChangeLayerMono>},
    {&ChangeLayerSolo::typeName, &fromXml<ChangeLayerSolo>, &byName<ChangeLayerSolo>},
    {&ChangeLayerNoteToggle::typeName, &fromXml<ChangeLayerNoteToggle>, &byName<ChangeLayerNoteToggle>},
};

const FactoryEntry* findEntry(const std::string& typeName)
{
    for (const FactoryEntry& entry : ENTRIES)
    {
        if (entry.typeName() == typeName)
            return &entry;
    }
    return nullptr;
}

MidiTranslationValue dataValue(int mode, int amount, int fixed)
{
    if (fixed != 0)
        return MidiTranslationValue(MidiTranslationValue::SPECIFIC, RelativeFixedValue(false, amount));
    if (amount != 0)
        return MidiTranslationValue(mode + 2, RelativeFixedValue(true, amount));
    return MidiTranslationValue(mode, RelativeFixedValue());
}

template <class Kind>
Translation* noteTranslation(int d1Amount, int d2Amount, int d1Fixed, int d2Fixed, char zone, char output,
                             int channel)
{
    return new Kind(static_cast<unsigned char>(zone), static_cast<unsigned char>(output),
                    ChannelTranslation(channel), dataValue(MidiTranslationValue::USE_D1, d1Amount, d1Fixed),
                    dataValue(MidiTranslationValue::USE_D2, d2Amount, d2Fixed));
}
}  // namespace

Translation* TranslationFactory::createFromXml(PelIF* core, const XmlElement& entry)
{
    // The kind is the first child node past indentation; a comment or other text there gives no kind.
    XmlElement child = entry.begin();
    while (child != entry.end() && child.isBlankText())
        child.next();
    if (!(child != entry.end()))
        return nullptr;
    const FactoryEntry* found = findEntry(child.getTagName());
    if (found == nullptr)
        return nullptr;
    Translation* translation = found->fromXml(core, child);
    translation->condition = MidiTranslationCondition(entry.getAttribute("condition"));
    return translation;
}

Translation* TranslationFactory::createByTypeName(const std::string& typeName)
{
    const FactoryEntry* found = findEntry(typeName);
    return found == nullptr ? nullptr : found->byName();
}

Translation* TranslationFactory::createNoteTranslation(int kind, int d1Amount, int d2Amount, int d1Fixed,
                                                       int d2Fixed, char zone, char output, int channel)
{
    switch (kind)
    {
    case 1:
        return noteTranslation<MidiNoteOn>(d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel);
    case 2:
        return noteTranslation<MidiNoteOff>(d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel);
    case -1:
        return noteTranslation<Unchanged>(d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel);
    default:
        return nullptr;
    }
}

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
