/*
 * Holds the static catalogue that maps each translation type name to the dialog kind that edits
 * it, together with the five help string ids of that dialog's controls. translationKinds builds
 * the vector once, on its first call, as a function-local static, so the references it returns and
 * the pointers from findTranslationKind stay valid for the rest of the program.
 * findTranslationKind searches that vector by name, and dialogTemplateOf maps a dialog kind to its
 * resource template id.
 */
#include "gui/screens/translationsettings/TranslationKinds.h"

#include "resources/FunctionSettingsResources.h"
#include "resources/MidiInputResources.h"

namespace Gui
{
namespace MidiInput
{
namespace TranslationSettingsWindow
{
namespace
{
using K = SettingsDialogKind;
// All zeros, so every control of the dialog keeps its own text.
const std::array<int, 5> NONE = {0, 0, 0, 0, 0};
// In the move-window order: X list, X number, Y list, Y number, CURRENT.
const std::array<int, 5> MOVE_WINDOW_HELP = {IDS_MI_X_MODE_HELP, IDS_MI_X_HELP, IDS_MI_Y_MODE_HELP,
                                             IDS_MI_Y_HELP, 5273};
// Only the Preset list gets a help text.
const std::array<int, 5> LOAD_PRESET_HELP = {5400, 0, 0, 0, 0};

// Three consecutive ids for ON, OFF and TOGGLE. For example, onOffToggle(100) gives {100, 101,
// 102, 0, 0}.
std::array<int, 5> onOffToggle(int on)
{
    return {on, on + 1, on + 2, 0, 0};
}
}  // namespace

const std::vector<TranslationKindInfo>& translationKinds()
{
    // The order of the entries is the order of the editor's list. The vector is built once, and
    // later calls return the same object.
    static const std::vector<TranslationKindInfo> kinds = {
        {"Unchanged", K::MIDI, NONE},
        {"DoNothing", K::DO_NOTHING, NONE},
        {"MidiNoteOn", K::MIDI, NONE},
        {"MidiNoteOff", K::MIDI, NONE},
        {"MidiKeyPressure", K::MIDI, NONE},
        {"MidiControllerChange", K::MIDI, NONE},
        {"MidiProgramChange", K::MIDI, NONE},
        {"MidiChannelPressure", K::MIDI, NONE},
        {"MidiPitchBend", K::MIDI, NONE},
        {"MidiSongPosition", K::MIDI, NONE},
        {"MidiSongSelect", K::MIDI, NONE},
        {"MidiBusSelect", K::MIDI, NONE},
        {"MidiTuneRequest", K::MIDI, NONE},
        {"MidiTimingTick", K::MIDI, NONE},
        {"MidiStartSong", K::MIDI, NONE},
        {"MidiContinueSong", K::MIDI, NONE},
        {"MidiStopSong", K::MIDI, NONE},
        {"MidiActiveSensing", K::MIDI, NONE},
        {"MidiSystemReset", K::MIDI, NONE},
        {"ShowSystem", K::ON_OFF_TOGGLE, onOffToggle(5298)},
        {"ShowHelp", K::ON_OFF_TOGGLE, onOffToggle(5302)},
        {"ShowDisplay", K::ON_OFF_TOGGLE, onOffToggle(5310)},
        {"ShowOscillator", K::ON_OFF_TOGGLE, onOffToggle(5314)},
        {"ShowJoystickInput", K::ON_OFF_TOGGLE, onOffToggle(5318)},
        {"ShowMidiInput", K::ON_OFF_TOGGLE, onOffToggle(5279)},
        {"ShowComputerInput", K::ON_OFF_TOGGLE, onOffToggle(5275)},
        {"ShowControl", K::ON_OFF_TOGGLE, onOffToggle(5306)},
        {"ShowOutput", K::ON_OFF_TOGGLE, onOffToggle(5322)},
        {"ShowCc", K::ON_OFF_TOGGLE, onOffToggle(5334)},
        {"ShowZone", K::ON_OFF_TOGGLE, onOffToggle(5330)},
        {"ShowLayer", K::ON_OFF_TOGGLE, onOffToggle(5326)},
        {"ShowSaveDialog", K::ACTION, NONE},
        {"MoveWindowTranslation", K::MOVE_WINDOW, MOVE_WINDOW_HELP},
        {"LoadOscillatorPreset", K::LOAD_PRESET, LOAD_PRESET_HELP},
        {"LoadJoystickInputPreset", K::LOAD_PRESET, LOAD_PRESET_HELP},
        {"LoadMidiInputPreset", K::LOAD_PRESET, LOAD_PRESET_HELP},
        {"LoadComputerInputPreset", K::LOAD_PRESET, LOAD_PRESET_HELP},
        {"LoadControlPreset", K::LOAD_PRESET, LOAD_PRESET_HELP},
        {"LoadLayerPreset", K::LOAD_PRESET, LOAD_PRESET_HELP},
        {"ChangeProgram", K::SELECT, {5479, 5480, 0, 0, 0}},
        {"ShowProgramMenu", K::ACTION, NONE},
        {"ChangeDefaultMidiOutput", K::SELECT, {5481, 5482, 0, 0, 0}},
        {"ShowDefaultMidiOutMenu", K::ACTION, NONE},
        {"ChangeMidiThru", K::ON_OFF_TOGGLE, onOffToggle(5338)},
        {"ChangeGlobalKeyboard", K::ON_OFF_TOGGLE, onOffToggle(5342)},
        {"ChangeTempo", K::SELECT, {0, 0, 5483, 5484, 0}},
        {"ResetPel", K::ACTION, NONE},
        {"DataSelectOscillator", K::SELECT, {5485, 5486, 0, 0, 0}},
        {"ChangeOscPlaying", K::CHANGE_BOOLEAN, {5410, 5411, 5412, 5413, 5414}},
        {"ChangeOscSpeed", K::SELECT, {5415, 5416, 5487, 5488, 0}},
        {"SelectControl", K::SELECT_CONTROL, {5419, 0, 0, 0, 0}},
        {"SetWidgetFocus", K::SELECT_CONTROL, {5420, 0, 0, 0, 0}},
        {"ChangeControl", K::SELECT_CONTROL, {5421, 5489, 5490, 0, 0}},
        {"SendControlData", K::SELECT_CONTROL, {5423, 0, 0, 0, 0}},
        {"SelectZone", K::SELECT, {5424, 5424, 0, 0, 0}},
        {"ChangeZoneTranspose", K::SELECT, {5425, 5425, 5491, 5492, 0}},
        {"DataSelectLayer", K::SELECT, {5436, 5436, 0, 0, 0}},
        {"EditSelectLayer", K::SELECT, {5437, 5437, 0, 0, 0}},
        {"ChangeLayerTranspose", K::SELECT, {5428, 5428, 5493, 5494, 0}},
        {"ChangeLayerVelocity", K::SELECT, {5430, 5430, 5495, 5496, 0}},
        {"ChangeLayerMute", K::CHANGE_BOOLEAN, {5432, 5432, 5438, 5439, 5440}},
        {"ChangeLayerMono", K::CHANGE_BOOLEAN, {5433, 5433, 5441, 5442, 5443}},
        {"ChangeLayerSolo", K::CHANGE_BOOLEAN, {5434, 5434, 5444, 5445, 5446}},
        {"ChangeLayerNoteToggle", K::CHANGE_NOTE_TOGGLE, {5435, 5435, 5447, 5448, 5449}},
    };
    return kinds;
}

const TranslationKindInfo* findTranslationKind(const std::string& typeName)
{
    // A linear search with an exact, case-sensitive comparison. The first entry with the name
    // wins, and the result points into the static vector.
    for (const TranslationKindInfo& kind : translationKinds())
        if (typeName == kind.typeName)
            return &kind;
    return nullptr;
}

int dialogTemplateOf(SettingsDialogKind dialog)
{
    // Every enumerator is listed and there is no default. DO_NOTHING and ACTION have no template,
    // so they fall through to 0.
    switch (dialog)
    {
    case K::MIDI:
        return IDD_MIDI_TRANSLATION;
    case K::ON_OFF_TOGGLE:
        return IDD_ON_OFF_TOGGLE_SETTINGS;
    case K::SELECT:
        return IDD_SELECT_TRANSLATION;
    case K::LOAD_PRESET:
        return IDD_LOAD_PRESET_SETTINGS;
    case K::CHANGE_BOOLEAN:
        return IDD_CHANGE_BOOLEAN_SETTINGS;
    case K::CHANGE_NOTE_TOGGLE:
        return IDD_CHANGE_NOTE_TOGGLE_SETTINGS;
    case K::SELECT_CONTROL:
        return IDD_SELECT_CONTROL_TRANSLATION;
    case K::MOVE_WINDOW:
        return IDD_MOVE_WINDOW_TRANSLATION;
    case K::DO_NOTHING:
    case K::ACTION:
        break;
    }
    // Also reached by any value outside the enumerators.
    return 0;
}
}  // namespace TranslationSettingsWindow
}  // namespace MidiInput
}  // namespace Gui
