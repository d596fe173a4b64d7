#include "functions/factory/FunctionFactory.h"

#include "base/Cell.h"
#include "base/CppLib.h"
#include "base/OnOffToggle.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "functions/midi/MidiActiveSensing.h"
#include "functions/midi/MidiBusSelect.h"
#include "functions/midi/MidiChannelPressure.h"
#include "functions/midi/MidiContinueSong.h"
#include "functions/midi/MidiControllerChange.h"
#include "functions/midi/MidiEndOfSysEx.h"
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
template <class Kind> Function* fromXml(const XmlElement& element, PelIF* pel)
{
    return new Kind(element, pel);
}

// The kinds without settings read nothing.
template <class Kind> Function* actionFromXml(const XmlElement&, PelIF* pel)
{
    return new Kind(pel);
}

template <class Kind> Function* byName(PelIF* pel)
{
    return new Kind(pel);
}

template <class Kind, int D1, int D2> Function* midiByName(PelIF* pel)
{
    return new Kind(pel, D1, D2);
}

struct FactoryEntry
{
    const std::string& (*typeName)();
    Function* (*fromXml)(const XmlElement&, PelIF*);
    Function* (*byName)(PelIF*);
};

// Every kind but NoFunction, which stands for no function.
const FactoryEntry ENTRIES[] = {
    {&MidiNoteOn::typeName, &fromXml<MidiNoteOn>, &midiByName<MidiNoteOn, 60, 100>},
    {&MidiNoteOff::typeName, &fromXml<MidiNoteOff>, &midiByName<MidiNoteOff, 60, 100>},
    {&MidiKeyPressure::typeName, &fromXml<MidiKeyPressure>, &midiByName<MidiKeyPressure, 60, 0>},
    {&MidiControllerChange::typeName, &fromXml<MidiControllerChange>, &midiByName<MidiControllerChange, 0, 0>},
    {&MidiProgramChange::typeName, &fromXml<MidiProgramChange>, &midiByName<MidiProgramChange, 0, 0>},
    {&MidiChannelPressure::typeName, &fromXml<MidiChannelPressure>, &midiByName<MidiChannelPressure, 0, 0>},
    {&MidiPitchBend::typeName, &fromXml<MidiPitchBend>, &midiByName<MidiPitchBend, 8192, 0>},
    {&MidiSongPosition::typeName, &fromXml<MidiSongPosition>, &midiByName<MidiSongPosition, 0, 0>},
    {&MidiSongSelect::typeName, &fromXml<MidiSongSelect>, &midiByName<MidiSongSelect, 0, 0>},
    {&MidiBusSelect::typeName, &fromXml<MidiBusSelect>, &midiByName<MidiBusSelect, 0, 0>},
    {&MidiTuneRequest::typeName, &fromXml<MidiTuneRequest>, &midiByName<MidiTuneRequest, 0, 0>},
    {&MidiTimingTick::typeName, &fromXml<MidiTimingTick>, &midiByName<MidiTimingTick, 0, 0>},
    {&MidiStartSong::typeName, &fromXml<MidiStartSong>, &midiByName<MidiStartSong, 0, 0>},
    {&MidiContinueSong::typeName, &fromXml<MidiContinueSong>, &midiByName<MidiContinueSong, 0, 0>},
    {&MidiStopSong::typeName, &fromXml<MidiStopSong>, &midiByName<MidiStopSong, 0, 0>},
    {&MidiActiveSensing::typeName, &fromXml<MidiActiveSensing>, &midiByName<MidiActiveSensing, 0, 0>},
    {&MidiSystemReset::typeName, &fromXml<MidiSystemReset>, &midiByName<MidiSystemReset, 0, 0>},
    {&ShowSystem::typeName, &fromXml<ShowSystem>, &byName<ShowSystem>},
    {&ShowHelp::typeName, &fromXml<ShowHelp>, &byName<ShowHelp>},
    {&ShowDisplay::typeName, &fromXml<ShowDisplay>, &byName<ShowDisplay>},
    {&ShowOscillator::typeName, &fromXml<ShowOscillator>, &byName<ShowOscillator>},
    {&ShowJoystick::typeName, &fromXml<ShowJoystick>, &byName<ShowJoystick>},
    {&ShowMidiInput::typeName, &fromXml<ShowMidiInput>, &byName<ShowMidiInput>},
    {&ShowComputerInput::typeName, &fromXml<ShowComputerInput>, &byName<ShowComputerInput>},
    {&ShowControl::typeName, &fromXml<ShowControl>, &byName<ShowControl>},
    {&ShowOutput::typeName, &fromXml<ShowOutput>, &byName<ShowOutput>},
    {&ShowCc::typeName, &fromXml<ShowCc>, &byName<ShowCc>},
    {&ShowZone::typeName, &fromXml<ShowZone>, &byName<ShowZone>},
    {&ShowLayer::typeName, &fromXml<ShowLayer>, &byName<ShowLayer>},
    {&ShowSaveDialog::typeName, &actionFromXml<ShowSaveDialog>, &byName<ShowSaveDialog>},
    {&MoveWindowFunction::typeName, &fromXml<MoveWindowFunction>, &byName<MoveWindowFunction>},
    {&LoadOscillatorPreset::typeName, &fromXml<LoadOscillatorPreset>, &byName<LoadOscillatorPreset>},
    {&LoadJoystickInputPreset::typeName, &fromXml<LoadJoystickInputPreset>, &byName<LoadJoystickInputPreset>},
    {&LoadMidiInputPreset::typeName, &fromXml<LoadMidiInputPreset>, &byName<LoadMidiInputPreset>},
    {&LoadComputerInputPreset::typeName, &fromXml<LoadComputerInputPreset>, &byName<LoadComputerInputPreset>},
    {&LoadControlPreset::typeName, &fromXml<LoadControlPreset>, &byName<LoadControlPreset>},
    {&LoadLayerPreset::typeName, &fromXml<LoadLayerPreset>, &byName<LoadLayerPreset>},
    {&ChangeProgram::typeName, &fromXml<ChangeProgram>, &byName<ChangeProgram>},
    {&ShowProgramMenu::typeName, &actionFromXml<ShowProgramMenu>, &byName<ShowProgramMenu>},
    {&ChangeDefaultMidiOutput::typeName, &fromXml<ChangeDefaultMidiOutput>, &byName<ChangeDefaultMidiOutput>},
    {&ShowDefaultMidiOutputMenu::typeName, &actionFromXml<ShowDefaultMidiOutputMenu>, &byName<ShowDefaultMidiOutputMenu>},
    {&ChangeMidiThru::typeName, &fromXml<ChangeMidiThru>, &byName<ChangeMidiThru>},
    {&ChangeGlobalKeyboard::typeName, &fromXml<ChangeGlobalKeyboard>, &byName<ChangeGlobalKeyboard>},
    {&ChangeTempo::typeName, &fromXml<ChangeTempo>, &byName<ChangeTempo>},
    {&ResetPel::typeName, &actionFromXml<ResetPel>, &byName<ResetPel>},
    {&DataSelectOsc::typeName, &fromXml<DataSelectOsc>, &byName<DataSelectOsc>},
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
    {&MidiEndOfSysEx::typeName, &fromXml<MidiEndOfSysEx>, &midiByName<MidiEndOfSysEx, 0, 0>},
};

