/*
 * Builds translations from the compile-time TRANSLATION_CATALOGUE. For each entry there is a Maker
 * holding the entry's row and three functions instantiated for the kind class. createFromXml and
 * createByTypeName find a kind by its type name; createNoteTranslation finds it by version-2 code.
 * A static_assert checks at compile time that every kind class derives from the settings type its
 * row names.
 */
#include "midiinput/factory/TranslationFactory.h"

#include "base/XmlElement.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/DoNothing.h"
#include "midiinput/model/TranslationCatalogue.h"
#include "midiinput/panels/ActionTranslations.h"
#include "midiinput/panels/MoveWindowTranslation.h"
#include "midiinput/panels/OnOffToggleTranslations.h"
#include "midiinput/selection/SelectControlTranslations.h"
#include "midiinput/selection/SelectTranslations.h"
#include "midiinput/switches/ChangeBooleanTranslations.h"
#include "midiinput/switches/ChangeLayerNoteToggle.h"
#include "midiinput/switches/LoadPresetTranslations.h"

#include <array>
#include <tuple>
#include <type_traits>

namespace Backend::MidiInput::TranslationManagement
{
using namespace Translations;

namespace
{
// The fields of a version-2 note translation.
struct Version2Data
{
    int d1Amount;
    int d2Amount;
    int d1Fixed;
    int d2Fixed;
    char zone;
    char output;
    int channel;
};

template <class Kind> std::unique_ptr<Translation> fromXml(PelIF* core, const XmlElement& element)
{
    // Every kind except DoNothing is built from the core and its element.
    return std::make_unique<Kind>(core, element);
}

// DoNothing is built with neither core nor element.
template <> std::unique_ptr<Translation> fromXml<DoNothing>(PelIF*, const XmlElement&)
{
    return std::make_unique<DoNothing>();
}

template <class Kind> std::unique_ptr<Translation> byName()
{
    return std::make_unique<Kind>();
}

MidiTranslationValue dataValue(int mode, int amount, int fixed)
{
    // Examples: a set flag with amount 64 gives SPECIFIC with the non-relative value 64; no flag
    // with amount 5 gives mode + 2 with a relative 5; no flag with amount 0 keeps mode and a
    // default value.
    if (fixed != 0)
        return MidiTranslationValue(MidiTranslationValue::SPECIFIC, RelativeFixedValue(false, amount));
    if (amount != 0)
        return MidiTranslationValue(mode + 2, RelativeFixedValue(true, amount));
    return MidiTranslationValue(mode, RelativeFixedValue());
}

// Only MIDI kinds have a version-2 code.
template <class Kind> std::unique_ptr<Translation> fromVersion2(const Version2Data& data)
{
    // if constexpr instantiates the MIDI constructor only for MIDI kinds, so every other kind
    // compiles and yields null.
    if constexpr (std::is_base_of_v<MidiSettingsType, Kind>)
        return std::make_unique<Kind>(static_cast<unsigned char>(data.zone),
                                      static_cast<unsigned char>(data.output),
                                      ChannelTranslation(data.channel),
                                      dataValue(MidiTranslationValue::USE_D1, data.d1Amount, data.d1Fixed),
                                      dataValue(MidiTranslationValue::USE_D2, data.d2Amount, data.d2Fixed));
    else
        return nullptr;
}

struct Maker
{
    const KindRow* row;
    std::unique_ptr<Translation> (*fromXml)(PelIF*, const XmlElement&);
    std::unique_ptr<Translation> (*byName)();
    std::unique_ptr<Translation> (*fromVersion2)(const Version2Data&);
};

template <class Kind> constexpr Maker makerOf(const KindEntry<Kind>& entry)
{
    // row points into the catalogue entry, which is why the catalogue and MAKERS are constant for
    // the whole program.
    return Maker{&entry.row, &fromXml<Kind>, &byName<Kind>, &fromVersion2<Kind>};
}

// Whether the kind class derives from the settings type its row names.
template <class Kind> constexpr bool hasItsSettingsType(const KindEntry<Kind>& entry)
{
    switch (entry.row.settingsType)
    {
    case SettingsTypeId::NONE:
        return std::is_base_of_v<DoNothingSettingsType, Kind>;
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

// The fold covers every catalogue entry, so a single mismatched row stops the build.
static_assert(std::apply([](const auto&... entries) { return (hasItsSettingsType(entries) && ...); },
                         TRANSLATION_CATALOGUE),
              "a row of the translation catalogue names another settings type than its class has");

// One Maker per catalogue entry, in catalogue order, built at compile time.
constexpr auto MAKERS = std::apply(
    [](const auto&... entries) { return std::array<Maker, sizeof...(entries)>{makerOf(entries)...}; },
    TRANSLATION_CATALOGUE);

const Maker* findMaker(const std::string& typeName)
{
    // A linear search in which the first row with the name wins.
    for (const Maker& maker : MAKERS)
        if (typeName == maker.row->typeName)
            return &maker;
    return nullptr;
}
}  // namespace

std::unique_ptr<Translation> TranslationFactory::createFromXml(PelIF* core, const XmlElement& entry)
{
    // The kind is the first child node past indentation; a comment or other text there gives no kind.
    XmlElement child = entry.begin();
    while (child != entry.end() && child.isBlankText())
        child.next();
    // An entry with no child past blank text has no kind.
    if (!(child != entry.end()))
        return nullptr;
    const Maker* maker = findMaker(child.getTagName());
    if (maker == nullptr)
        return nullptr;
    std::unique_ptr<Translation> translation = maker->fromXml(core, child);
    // The condition comes from the entry's attribute, not from the kind's element.
    translation->condition = MidiTranslationCondition(entry.getAttribute("condition"));
    return translation;
}

std::unique_ptr<Translation> TranslationFactory::createByTypeName(const std::string& typeName)
{
    const Maker* maker = findMaker(typeName);
    return maker == nullptr ? nullptr : maker->byName();
}

std::unique_ptr<Translation> TranslationFactory::createNoteTranslation(int kind, int d1Amount, int d2Amount,
                                                                       int d1Fixed, int d2Fixed, char zone,
                                                                       char output, int channel)
{
    const Version2Data data{d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel};
    // Kind 0 returns null before the search, so a row whose code is 0 is never matched.
    if (kind != 0)
        for (const Maker& maker : MAKERS)
            if (maker.row->version2Code == kind)
                return maker.fromVersion2(data);
    return nullptr;
}

}  // namespace Backend::MidiInput::TranslationManagement
