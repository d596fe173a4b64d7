#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <tuple>

namespace Backend::FunctionManagement
{
// The settings types of a kind family (the function and the translation family have the same ones, but for
// the kind without function); each has one settings dialog.
enum class SettingsTypeId
{
    // NoFunction and DoNothing: no settings.
    NONE,
    ACTION,
    MIDI,
    ON_OFF_TOGGLE,
    MOVE_WINDOW,
    LOAD_PRESET,
    SELECT,
    SELECT_CONTROL,
    CHANGE_BOOLEAN,
    CHANGE_NOTE_TOGGLE,
};

// The screen whose presets a load-preset kind loads.
enum class PresetScreen
{
    NONE,
    OSCILLATOR,
    JOYSTICK_INPUT,
    MIDI_INPUT,
    COMPUTER_INPUT,
    CONTROL,
    LAYER,
};

// The help texts (string-table ids) of the settings dialog's controls for one kind, in the order that the
// dialog of its settings type gives; 0 keeps the control's text.
using DialogHelp = std::array<int, 5>;

// One kind of a family: everything but its behaviour.
struct KindRow
{
    SettingsTypeId settingsType;
    // The XML element name, which files keep.
    const char* typeName;
    // In the function menu or the list of translation kinds; empty for a kind that is not offered.
    const char* displayName;
    int helpId;
    // The version-2 code that stands for this kind with the version-2 data as its settings; 0 for none.
    int version2Code;
    DialogHelp dialogHelp;
    PresetScreen presets;
};

// A row bound to its kind class; the class may be incomplete where the catalogue is read.
template <class Kind> struct KindEntry
{
    KindRow row;
};

template <class Kind>
constexpr KindEntry<Kind> kind(SettingsTypeId settingsType, const char* typeName, const char* displayName,
                               int helpId, int version2Code = 0, const DialogHelp& dialogHelp = {},
                               PresetScreen presets = PresetScreen::NONE)
{
    return KindEntry<Kind>{
        KindRow{settingsType, typeName, displayName, helpId, version2Code, dialogHelp, presets}};
}

// The help of the three on/off/toggle controls, whose texts follow one another.
constexpr DialogHelp onOffToggleHelp(int on)
{
    return {on, on + 1, on + 2, 0, 0};
}

// A catalogue's rows in its order.
template <class... Entries>
constexpr std::array<KindRow, sizeof...(Entries)> rowsOf(const std::tuple<Entries...>& catalogue)
{
    return std::apply(
        [](const Entries&... entries) { return std::array<KindRow, sizeof...(Entries)>{entries.row...}; },
        catalogue);
}

// The row of that type name among the rows given; null for none.
const KindRow* findKindRow(const KindRow* rows, size_t count, const std::string& typeName);

}  // namespace Backend::FunctionManagement
