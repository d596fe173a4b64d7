/*
 * Builds the whole translation kind catalogue as one constexpr tuple with one kind entry per
 * translation class. Each entry holds a settings type, an XML type name that spells the class
 * name, a display name and a help string id, and where given further numbers, dialog help ids and
 * a preset screen. TRANSLATION_KINDS turns the tuple into rows that findTranslationKind searches
 * by type name at run time. translationKindRow reaches a row from its class at compile time. The
 * MIDI, on/off/toggle, select, select-control and move-window rows list exactly the classes named
 * by those settings types' visitors, so keep both in step when adding a kind.
 */
#pragma once

#include "functions/model/KindCatalogue.h"
#include "midiinput/model/TranslationVisitor.h"

#include <string>
#include <tuple>

namespace Backend::MidiInput::TranslationManagement
{
using FunctionManagement::DialogHelp;
using FunctionManagement::KindEntry;
using FunctionManagement::KindRow;
using FunctionManagement::PresetScreen;
using FunctionManagement::SettingsTypeId;

// Every translation kind once, in the order of the editor's list of kinds. The factory, the list, the kinds'
// names and help, and the settings window's choice of dialog are made from it. Dialog help by settings type:
// on/off/toggle: ON, OFF, TOGGLE; select: type list, type number, value list, value number; change boolean
// and note toggle: type list, number and the three buttons; select control: type (with row and column),
// value list, value number; load preset: the preset list; move window: X list, X number, Y list, Y number,
// CURRENT. The MIDI dialog's texts are the same for all its kinds.
constexpr auto translationCatalogue()
{
    using namespace Translations;
    using FunctionManagement::kind;
    using FunctionManagement::onOffToggleHelp;
    using S = SettingsTypeId;
    using P = PresetScreen;
    // clang-format off
    return std::make_tuple(
        // class                      settings               type name                  display name                     help  v2  dialog help                     presets
        kind<Unchanged>(              S::MIDI,               "Unchanged",               "Unchanged",                     5451, -1),
        kind<DoNothing>(              S::NONE,               "DoNothing",               "Do Nothing",                    5450),
        kind<MidiNoteOn>(             S::MIDI,               "MidiNoteOn",              "Midi Note On",                  5452, 1),
        kind<MidiNoteOff>(            S::MIDI,               "MidiNoteOff",             "Midi Note Off",                 5453, 2),
        kind<MidiKeyPressure>(        S::MIDI,               "MidiKeyPressure",         "Midi Key Pressure",             5469),
        kind<MidiControllerChange>(   S::MIDI,               "MidiControllerChange",    "Midi Controller Change",        5454),
        kind<MidiProgramChange>(      S::MIDI,               "MidiProgramChange",       "Midi Program Change",           5455),
        kind<MidiChannelPressure>(    S::MIDI,               "MidiChannelPressure",     "Midi Channel Pressure",         5457),
        kind<MidiPitchBend>(          S::MIDI,               "MidiPitchBend",           "Midi Pitch Bend",               5458),
        kind<MidiSongPosition>(       S::MIDI,               "MidiSongPosition",        "Midi Song Position",            5459),
        kind<MidiSongSelect>(         S::MIDI,               "MidiSongSelect",          "Midi Song Select",              5456),
        kind<MidiBusSelect>(          S::MIDI,               "MidiBusSelect",           "Midi Bus Select",               5460),
        kind<MidiTuneRequest>(        S::MIDI,               "MidiTuneRequest",         "Midi Tune Request",             5461),
        kind<MidiTimingTick>(         S::MIDI,               "MidiTimingTick",          "Midi Timing Tick",              5463),
        kind<MidiStartSong>(          S::MIDI,               "MidiStartSong",           "Midi Start Song",               5464),
        kind<MidiContinueSong>(       S::MIDI,               "MidiContinueSong",        "Midi Continue Song",            5465),
        kind<MidiStopSong>(           S::MIDI,               "MidiStopSong",            "Midi Stop Song",                5466),
        kind<MidiActiveSensing>(      S::MIDI,               "MidiActiveSensing",       "Midi Active Sensing",           5467),
        kind<MidiSystemReset>(        S::MIDI,               "MidiSystemReset",         "Midi System Reset",             5468),
        kind<ShowSystem>(             S::ON_OFF_TOGGLE,      "ShowSystem",              "Show Main Screen",              5297, 0,  onOffToggleHelp(5298)),
        kind<ShowHelp>(               S::ON_OFF_TOGGLE,      "ShowHelp",                "Show Help",                     5301, 0,  onOffToggleHelp(5302)),
        kind<ShowDisplay>(            S::ON_OFF_TOGGLE,      "ShowDisplay",             "Show Display",                  5309, 0,  onOffToggleHelp(5310)),
        kind<ShowOscillator>(         S::ON_OFF_TOGGLE,      "ShowOscillator",          "Show Oscillator",               5313, 0,  onOffToggleHelp(5314)),
        kind<ShowJoystickInput>(      S::ON_OFF_TOGGLE,      "ShowJoystickInput",       "Show Joystick Input",           5317, 0,  onOffToggleHelp(5318)),
        kind<ShowMidiInput>(          S::ON_OFF_TOGGLE,      "ShowMidiInput",           "Show Midi Input",               5278, 0,  onOffToggleHelp(5279)),
        kind<ShowComputerInput>(      S::ON_OFF_TOGGLE,      "ShowComputerInput",       "Show Computer Input",           5274, 0,  onOffToggleHelp(5275)),
        kind<ShowControl>(            S::ON_OFF_TOGGLE,      "ShowControl",             "Show Controls",                 5305, 0,  onOffToggleHelp(5306)),
        kind<ShowOutput>(             S::ON_OFF_TOGGLE,      "ShowOutput",              "Show Output",                   5321, 0,  onOffToggleHelp(5322)),
        kind<ShowCc>(                 S::ON_OFF_TOGGLE,      "ShowCc",                  "Show CC",                       5333, 0,  onOffToggleHelp(5334)),
        kind<ShowZone>(               S::ON_OFF_TOGGLE,      "ShowZone",                "Show Zone",                     5329, 0,  onOffToggleHelp(5330)),
        kind<ShowLayer>(              S::ON_OFF_TOGGLE,      "ShowLayer",               "Show Layer",                    5325, 0,  onOffToggleHelp(5326)),
        kind<ShowSaveDialog>(         S::ACTION,             "ShowSaveDialog",          "Show Save Dialog",              5382),
        kind<MoveWindowTranslation>(  S::MOVE_WINDOW,        "MoveWindowTranslation",   "Move Window",                   5270, 0,  {5475, 5477, 5476, 5478, 5273}),
        kind<LoadOscillatorPreset>(   S::LOAD_PRESET,        "LoadOscillatorPreset",    "Load Oscillator Preset",        5374, 0,  {5400},                         P::OSCILLATOR),
        kind<LoadJoystickInputPreset>(S::LOAD_PRESET,        "LoadJoystickInputPreset", "Load Joystick Input Preset",    5372, 0,  {5400},                         P::JOYSTICK_INPUT),
        kind<LoadMidiInputPreset>(    S::LOAD_PRESET,        "LoadMidiInputPreset",     "Load Midi Input Preset",        5370, 0,  {5400},                         P::MIDI_INPUT),
        kind<LoadComputerInputPreset>(S::LOAD_PRESET,        "LoadComputerInputPreset", "Load Computer Input Preset",    5369, 0,  {5400},                         P::COMPUTER_INPUT),
        kind<LoadControlPreset>(      S::LOAD_PRESET,        "LoadControlPreset",       "Load Control Preset",           5371, 0,  {5400},                         P::CONTROL),
        kind<LoadLayerPreset>(        S::LOAD_PRESET,        "LoadLayerPreset",         "Load Layer Preset",             5373, 0,  {5400},                         P::LAYER),
        kind<ChangeProgram>(          S::SELECT,             "ChangeProgram",           "Change Program",                5379, 0,  {5479, 5480}),
        kind<ShowProgramMenu>(        S::ACTION,             "ShowProgramMenu",         "Show Program Menu",             5380),
        kind<ChangeDefaultMidiOutput>(S::SELECT,             "ChangeDefaultMidiOutput", "Change Default Midi Output",    5385, 0,  {5481, 5482}),
        kind<ShowDefaultMidiOutMenu>( S::ACTION,             "ShowDefaultMidiOutMenu",  "Show Default Midi Output Menu", 5386),
        kind<ChangeMidiThru>(         S::ON_OFF_TOGGLE,      "ChangeMidiThru",          "Change Midi Thru",              5337, 0,  onOffToggleHelp(5338)),
        kind<ChangeGlobalKeyboard>(   S::ON_OFF_TOGGLE,      "ChangeGlobalKeyboard",    "Change Global Keyboard",        5341, 0,  onOffToggleHelp(5342)),
        kind<ChangeTempo>(            S::SELECT,             "ChangeTempo",             "Change Tempo",                  5387, 0,  {0, 0, 5483, 5484}),
        kind<ResetPel>(               S::ACTION,             "ResetPel",                "Reset PEL",                     5381),
        kind<DataSelectOscillator>(   S::SELECT,             "DataSelectOscillator",    "Data Select Oscillator",        5396, 0,  {5485, 5486}),
        kind<ChangeOscPlaying>(       S::CHANGE_BOOLEAN,     "ChangeOscPlaying",        "Start Stop Oscillator",         5397, 0,  {5410, 5411, 5412, 5413, 5414}),
        kind<ChangeOscSpeed>(         S::SELECT,             "ChangeOscSpeed",          "Change Oscillator Speed",       5398, 0,  {5415, 5416, 5487, 5488}),
        kind<SelectControl>(          S::SELECT_CONTROL,     "SelectControl",           "Select Control",                5375, 0,  {5419}),
        kind<SetWidgetFocus>(         S::SELECT_CONTROL,     "SetWidgetFocus",          "Set Control Focus",             5376, 0,  {5420}),
        kind<ChangeControl>(          S::SELECT_CONTROL,     "ChangeControl",           "Change Control",                5377, 0,  {5421, 5489, 5490}),
        kind<SendControlData>(        S::SELECT_CONTROL,     "SendControlData",         "Send Control Data",             5378, 0,  {5423}),
        kind<SelectZone>(             S::SELECT,             "SelectZone",              "Select Zone",                   5383, 0,  {5424, 5424}),
        kind<ChangeZoneTranspose>(    S::SELECT,             "ChangeZoneTranspose",     "Change Zone Transpose",         5384, 0,  {5425, 5425, 5491, 5492}),
        kind<DataSelectLayer>(        S::SELECT,             "DataSelectLayer",         "Data Select Layer",             5388, 0,  {5436, 5436}),
        kind<EditSelectLayer>(        S::SELECT,             "EditSelectLayer",         "Edit Select Layer",             5389, 0,  {5437, 5437}),
        kind<ChangeLayerTranspose>(   S::SELECT,             "ChangeLayerTranspose",    "Change Layer Transpose",        5390, 0,  {5428, 5428, 5493, 5494}),
        kind<ChangeLayerVelocity>(    S::SELECT,             "ChangeLayerVelocity",     "Change Layer Velocity",         5391, 0,  {5430, 5430, 5495, 5496}),
        kind<ChangeLayerMute>(        S::CHANGE_BOOLEAN,     "ChangeLayerMute",         "Change Layer Mute",             5392, 0,  {5432, 5432, 5438, 5439, 5440}),
        kind<ChangeLayerMono>(        S::CHANGE_BOOLEAN,     "ChangeLayerMono",         "Change Layer Mono",             5393, 0,  {5433, 5433, 5441, 5442, 5443}),
        kind<ChangeLayerSolo>(        S::CHANGE_BOOLEAN,     "ChangeLayerSolo",         "Change Layer Solo",             5394, 0,  {5434, 5434, 5444, 5445, 5446}),
        kind<ChangeLayerNoteToggle>(  S::CHANGE_NOTE_TOGGLE, "ChangeLayerNoteToggle",   "Change Layer Note Toggle",      5395, 0,  {5435, 5435, 5447, 5448, 5449}));
    // clang-format on
}

// An inline constexpr variable: it is built during compilation and shared as one object by every
// file that includes this header. Its initializer must be a constant expression, so every kind
// call and help helper in the table has to stay constexpr, or the build fails here. As a tuple,
// each entry keeps its own KindEntry type for the class it describes, which translationKindRow
// relies on to pick it out.
inline constexpr auto TRANSLATION_CATALOGUE = translationCatalogue();
// Flattens the per-class entries into rows of the single type KindRow so they can be searched
// together; findTranslationKind passes this container's data() and size() to the shared search.
// Each class appears once and each type name equals its class name, so no two rows share a type
// name. An exact lookup therefore has at most one answer; for example, "ShowCc" yields the ShowCc
// row.
inline constexpr auto TRANSLATION_KINDS = FunctionManagement::rowsOf(TRANSLATION_CATALOGUE);

// The row of a kind class.
template <class Kind> constexpr const KindRow& translationKindRow()
{
    // Getting the entry by type needs KindEntry for Kind to occur exactly once in the tuple, so a
    // class with no row or with two rows fails to compile wherever this is used. The returned
    // reference points into the static catalogue and stays valid for the whole program.
    return std::get<KindEntry<Kind>>(TRANSLATION_CATALOGUE).row;
}

// The row of a type name, compared exactly; null for a name of no kind.
const KindRow* findTranslationKind(const std::string& typeName);

}  // namespace Backend::MidiInput::TranslationManagement
