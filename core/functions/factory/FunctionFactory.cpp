/*
 * Builds functions from the kinds' catalogue. At compile time each catalogue entry becomes a Maker
 * holding its row and three construction routines. A static check ties each row's settings type to
 * its class. Lookups by type name scan the makers for an exact match. A version-2 code is first
 * matched against the rows' own codes; otherwise a switch decodes the codes whose kinds come with
 * settings of their own.
 */
#include "functions/factory/FunctionFactory.h"

#include "base/Cell.h"
#include "base/CppLib.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "functions/midi/MidiFunctions.h"
#include "functions/model/FunctionCatalogue.h"
#include "functions/model/NoFunction.h"
#include "functions/panels/ActionFunctions.h"
#include "functions/panels/MoveWindowFunction.h"
#include "functions/panels/OnOffToggleFunctions.h"
#include "functions/selection/SelectControlFunctions.h"
#include "functions/selection/SelectFunctions.h"
#include "functions/switches/ChangeBooleanFunctions.h"
#include "functions/switches/ChangeLayerNoteToggle.h"
#include "functions/switches/LoadPresetFunctions.h"

#include <array>
#include <tuple>
#include <type_traits>

namespace Backend::FunctionManagement
{
using namespace Functions;

namespace
{
// The fields of a version-2 function code.
struct Version2Data
{
    int data1;
    int data2;
    // createFromVersion2Code narrows zone, output and channel to char, so only values within char
    // range arrive unchanged.
    char zone;
    char output;
    char channel;
};

// NoFunction is caught at compile time, so its maker yields null and that class is never
// constructed from an element.
template <class Kind> std::unique_ptr<Function> fromXml(PelIF* pel, const XmlElement& element)
{
    if constexpr (std::is_same_v<Kind, NoFunction>)
        return nullptr;
    else
        return std::make_unique<Kind>(pel, element);
}

template <class Kind> std::unique_ptr<Function> byName(PelIF* pel)
{
    if constexpr (std::is_same_v<Kind, NoFunction>)
        return nullptr;
    else
        return std::make_unique<Kind>(pel);
}

// The kind's own code: a MIDI kind takes the data as its settings, any other kind its defaults (the panels
// toggle).
template <class Kind> std::unique_ptr<Function> fromVersion2(PelIF* pel, const Version2Data& data)
{
    // A kind deriving from MidiSettingsType takes the five fields in the order data1, data2,
    // channel, output, zone. Every other kind ignores the data and is made with byName's defaults.
    if constexpr (std::is_base_of_v<MidiSettingsType, Kind>)
        return std::make_unique<Kind>(pel, data.data1, data.data2, data.channel, data.output, data.zone);
    else
        return byName<Kind>(pel);
}

// One Maker per catalogue entry, in catalogue order. row points at the entry's row inside
// FUNCTION_CATALOGUE.
struct Maker
{
    const KindRow* row;
    std::unique_ptr<Function> (*fromXml)(PelIF*, const XmlElement&);
    std::unique_ptr<Function> (*byName)(PelIF*);
    std::unique_ptr<Function> (*fromVersion2)(PelIF*, const Version2Data&);
};

// Instantiates the three templates for the entry's kind, so the kind is resolved at compile time
// and lookups see only function pointers.
template <class Kind> constexpr Maker makerOf(const KindEntry<Kind>& entry)
{
    return Maker{&entry.row, &fromXml<Kind>, &byName<Kind>, &fromVersion2<Kind>};
}

// Whether the kind class derives from the settings type its row names.
template <class Kind> constexpr bool hasItsSettingsType(const KindEntry<Kind>& entry)
{
    // An id with no case here falls through to false, which the assertion below turns into a build
    // error.
    switch (entry.row.settingsType)
    {
    case SettingsTypeId::NONE:
        return std::is_base_of_v<NoFunctionSettingsType, Kind>;
    case SettingsTypeId::ACTION:
        return std::is_base_of_v<ActionSettingsType, Kind>;
    case SettingsTypeId::MIDI:
        return std::is_base_of_v<MidiSettingsType, Kind>;
    case SettingsTypeId::ON_OFF_TOGGLE:
        return std::is_base_of_v<OnOffToggleSettingsType, Kind>;
    case SettingsTypeId::MOVE_WINDOW:
        return std::is_base_of_v<MoveWindowSettingsType, Kind>;
    case SettingsTypeId::LOAD_PRESET:
        return std::is_base_of_v<LoadPresetSettingsType, Kind>;
    case SettingsTypeId::SELECT:
        return std::is_base_of_v<SelectSettingsType, Kind>;
    case SettingsTypeId::SELECT_CONTROL:
        return std::is_base_of_v<SelectControlSettingsType, Kind>;
    case SettingsTypeId::CHANGE_BOOLEAN:
        return std::is_base_of_v<ChangeBooleanSettingsType, Kind>;
    case SettingsTypeId::CHANGE_NOTE_TOGGLE:
        return std::is_base_of_v<ChangeNoteToggleSettingsType, Kind>;
    }
    return false;
}

// Folds hasItsSettingsType over every entry, so a single mismatched row stops compilation.
static_assert(std::apply([](const auto&... entries) { return (hasItsSettingsType(entries) && ...); },
                         FUNCTION_CATALOGUE),
              "a row of the function catalogue names another settings type than its class has");

// Built at compile time with one Maker per entry; findMaker and the version-2 search both scan
// this array in catalogue order.
constexpr auto MAKERS = std::apply(
    [](const auto&... entries) { return std::array<Maker, sizeof...(entries)>{makerOf(entries)...}; },
    FUNCTION_CATALOGUE);

// A linear, case-sensitive scan. The first row with that name wins, and null means no row has it.
const Maker* findMaker(const std::string& typeName)
{
    for (const Maker& maker : MAKERS)
        if (typeName == maker.row->typeName)
            return &maker;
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

template <class Kind> std::unique_ptr<Function> select(PelIF* pel, int kind)
{
    return std::make_unique<Kind>(pel, SelectType(kind), RelativeFixedValue(true, 0));
}

// Works on SelectType::SELECTED with amount as its value, so codes 22 to 25 give 1, -1, 12 and
// -12.
template <class Kind> std::unique_ptr<Function> changeSelected(PelIF* pel, int amount)
{
    return std::make_unique<Kind>(pel, SelectType(SelectType::SELECTED), relative(amount));
}

template <class Kind> std::unique_ptr<Function> selectControl(PelIF* pel, int kind)
{
    return std::make_unique<Kind>(pel, SelectControlType(kind), RelativeFixedValue(true, 0));
}

// The codes that stand for a kind with settings of their own.
std::unique_ptr<Function> fromVersion2Variant(PelIF* pel, int code, const Version2Data& data)
{
    // Reached only when no catalogue row carries the code. Any code missing from both, such as 19
    // or 0, gives null.
    switch (code)
    {
    case 15:
        return select<ChangeDefaultMidiOutput>(pel, SelectType::UP);
    case 16:
        return select<ChangeDefaultMidiOutput>(pel, SelectType::DOWN);
    case 17:
        return select<ChangeProgram>(pel, SelectType::UP);
    case 18:
        return select<ChangeProgram>(pel, SelectType::DOWN);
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
    // Example: data1 = 0x23 gives column 3, row 2. Any nonzero channel ignores the cell and uses
    // SELECTED instead.
    case 34: {
        // data1 packs the cell: column in the low nibble, row above it (sign kept).
        const SelectControlType which =
            data.channel != 0
                ? SelectControlType(SelectControlType::SELECTED)
                : SelectControlType(SelectControlType::ONE_CELL, Cell(data.data1 & 0x0F, data.data1 >> 4));
        // Output 0 passes true as the value's first flag; any other output passes false. data2 is
        // the amount.
        return std::make_unique<ChangeControl>(pel, which, RelativeFixedValue(data.output == 0, data.data2));
    }
    case 35:
        return selectControl<SelectControl>(pel, SelectControlType::LEFT);
    case 36:
        return selectControl<SelectControl>(pel, SelectControlType::RIGHT);
    case 37:
        return selectControl<SelectControl>(pel, SelectControlType::UP);
    case 38:
        return selectControl<SelectControl>(pel, SelectControlType::DOWN);
    case 42:
        // Codes 42 to 45 move by data1: 42 and 43 change the second value by -data1 and +data1, 44
        // and 45 the first.
        return std::make_unique<MoveWindowFunction>(pel, relative(0), relative(-data.data1));
    case 43:
        return std::make_unique<MoveWindowFunction>(pel, relative(0), relative(data.data1));
    case 44:
        return std::make_unique<MoveWindowFunction>(pel, relative(-data.data1), relative(0));
    case 45:
        return std::make_unique<MoveWindowFunction>(pel, relative(data.data1), relative(0));
    case 48: {
        // Version-2 files count presets from 1, so data1 = 1 asks for index 0. An index outside 0
        // to 28 gives an empty name and therefore no function.
        const std::string name = FunctionFactory::getVersion2ComputerInputPresetName(data.data1 - 1);
        return name.empty() ? nullptr : std::make_unique<LoadComputerInputPreset>(pel, name);
    }
    case 49:
        // Row data1, column data2.
        return std::make_unique<SetWidgetFocus>(
            pel, SelectControlType(SelectControlType::ONE_CELL, Cell(data.data2, data.data1)),
            RelativeFixedValue(true, 0));
    case 50:
        return selectControl<SendControlData>(pel, SelectControlType::ALL);
    case 52:
        // data1 counts programs from 1; the index counts from 0.
        return std::make_unique<ChangeProgram>(pel, SelectType(SelectType::BY_INDEX, data.data1 - 1),
                                               RelativeFixedValue(true, 0));
    default:
        return nullptr;
    }
}
}  // namespace

std::unique_ptr<Function> FunctionFactory::createFromXml(const XmlElement& element, PelIF* pel)
{
    // The tag name alone picks the kind, so an unknown tag gives null before any attribute is
    // read.
    const Maker* maker = findMaker(element.getTagName());
    return maker == nullptr ? nullptr : maker->fromXml(pel, element);
}

std::unique_ptr<Function> FunctionFactory::createByTypeName(const std::string& typeName, PelIF* pel)
{
    const Maker* maker = findMaker(typeName);
    return maker == nullptr ? nullptr : maker->byName(pel);
}

std::unique_ptr<Function> FunctionFactory::createFromVersion2Code(PelIF* pel, int code, int data1, int data2,
                                                                  int zone, int output, int channel)
{
    const Version2Data data{data1, data2, static_cast<char>(zone), static_cast<char>(output),
                            static_cast<char>(channel)};
    // Code 0 never searches the rows, so a row whose version2Code is 0 cannot be matched. Code 0
    // falls through to the switch and yields null.
    if (code != 0)
        for (const Maker& maker : MAKERS)
            if (maker.row->version2Code == code)
                return maker.fromVersion2(pel, data);
    return fromVersion2Variant(pel, code, data);
}

std::string FunctionFactory::getVersion2ComputerInputPresetName(int index)
{
    // The default is checked before the range test because 28 is also the first index past the
    // numbered presets.
    if (index == VERSION2_DEFAULT_PRESET)
    {
        return "000 - Default";
    }
    if (index < 0 || index >= VERSION2_DEFAULT_PRESET)
    {
        return std::string();
    }
    // Zone 2 comes first: indexes 0 to 13 are zone 2 and 14 to 27 are zone 1. Example: index 10 is
    // number 11, zone 2, position IV (10 % 7 = 3) down an octave. Index 20 is number 21, zone 1,
    // position VII, not lowered.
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

}  // namespace Backend::FunctionManagement
