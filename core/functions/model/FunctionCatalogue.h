/*
 * Builds one compile-time tuple entry per function kind, each made by kind<Class>() from the row's
 * columns. Rows may stop early: NoFunction after its help id, ShowSaveDialog after its v2 value,
 * and ShowDefaultMidiOutputMenu after its help id. The presets column appears only on LOAD_PRESET
 * rows. FUNCTION_CATALOGUE keeps the tuple and FUNCTION_KINDS gathers its rows into one sequence.
 * functionKindRow reaches a row through the kind's class, findFunctionKind through its type name.
 */
#pragma once

#include "functions/model/FunctionVisitor.h"
#include "functions/model/KindCatalogue.h"

#include <string>
#include <tuple>

namespace Backend::FunctionManagement
{
// Every function kind once, in the order of the function menu; MidiEndOfSysEx, which the menu does not offer,
// last. The factory, the menu, the kinds' names and help, and the settings window's choice of dialog are made
// from it. Dialog help by settings type: MIDI: D1; on/off/toggle: ON, OFF, TOGGLE; move window: X, Y,
// CURRENT; load preset: the preset list; select: type, number, value; select control: type (with row and
// column), value; change boolean and note toggle: type, number and the three buttons.
constexpr auto functionCatalogue()
{
    using namespace Functions;
    using S = SettingsTypeId;
    using P = PresetScreen;
    // clang-format off
    return std::make_tuple(
        // class                        settings               type name                    display name                     help  v2  dialog help                     presets
        kind<NoFunction>(               S::NONE,               "NoFunction",                "None",                          5345),
        kind<MidiNoteOn>(               S::MIDI,               "MidiNoteOn",                "Midi Note On",                  5351, 1,  {5349}),
        kind<MidiNoteOff>(              S::MIDI,               "MidiNoteOff",               "Midi Note Off",                 5352, 2,  {5349}),
        kind<MidiKeyPressure>(          S::MIDI,               "MidiKeyPressure",           "Midi Key Pressure",             5368, 3,  {5349}),
        kind<MidiControllerChange>(     S::MIDI,               "MidiControllerChange",      "Midi Controller Change",        5353, 4,  {5349}),
        kind<MidiProgramChange>(        S::MIDI,               "ProgramChange",             "Midi Program Change",           5354, 5,  {5349}),
        kind<MidiChannelPressure>(      S::MIDI,               "MidiChannelPressure",       "Midi Channel Pressure",         5356, 6,  {5349}),
        kind<MidiPitchBend>(            S::MIDI,               "MidiPitchBend",             "Midi Pitch Bend",               5357, 7,  {5399}),
        kind<MidiSongPosition>(         S::MIDI,               "MidiSongPosition",          "Midi Song Position",            5358, 0,  {5399}),
        kind<MidiSongSelect>(           S::MIDI,               "MidiSongSelect",            "Midi Song Select",              5355, 0,  {5349}),
        kind<MidiBusSelect>(            S::MIDI,               "MidiBusSelect",             "Midi Bus Select",               5359, 0,  {5349}),
        kind<MidiTuneRequest>(          S::MIDI,               "MidiTuneRequest",           "Midi Tune Request",             5360, 0,  {5349}),
        kind<MidiTimingTick>(           S::MIDI,               "MidiTimingTick",            "Midi Timing Tick",              5362, 0,  {5349}),
        kind<MidiStartSong>(            S::MIDI,               "MidiStartSong",             "Midi Start Song",               5363, 0,  {5349}),
        kind<MidiContinueSong>(         S::MIDI,               "MidiContinueSong",          "Midi Continue Song",            5364, 0,  {5349}),
        kind<MidiStopSong>(             S::MIDI,               "MidiStopSong",              "Midi Stop Song",                5365, 0,  {5349}),
        kind<MidiActiveSensing>(        S::MIDI,               "MidiActiveSensing",         "Midi Active Sensing",           5366, 0,  {5349}),
        kind<MidiSystemReset>(          S::MIDI,               "MidiSystemReset",           "Midi System Reset",             5367, 32, {5349}),
        kind<ShowSystem>(               S::ON_OFF_TOGGLE,      "ShowSystem",                "Show Main Screen",              5297, 53, onOffToggleHelp(5298)),
        kind<ShowHelp>(                 S::ON_OFF_TOGGLE,      "ShowHelp",                  "Show Help",                     5301, 19, onOffToggleHelp(5302)),
        kind<ShowDisplay>(              S::ON_OFF_TOGGLE,      "ShowDisplay",               "Show Display",                  5309, 8,  onOffToggleHelp(5310)),
        kind<ShowOscillator>(           S::ON_OFF_TOGGLE,      "ShowOscillator",            "Show Oscillator",               5313, 0,  onOffToggleHelp(5314)),
        kind<ShowJoystick>(             S::ON_OFF_TOGGLE,      "ShowJoystick",              "Show Joystick Input",           5317, 0,  onOffToggleHelp(5318)),
        kind<ShowMidiInput>(            S::ON_OFF_TOGGLE,      "ShowMidiInput",             "Show Midi Input",               5278, 9,  onOffToggleHelp(5279)),
        kind<ShowComputerInput>(        S::ON_OFF_TOGGLE,      "ShowComputerInput",         "Show Computer Input",           5274, 10, onOffToggleHelp(5275)),
        kind<ShowControl>(              S::ON_OFF_TOGGLE,      "ShowControl",               "Show Controls",                 5305, 11, onOffToggleHelp(5306)),
        kind<ShowOutput>(               S::ON_OFF_TOGGLE,      "ShowOutput",                "Show Output",                   5321, 12, onOffToggleHelp(5322)),
        kind<ShowCc>(                   S::ON_OFF_TOGGLE,      "ShowCC",                    "Show CC",                       5333, 0,  onOffToggleHelp(5334)),
        kind<ShowZone>(                 S::ON_OFF_TOGGLE,      "ShowZone",                  "Show Zone",                     5329, 13, onOffToggleHelp(5330)),
        kind<ShowLayer>(                S::ON_OFF_TOGGLE,      "ShowLayer",                 "Show Layer",                    5325, 14, onOffToggleHelp(5326)),
        kind<ShowSaveDialog>(           S::ACTION,             "ShowSaveDialog",            "Show Save Dialog",              5382, 41),
        kind<MoveWindowFunction>(       S::MOVE_WINDOW,        "MoveWindow",                "Move Window",                   5270, 0,  {5271, 5272, 5273}),
        kind<LoadOscillatorPreset>(     S::LOAD_PRESET,        "LoadOscillatorPreset",      "Load Oscillator Preset",        5374, 0,  {5400},                         P::OSCILLATOR),
        kind<LoadJoystickInputPreset>(  S::LOAD_PRESET,        "LoadJoystickInputPreset",   "Load Joystick Input Preset",    5372, 0,  {5400},                         P::JOYSTICK_INPUT),
        kind<LoadMidiInputPreset>(      S::LOAD_PRESET,        "LoadMidiInputPreset",       "Load Midi Input Preset",        5370, 0,  {5400},                         P::MIDI_INPUT),
        kind<LoadComputerInputPreset>(  S::LOAD_PRESET,        "LoadComputerInputPreset",   "Load Computer Input Preset",    5369, 0,  {5400},                         P::COMPUTER_INPUT),
        kind<LoadControlPreset>(        S::LOAD_PRESET,        "LoadControlPreset",         "Load Control Preset",           5371, 0,  {5400},                         P::CONTROL),
        kind<LoadLayerPreset>(          S::LOAD_PRESET,        "LoadLayerPreset",           "Load Layer Preset",             5373, 0,  {5400},                         P::LAYER),
        kind<ChangeProgram>(            S::SELECT,             "ChangeProgram",             "Change Program",                5379, 0,  {5401, 5402, 0}),
        kind<ShowProgramMenu>(          S::ACTION,             "ShowProgramMenu",           "Show Program Menu",             5380, 40),
        kind<ChangeDefaultMidiOutput>(  S::SELECT,             "ChangeDefaultMidiOutput",   "Change Default Midi Output",    5385, 0,  {5403, 5404, 0}),
        kind<ShowDefaultMidiOutputMenu>(S::ACTION,             "ShowDefaultMidiOutputMenu", "Show Default Midi Output Menu", 5386),
        kind<ChangeMidiThru>(           S::ON_OFF_TOGGLE,      "ChangeMidiThru",            "Change Midi Thru",              5337, 0,  onOffToggleHelp(5338)),
        kind<ChangeGlobalKeyboard>(     S::ON_OFF_TOGGLE,      "ChangeGlobalKeyboard",      "Change Global Keyboard",        5341, 0,  onOffToggleHelp(5342)),
        kind<ChangeTempo>(              S::SELECT,             "ChangeTempo",               "Change Tempo",                  5387, 0,  {0, 0, 5405}),
        kind<ResetPel>(                 S::ACTION,             "ResetPel",                  "Reset PEL",                     5381, 51),
        kind<DataSelectOsc>(            S::SELECT,             "DataSelectOsc",             "Data Select Oscillator",        5396, 0,  {5406, 5407, 0}),
        kind<ChangeOscPlaying>(         S::CHANGE_BOOLEAN,     "ChangeOscPlaying",          "Start/Stop Oscillator",         5397, 0,  {5410, 5411, 5412, 5413, 5414}),
        kind<ChangeOscSpeed>(           S::SELECT,             "ChangeOscSpeed",            "Change Oscillator Speed",       5398, 0,  {5415, 5416, 5418}),
        kind<SelectControl>(            S::SELECT_CONTROL,     "SelectControl",             "Select Control",                5375, 0,  {5419, 0}),
        kind<SetWidgetFocus>(           S::SELECT_CONTROL,     "SetWidgetFocus",            "Set Control Focus",             5376, 0,  {5420, 0}),
        kind<ChangeControl>(            S::SELECT_CONTROL,     "ChangeControl",             "Change Control",                5377, 0,  {5421, 5422}),
        kind<SendControlData>(          S::SELECT_CONTROL,     "SendControlData",           "Send Control Data",             5378, 0,  {5423, 0}),
        kind<SelectZone>(               S::SELECT,             "SelectZone",                "Select Zone",                   5383, 0,  {5424, 5424, 0}),
        kind<ChangeZoneTranspose>(      S::SELECT,             "ChangeZoneTranspose",       "Change Zone Transpose",         5384, 0,  {5425, 5425, 5426}),
        kind<DataSelectLayer>(          S::SELECT,             "DataSelectLayer",           "Data Select Layer",             5388, 0,  {5436, 5436, 0}),
        kind<EditSelectLayer>(          S::SELECT,             "EditSelectLayer",           "Edit Select Layer",             5389, 0,  {5437, 5437, 0}),
        kind<ChangeLayerTranspose>(     S::SELECT,             "ChangeLayerTranspose",      "Change Layer Transpose",        5390, 0,  {5428, 5428, 5429}),
        kind<ChangeLayerVelocity>(      S::SELECT,             "ChangeLayerVelocity",       "Change Layer Velocity",         5391, 0,  {5430, 5430, 5431}),
        kind<ChangeLayerMute>(          S::CHANGE_BOOLEAN,     "ChangeLayerMute",           "Change Layer Mute",             5392, 0,  {5432, 5432, 5438, 5439, 5440}),
        kind<ChangeLayerMono>(          S::CHANGE_BOOLEAN,     "ChangeLayerMono",           "Change Layer Mono",             5393, 0,  {5433, 5433, 5441, 5442, 5443}),
        kind<ChangeLayerSolo>(          S::CHANGE_BOOLEAN,     "ChangeLayerSolo",           "Change Layer Solo",             5394, 0,  {5434, 5434, 5444, 5445, 5446}),
        kind<ChangeLayerNoteToggle>(    S::CHANGE_NOTE_TOGGLE, "ChangeLayerNoteToggle",     "Change Layer Note Toggle",      5395, 0,  {5435, 5435, 5447, 5448, 5449}),
        kind<MidiEndOfSysEx>(           S::MIDI,               "MidiEndOfSysEx",            "",                              5361, 0,  {5349}));
    // clang-format on
}

// Being constexpr, the whole table is built by the compiler, so a row whose arguments kind<>()
// cannot accept stops the build. Being inline, it is one object shared by every translation unit
// that includes this header, so row references match everywhere. Each row repeats what the kind's
// class states itself. MidiProgramChange's row carries "ProgramChange", "Midi Program Change" and
// 5354, the same as its typeName(), getTypeInfo() and HELP_ID, so editing either side alone leaves
// the two differing.
inline constexpr auto FUNCTION_CATALOGUE = functionCatalogue();
// Gathers the rows out of the differently typed tuple entries into one sequence with data() and
// size(). findFunctionKind can then walk it by name without knowing any entry's class. Type names
// are taken as written in the rows, so MidiProgramChange is found under "ProgramChange"; no row
// carries "MidiProgramChange".
inline constexpr auto FUNCTION_KINDS = rowsOf(FUNCTION_CATALOGUE);

// The row of a kind class.
template <class Kind> constexpr const KindRow& functionKindRow()
{
    // std::get by type needs exactly one tuple element of type KindEntry<Kind>, so a class with no
    // row, or with two, fails to compile rather than returning a wrong row. For example,
    // functionKindRow<MidiNoteOn>() yields the row built from S::MIDI, "MidiNoteOn", "Midi Note
    // On", 5351, 1 and {5349}. The reference points into FUNCTION_CATALOGUE and stays valid for
    // the whole process.
    return std::get<KindEntry<Kind>>(FUNCTION_CATALOGUE).row;
}

// The row of a type name, compared exactly; null for a name of no kind.
const KindRow* findFunctionKind(const std::string& typeName);

}  // namespace Backend::FunctionManagement