const FactoryEntry* findEntry(const std::string& typeName)
{
    for (const FactoryEntry& entry : ENTRIES)
    {
        if (entry.typeName() == typeName)
        {
            return &entry;
        }
    }
    return nullptr;
}

const char* const ROMAN[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
const int VERSION2_PRESETS_PER_ZONE = 14;
const int VERSION2_POSITIONS = 7;
const int VERSION2_DEFAULT_PRESET = 28;

RelativeFixedValue relative(int amount)
{
    return RelativeFixedValue(true, amount);
}

template <class Kind> Function* select(PelIF* pel, int kind)
{
    return new Kind(pel, SelectType(kind), RelativeFixedValue(true, 0));
}

template <class Kind> Function* changeSelected(PelIF* pel, int amount)
{
    return new Kind(pel, SelectType(SelectType::SELECTED), relative(amount));
}

template <class Kind> Function* selectControl(PelIF* pel, int kind)
{
    return new Kind(pel, SelectControlType(kind), RelativeFixedValue(true, 0));
}
}  // namespace

Function* FunctionFactory::createFromXml(const XmlElement& element, PelIF* pel)
{
    const FactoryEntry* entry = findEntry(element.getTagName());
    return entry == nullptr ? nullptr : entry->fromXml(element, pel);
}

Function* FunctionFactory::createByTypeName(const std::string& typeName, PelIF* pel)
{
    const FactoryEntry* entry = findEntry(typeName);
    return entry == nullptr ? nullptr : entry->byName(pel);
}

