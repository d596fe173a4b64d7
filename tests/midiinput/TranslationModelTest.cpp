/*
 * Unit tests for the translation model that run without a core. They check how channel text is
 * parsed and written back, how a translation wraps its kind element in a conditioned entry, that a
 * clone keeps its kind and its entry, and the fixed properties of the shared DoNothing
 * translation. Each test builds values directly and compares them or the XML they write.
 */
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/ChannelTranslation.h"
#include "midiinput/model/DoNothing.h"
#include "midiinput/model/MidiEvent.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace TranslationModelTest
{
using Backend::MidiInput::ChannelTranslation;
using namespace Backend::MidiInput::TranslationManagement;
using namespace Backend::MidiInput::TranslationManagement::Translations;

namespace
{
struct ChannelCase
{
    const char* text;
    int channel;
    const char* written;
};

TEST(TranslationModelTest, ChannelTextIsAKeywordOrANumber)
{
    // Only the lowercase keyword "unchanged" maps to -2, and surrounding spaces are trimmed.
    // "Unchanged", empty text and non-numbers all fall back to -1. Numbers, even 20, are kept as
    // given, and the written form here is always that number.
    const ChannelCase cases[] = {
        {"unchanged", -2, "-2"}, {"  unchanged ", -2, "-2"}, {"default", -1, "-1"}, {"", -1, "-1"},
        {"7", 7, "7"},           {"-2", -2, "-2"},           {"20", 20, "20"},      {"Unchanged", -1, "-1"},
        {"x", -1, "-1"},
    };
    for (const ChannelCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        const ChannelTranslation channel{std::string(c.text)};
        EXPECT_EQ(c.channel, channel.getChannel());
        EXPECT_EQ(c.written, channel.toXmlString());
    }
    EXPECT_EQ(ChannelTranslation::DEFAULT, ChannelTranslation().getChannel());
}

// Renders the whole entry at the given indent, which counts leading tabs; the kind element sits
// one tab deeper, as the expected strings below show.
std::string entryOf(const Translation& translation, int indent)
{
    std::ostringstream out;
    translation.writeEntryXml(out, indent);
    return out.str();
}

TEST(TranslationModelTest, EntryHoldsTheConditionAroundTheKindElement)
{
    // A default condition is written as "Off".
    DoNothing nothing;
    EXPECT_EQ("\t\t<Translation condition=\"Off\">\n\t\t\t<DoNothing/>\n\t\t</Translation>\n",
              entryOf(nothing, 2));

    MidiNoteOn noteOn;
    // A condition of D1 greater than 63 is written as "D1 gt 63". A MidiNoteOn built without
    // arguments writes its values as D1 and D2.
    noteOn.condition = Backend::MidiInput::TranslationManagement::MidiTranslationCondition(
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D1,
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition::GT, 63);
    EXPECT_EQ("<Translation condition=\"D1 gt 63\">\n\t<MidiNoteOn d1=\"D1\" d2=\"D2\"/>\n</Translation>\n",
              entryOf(noteOn, 0));
}

TEST(TranslationModelTest, ClonesAreTheSameKindWithTheSameEntry)
{
    DoNothing nothing;
    nothing.condition =
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string("D2 ne 0"));
    MidiNoteOn noteOn(3, 1, ChannelTranslation(-2),
                      Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string("D1 +12")),
                      Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string("90")));
    noteOn.condition =
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string("D1 lt 64"));
    for (const Translation* original :
         {static_cast<const Translation*>(&nothing), static_cast<const Translation*>(&noteOn)})
    {
        SCOPED_TRACE(original->getTypeName());
        // clone hands back a new object that the caller owns, so unique_ptr frees it. typeid on
        // the dereferenced pointers compares their dynamic types.
        const std::unique_ptr<Translation> copy(original->clone());
        EXPECT_TRUE(typeid(*original) == typeid(*copy));
        EXPECT_EQ(entryOf(*original, 1), entryOf(*copy, 1));
    }
}

TEST(TranslationModelTest, DoNothingIsNeverDefaultAndPlaysNothing)
{
    const DoNothing& shared = DoNothing::doNothingTranslation();
    // doNothingTranslation hands out one shared instance, so every call returns the same address.
    EXPECT_EQ(&shared, &DoNothing::doNothingTranslation());
    EXPECT_EQ("DoNothing", shared.getTypeName());
    EXPECT_EQ("Do Nothing", DoNothing::getTypeInfo().displayName);
    EXPECT_EQ(5450, shared.getHelpId());
    EXPECT_FALSE(shared.isDefault());
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(), shared.condition);
    EXPECT_EQ(Backend::Zones::Zone(), shared.getTargetZone(Backend::MidiInput::MidiEvent()));
}
}  // namespace
}  // namespace TranslationModelTest
