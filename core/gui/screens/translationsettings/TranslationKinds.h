#pragma once

#include <array>
#include <string>
#include <vector>

namespace Gui
{
namespace MidiInput
{
namespace TranslationSettingsWindow
{
// The dialog of the translation settings window that edits a kind.
enum class SettingsDialogKind
{
    DO_NOTHING,
    ACTION,
    MIDI,
    ON_OFF_TOGGLE,
    SELECT,
    LOAD_PRESET,
    CHANGE_BOOLEAN,
    CHANGE_NOTE_TOGGLE,
    SELECT_CONTROL,
    MOVE_WINDOW,
};

// One translation kind as the editor sees it: its dialog and the help texts of that dialog's controls, in the
// dialog's own order (0: the control keeps its text):
// on/off/toggle: ON, OFF, TOGGLE; select: Type list, Type number, Value list, Value number; change boolean
// and change note toggle: Type list, number, the three buttons; select control: Type, Row and Column lists,
// Value list, Value number; load preset: the Preset list; move window: X list, X number, Y list, Y number,
// CURRENT. The MIDI dialog's texts are the same for all its kinds.
struct TranslationKindInfo
{
    const char* typeName;
    SettingsDialogKind dialog;
    std::array<int, 5> helpIds;
};

// All 64 kinds, in the order of the editor's list.
const std::vector<TranslationKindInfo>& translationKinds();
// The kind of that type name; null for a name of no kind.
const TranslationKindInfo* findTranslationKind(const std::string& typeName);
// The dialog template of a dialog kind; 0 for the two without a window.
int dialogTemplateOf(SettingsDialogKind dialog);
}  // namespace TranslationSettingsWindow
}  // namespace MidiInput
}  // namespace Gui