Function* FunctionFactory::createFromVersion2Code(PelIF* pel, int code, int data1, int data2, int zone, int output,
                                                  int channel)
{
    const char zoneByte = static_cast<char>(zone);
    const char outputByte = static_cast<char>(output);
    const char channelByte = static_cast<char>(channel);
    switch (code)
    {
    case 1:
        return new MidiNoteOn(pel, data1, data2, channelByte, outputByte, zoneByte);
    case 2:
        return new MidiNoteOff(pel, data1, data2, channelByte, outputByte, zoneByte);
    case 3:
        return new MidiKeyPressure(pel, data1, data2, channelByte, outputByte, zoneByte);
    case 4:
        return new MidiControllerChange(pel, data1, data2, channelByte, outputByte, zoneByte);
    case 5:
        return new MidiProgramChange(pel, data1, 0, channelByte, outputByte, zoneByte);
    case 6:
        return new MidiChannelPressure(pel, data1, 0, channelByte, outputByte, zoneByte);
    case 7:
        return new MidiPitchBend(pel, data1, 0, channelByte, outputByte, zoneByte);
    // The panel kinds toggle by default.
    case 8:
        return new ShowDisplay(pel);
    case 9:
        return new ShowMidiInput(pel);
    case 10:
        return new ShowComputerInput(pel);
    case 11:
        return new ShowControl(pel);
    case 12:
        return new ShowOutput(pel);
    case 13:
        return new ShowZone(pel);
    case 14:
        return new ShowLayer(pel);
    case 15:
        return select<ChangeDefaultMidiOutput>(pel, SelectType::UP);
    case 16:
        return select<ChangeDefaultMidiOutput>(pel, SelectType::DOWN);
    case 17:
        return select<ChangeProgram>(pel, SelectType::UP);
    case 18:
        return select<ChangeProgram>(pel, SelectType::DOWN);
    case 19:
        return new ShowHelp(pel);
    case 20:
        return select<EditSelectLayer>(pel, SelectType::UP);
    case 21:
        return select<EditSelectLayer>(pel, SelectType::DOWN);
    case 22:
        return changeSelected<ChangeLayerTranspose>(pel, 1);
    case 23:
        return changeSelected<ChangeLayerTranspose>(pel, -1);
    case 24:
        return changeSelected<ChangeLayerTranspose>(pel, 12);
    case 25:
        return changeSelected<ChangeLayerTranspose>(pel, -12);
    case 26:
        return changeSelected<ChangeZoneTranspose>(pel, 1);
    case 27:
        return changeSelected<ChangeZoneTranspose>(pel, -1);
    case 28:
        return changeSelected<ChangeZoneTranspose>(pel, 12);
    case 29:
        return changeSelected<ChangeZoneTranspose>(pel, -12);
    case 30:
        return select<SelectZone>(pel, SelectType::UP);
    case 31:
        return select<SelectZone>(pel, SelectType::DOWN);
    case 32:
        return new MidiSystemReset(pel, 0, 0, -1, outputByte, zoneByte);
    case 34:
    {
        // data1 packs the cell: column in the low nibble, row above it (sign kept).
        const SelectControlType which = channel != 0
                                            ? SelectControlType(SelectControlType::SELECTED)
                                            : SelectControlType(SelectControlType::ONE_CELL, Cell(data1 & 0x0F, data1 >> 4));
        return new ChangeControl(pel, which, RelativeFixedValue(output == 0, data2));
    }
    case 35:
        return selectControl<SelectControl>(pel, SelectControlType::LEFT);
    case 36:
        return selectControl<SelectControl>(pel, SelectControlType::RIGHT);
    case 37:
        return selectControl<SelectControl>(pel, SelectControlType::UP);
    case 38:
        return selectControl<SelectControl>(pel, SelectControlType::DOWN);
    case 40:
        return new ShowProgramMenu(pel);
    case 41:
        return new ShowSaveDialog(pel);
    case 42:
        return new MoveWindowFunction(pel, relative(0), relative(-data1));
    case 43:
        return new MoveWindowFunction(pel, relative(0), relative(data1));
    case 44:
        return new MoveWindowFunction(pel, relative(-data1), relative(0));
    case 45:
        return new MoveWindowFunction(pel, relative(data1), relative(0));
    case 48:
    {
        const std::string name = getVersion2ComputerInputPresetName(data1 - 1);
        return name.empty() ? nullptr : new LoadComputerInputPreset(pel, name);
    }
    case 49:
        // Row data1, column data2.
        return new SetWidgetFocus(pel, SelectControlType(SelectControlType::ONE_CELL, Cell(data2, data1)),
                                  RelativeFixedValue(true, 0));
    case 50:
        return selectControl<SendControlData>(pel, SelectControlType::ALL);
    case 51:
        return new ResetPel(pel);
    case 52:
        return new ChangeProgram(pel, SelectType(SelectType::BY_INDEX, data1 - 1), RelativeFixedValue(true, 0));
    case 53:
        return new ShowSystem(pel);
    default:
        return nullptr;
    }
}

std::string FunctionFactory::getVersion2ComputerInputPresetName(int index)
{
    if (index == VERSION2_DEFAULT_PRESET)
    {
        return "000 - Default";
    }
    if (index < 0 || index >= VERSION2_DEFAULT_PRESET)
    {
        return std::string();
    }
    const int zone = index < VERSION2_PRESETS_PER_ZONE ? 2 : 1;
    const int inZone = index % VERSION2_PRESETS_PER_ZONE;
    std::string name = CppLib::intToZeroPaddedString(index + 1, 3) + " - Zone " + CppLib::intToString(zone) +
                       " Position " + ROMAN[inZone % VERSION2_POSITIONS];
    if (inZone >= VERSION2_POSITIONS)
    {
        name += " (down an octave)";
    }
    return name;
}

}  // namespace FunctionManagement
}  // namespace Backend
