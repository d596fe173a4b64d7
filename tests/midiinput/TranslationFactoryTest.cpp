/*
 * Checks the three ways TranslationFactory makes translations. createFromXml reads a Translation
 * entry element, createByTypeName makes a kind with default settings, and createNoteTranslation
 * builds one from numeric note fields. entryOf and fromEntry turn a translation into entry text
 * and back. Each case that reads is also checked to write back the same text.
 */
#include "midiinput/factory/TranslationFactory.h"

#include "MidiTranslationKinds.h"
#include "base/ComUtil.h"
#include "fakes/FakePel.h"
#include "functions/FunctionTestSupport.h"
#include "midiinput/model/DoNothing.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace TranslationFactoryTest
{
using namespace Backend::MidiInput::TranslationManagement;
using namespace Backend::MidiInput::TranslationManagement::Translations;
using Backend::MidiInput::ChannelTranslation;

namespace
{
std::string entryOf(const Translation& translation)
{
    std::ostringstream out;
    // Written at indent 0, so the child element carries one tab.
    translation.writeEntryXml(out, 0);
    return out.str();
}

std::unique_ptr<Translation> fromEntry(const std::string& text, Backend::PelIF* core)
{
    const FunctionTest::XmlText xml(text);
    // The factory returns a raw pointer, null when no translation can be made, and the unique_ptr
    // takes it over.
    return std::unique_ptr<Translation>(TranslationFactory::createFromXml(core, xml.root()));
}

struct EntryCase
{
    const char* entry;
    // The entry the translation writes back; null: no translation.
    const char* written;
};

TEST(TranslationFactoryTest, EntriesGiveTheirKindAndCondition)
{
    CoInitialize(nullptr);
    // A missing condition is written as "Off", and missing d1 and d2 attributes as empty text.
    // Type names are case-sensitive, and MoveWindow is not one of them. An entry gives no
    // translation when it has no element child, or when a comment or text comes before the
    // element.
    const EntryCase cases[] = {
        {"<Translation><MidiNoteOn/></Translation>",
         "<Translation condition=\"Off\">\n\t<MidiNoteOn d1=\"\" d2=\"\"/>\n</Translation>\n"},
        {"<Translation condition=\"D2 ge 64\"><DoNothing/></Translation>",
         "<Translation condition=\"D2 ge 64\">\n\t<DoNothing/>\n</Translation>\n"},
        {"<Translation condition=\"D1 lt 5\">\n\t\t<Unchanged zone=\"2\" d1=\"D1\" "
         "d2=\"D2\"/>\n\t</Translation>",
         "<Translation condition=\"D1 lt 5\">\n\t<Unchanged zone=\"2\" d1=\"D1\" "
         "d2=\"D2\"/>\n</Translation>\n"},
        // The entry's own name is not looked at.
        {"<Anything><MidiNoteOff d1=\"7\" d2=\"D2\"/></Anything>",
         "<Translation condition=\"Off\">\n\t<MidiNoteOff d1=\"7\" d2=\"D2\"/>\n</Translation>\n"},
        {"<Translation><midinoteon/></Translation>", nullptr},
        {"<Translation><ShowCC/></Translation>", nullptr},
        {"<Translation><MoveWindow/></Translation>", nullptr},
        {"<Translation/>", nullptr},
        {"<Translation>  </Translation>", nullptr},
        {"<Translation><!-- note --><MidiNoteOn/></Translation>", nullptr},
        {"<Translation>text<MidiNoteOn/></Translation>", nullptr},
    };
    FakePel pel;
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(c.entry);
        const std::unique_ptr<Translation> translation = fromEntry(c.entry, &pel);
        if (c.written == nullptr)
        {
            EXPECT_FALSE(translation);
            continue;
        }
        ASSERT_TRUE(translation);
        EXPECT_EQ(c.written, entryOf(*translation));
        // What it writes reads back the same.
        const std::unique_ptr<Translation> again = fromEntry(entryOf(*translation), &pel);
        ASSERT_TRUE(again);
        EXPECT_EQ(c.written, entryOf(*again));
    }
    CoUninitialize();
}

TEST(TranslationFactoryTest, ByTypeNameGivesTheDefaults)
{
    const std::unique_ptr<Translation> unchanged(TranslationFactory::createByTypeName("Unchanged"));
    ASSERT_TRUE(unchanged);
    EXPECT_TRUE(unchanged->isDefault());
// Expanded once for each kind in PEL_MIDI_TRANSLATION_KINDS. Each kind has its own name, the
// default condition, d1 D1 and d2 D2, and only Unchanged reports isDefault.
#define PEL_CHECK_DEFAULTS(Kind)                                                                             \
    {                                                                                                        \
        const std::unique_ptr<Translation> made(TranslationFactory::createByTypeName(#Kind));                \
        ASSERT_TRUE(made) << #Kind;                                                                          \
        EXPECT_EQ(#Kind, made->getTypeName());                                                               \
        EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(), made->condition);   \
        std::ostringstream out;                                                                              \
        made->writeXml(out, 0);                                                                              \
        EXPECT_EQ("<" #Kind " d1=\"D1\" d2=\"D2\"/>\n", out.str());                                          \
        EXPECT_EQ(std::string(#Kind) == "Unchanged", made->isDefault()) << #Kind;                            \
    }
    PEL_MIDI_TRANSLATION_KINDS(PEL_CHECK_DEFAULTS)
#undef PEL_CHECK_DEFAULTS
    const std::unique_ptr<Translation> nothing(TranslationFactory::createByTypeName("DoNothing"));
    ASSERT_TRUE(nothing);
    EXPECT_EQ("DoNothing", nothing->getTypeName());
    // Empty and wrongly cased names give null.
    EXPECT_EQ(nullptr, TranslationFactory::createByTypeName(""));
    EXPECT_EQ(nullptr, TranslationFactory::createByTypeName("unchanged"));
}

TEST(TranslationFactoryTest, NoteTranslationsFromVersion2Fields)
{
    // In this call 12 becomes a relative offset on D1, d2 becomes a specific fixed 0, and 3
    // becomes the zone. Output -1 reads back as 255 and channel -2 as unchanged.
    const std::unique_ptr<Translation> noteOn(
        TranslationFactory::createNoteTranslation(1, 12, 0, 0, 1, 3, -1, -2));
    ASSERT_TRUE(noteOn);
    const auto& settings = dynamic_cast<const MidiNoteOn&>(*noteOn);
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE,
                  RelativeFixedValue(true, 12)),
              settings.getD1());
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                  RelativeFixedValue(false, 0)),
              settings.getD2());
    EXPECT_EQ(3, settings.getZone());
    EXPECT_EQ(255, settings.getOutput());
    EXPECT_EQ(ChannelTranslation(ChannelTranslation::UNCHANGED), settings.getChannel());

    const std::unique_ptr<Translation> off(
        TranslationFactory::createNoteTranslation(2, 0, -5, 0, 0, -1, 2, 4));
    ASSERT_TRUE(off);
    std::ostringstream out;
    off->writeXml(out, 0);
    EXPECT_EQ("<MidiNoteOff output=\"2\" channel=\"4\" d1=\"D1\" d2=\"D2 -5\"/>\n", out.str());

    const std::unique_ptr<Translation> unchanged(
        TranslationFactory::createNoteTranslation(-1, 0, 0, 0, 0, 3, -1, -1));
    ASSERT_TRUE(unchanged);
    EXPECT_EQ("Unchanged", unchanged->getTypeName());
    EXPECT_EQ(nullptr, TranslationFactory::createNoteTranslation(0, 0, 0, 0, 0, -1, -1, -1));
    EXPECT_EQ(nullptr, TranslationFactory::createNoteTranslation(3, 0, 0, 0, 0, -1, -1, -1));
}
}  // namespace
}  // namespace TranslationFactoryTest
