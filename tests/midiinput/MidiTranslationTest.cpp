/*
 * Checks the translations that play a MIDI message. translate builds an outgoing message from the
 * incoming one through the channel, d1 and d2 settings and hands it to the core set by setPelIF.
 * Note kinds also report the zone they play into, isDefault picks out the untouched Unchanged,
 * elements read from and write back to XML, and each of the 18 kinds listed in
 * MidiTranslationKinds.h answers its names, help id and both visitor interfaces. The X-macro lets
 * the XML and name checks cover every kind without listing them again.
 */
#include "MidiTranslationKinds.h"
#include "base/ComUtil.h"
#include "fakes/FakePel.h"
#include "functions/FunctionTestSupport.h"
#include "midiinput/model/MidiEvent.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

namespace MidiTranslationTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;
using Backend::MidiInput::ChannelTranslation;
using Backend::MidiInput::MidiEvent;
using namespace Backend::MidiInput::TranslationManagement;
using namespace Backend::MidiInput::TranslationManagement::Translations;

namespace
{
using Settings = MidiSettingsType;

// Parses d1 or d2 text such as "D1 +12", "7" or "+3" into a translation value.
Backend::MidiInput::TranslationManagement::MidiTranslationValue value(const char* text)
{
    return Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string(text));
}

// Note on 60, velocity 100, channel 3, from input 1: packed, without cell or tick.
PelMidiMessage incomingNote(int velocity = 100)
{
    return PelMidiMessage(MidiMessage::NOTE_ON, 60, static_cast<char>(velocity), 3,
                          PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE, 1, -1);
}

// One row per case: the translation to build, the incoming velocity, and what the played message
// must carry.
struct TranslateCase
{
    const char* name;
    std::unique_ptr<Translation> (*make)();
    int velocity;
    int status;
    int d1;
    int d2;
    int channel;
    // True when the played message keeps the default-channel flag rather than a set channel.
    bool defaultChannel;
    // -1 for output or zone means the message carries none of its own.
    int output;
    int zone;
};

// Zone and output take 255 for none; channel -2 follows the incoming channel, 0 to 15 fix one, and
// the cases show -1, -5 and 20 all giving channel 0 with the default flag.
template <class Kind>
std::unique_ptr<Translation> make(unsigned char zone, unsigned char output, int channel, const char* d1,
                                  const char* d2)
{
    return std::make_unique<Kind>(zone, output, ChannelTranslation(channel), value(d1), value(d2));
}

// Worked values: "D1 +100" on note 60 gives 160, clamped to 127; "D1 -70" gives -10, clamped to 0,
// and fixed "-5" gives 0. "+3" has no source byte, so it plays 3, not 63. The system kind keeps
// both data bytes and the incoming channel.
const TranslateCase TRANSLATE_CASES[] = {
    {"default Unchanged", [] { return std::unique_ptr<Translation>(new Unchanged()); }, 100, 0x90, 60, 100, 0,
     true, -1, -1},
    {"incoming channel", [] { return make<Unchanged>(255, 255, -2, "D1", "D2"); }, 100, 0x90, 60, 100, 3,
     false, -1, -1},
    {"fixed channel", [] { return make<Unchanged>(255, 255, 9, "D1", "D2"); }, 100, 0x90, 60, 100, 9, false,
     -1, -1},
    {"channel above 15", [] { return make<Unchanged>(255, 255, 20, "D1", "D2"); }, 100, 0x90, 60, 100, 0,
     true, -1, -1},
    {"channel -5", [] { return make<Unchanged>(255, 255, -5, "D1", "D2"); }, 100, 0x90, 60, 100, 0, true, -1,
     -1},
    {"controller from velocity", [] { return make<MidiControllerChange>(255, 255, -1, "7", "D2"); }, 90, 0xB0,
     7, 90, 0, true, -1, -1},
    {"clamped high", [] { return make<MidiNoteOn>(255, 255, -2, "D1 +100", "D2"); }, 100, 0x90, 127, 100, 3,
     false, -1, -1},
    {"clamped low", [] { return make<MidiNoteOff>(255, 255, -2, "D1 -70", "-5"); }, 100, 0x80, 0, 0, 3, false,
     -1, -1},
    {"relative number counts as its value", [] { return make<MidiNoteOn>(255, 255, -2, "+3", "D1"); }, 100,
     0x90, 3, 60, 3, false, -1, -1},
    {"output and zone", [] { return make<MidiNoteOn>(4, 2, 0, "D1", "D2"); }, 100, 0x90, 60, 100, 0, false, 2,
     4},
    {"system kind", [] { return make<MidiSystemReset>(255, 255, -2, "D1", "D2"); }, 100, 0xFF, 60, 100, 3,
     false, -1, -1},
};

TEST(MidiTranslationTest, TranslatePlaysTheBuiltMessage)
{
    for (const TranslateCase& c : TRANSLATE_CASES)
    {
        SCOPED_TRACE(c.name);
        FakePel pel;
        const std::unique_ptr<Translation> translation = c.make();
        // Without a core set, translate plays nothing.
        translation->translate(incomingNote(c.velocity));
        EXPECT_TRUE(pel.playedMessages.empty()) << "no core yet";
        // Only after setPelIF does the same call play.
        translation->setPelIF(&pel);
        translation->translate(incomingNote(c.velocity));
        ASSERT_EQ(1u, pel.playedMessages.size());
        const PelMidiMessage& out = pel.playedMessages[0];
        EXPECT_EQ(c.status, out.getMessageType());
        EXPECT_EQ(c.d1, out.getD1());
        EXPECT_EQ(c.d2, out.getD2());
        EXPECT_EQ(c.channel, out.getChannel());
        EXPECT_EQ(c.defaultChannel, out.isDefaultChannel());
        EXPECT_EQ(c.output, out.getOutput());
        EXPECT_EQ(c.zone, out.getZone());
        // Input 1 is copied from the incoming message in every case.
        EXPECT_EQ(1, out.getInput());
        // incomingNote carries no cell.
        EXPECT_FALSE(out.needsHeapCopy());
        // Through the backend's queue, after the event's other translations; never to the engine at once.
        EXPECT_EQ(1u, pel.log.count("postPlayMidi"));
        EXPECT_EQ(0u, pel.log.count("playMidi"));
    }
}

TEST(MidiTranslationTest, CellTickAndIncomingOutputAreKept)
{
    FakePel pel;
    Unchanged translation;
    translation.setPelIF(&pel);
    const Cell cell(3, 4);
    // Output 5 and cell (3, 4) on the incoming message; Unchanged sets neither, so both pass
    // through.
    PelMidiMessage fromControl(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 50, 0), 5, 0, -1, cell);
    // Tick 0 has to survive too.
    fromControl.setPpq(0);
    translation.translate(fromControl);
    ASSERT_EQ(1u, pel.playedMessages.size());
    const PelMidiMessage& out = pel.playedMessages[0];
    EXPECT_EQ(5, out.getOutput());
    EXPECT_EQ(3, out.getFromControl().x);
    EXPECT_EQ(4, out.getFromControl().y);
    EXPECT_EQ(0, out.getPpq());
    // A message carrying a cell reports needsHeapCopy, unlike the plain notes above.
    EXPECT_TRUE(out.needsHeapCopy());
}

TEST(MidiTranslationTest, TargetZoneOfTheNoteKinds)
{
    using Backend::Zones::Zone;
    const MidiEvent noteOn60(0, 0, MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0));
    const MidiEvent controller(0, 0, MidiMessage(MidiMessage::CONTROLLER_CHANGE, 60, 0, 0));

    // Note 60 plus 12 gives a one-note zone from 72 to 72 with id 2.
    const Zone zone2 =
        MidiNoteOn(2, 255, ChannelTranslation(), value("D1 +12"), value("D2")).getTargetZone(noteOn60);
    EXPECT_EQ(2, zone2.id);
    EXPECT_EQ(72, zone2.lowestNote.getNumber());
    EXPECT_EQ(72, zone2.highestNote.getNumber());
    // Against a controller event only the id is checked.
    EXPECT_EQ(
        2, MidiNoteOn(2, 255, ChannelTranslation(), value("D1"), value("D2")).getTargetZone(controller).id);
    // Zone 255 and zone 200 both give the empty Zone.
    EXPECT_EQ(Zone(),
              MidiNoteOn(255, 255, ChannelTranslation(), value("D1"), value("D2")).getTargetZone(noteOn60));
    EXPECT_EQ(Zone(),
              MidiNoteOn(200, 255, ChannelTranslation(), value("D1"), value("D2")).getTargetZone(noteOn60));
    // Unchanged gives a zone only when the event is a note; note off never gives one.
    EXPECT_EQ(2,
              Unchanged(2, 255, ChannelTranslation(), value("D1"), value("D2")).getTargetZone(noteOn60).id);
    EXPECT_EQ(Zone(),
              Unchanged(2, 255, ChannelTranslation(), value("D1"), value("D2")).getTargetZone(controller));
    EXPECT_EQ(Zone(),
              MidiNoteOff(2, 255, ChannelTranslation(), value("D1"), value("D2")).getTargetZone(noteOn60));
    // Past the note range the number is clamped.
    EXPECT_EQ(127, MidiNoteOn(1, 255, ChannelTranslation(), value("D1 +100"), value("D2"))
                       .getTargetZone(noteOn60)
                       .lowestNote.getNumber());
}

TEST(MidiTranslationTest, OnlyTheUntouchedUnchangedIsDefault)
{
    // The untouched translation has zone and output 255, the default channel, plain D1 and D2 and
    // no condition; each case after changes one of these and stops being default.
    EXPECT_TRUE(Unchanged().isDefault());
    // The numbers beside the modes do not count.
    EXPECT_TRUE(Unchanged(255, 255, ChannelTranslation(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                              4, RelativeFixedValue(true, 3)),
                          value("D2"))
                    .isDefault());
    EXPECT_FALSE(Unchanged(255, 255, ChannelTranslation(), value("D1 +5"), value("D2")).isDefault());
    EXPECT_FALSE(Unchanged(1, 255, ChannelTranslation(), value("D1"), value("D2")).isDefault());
    EXPECT_FALSE(Unchanged(255, 1, ChannelTranslation(), value("D1"), value("D2")).isDefault());
    EXPECT_FALSE(Unchanged(255, 255, ChannelTranslation(-2), value("D1"), value("D2")).isDefault());
    // A note on has a kind of its own, so even untouched it is not default.
    EXPECT_FALSE(MidiNoteOn().isDefault());
    // A condition makes the otherwise untouched translation a filter.
    Unchanged filter;
    filter.condition =
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string("D2 ge 64"));
    EXPECT_FALSE(filter.isDefault());
}

struct XmlCase
{
    const char* read;
    const char* written;
};

TEST(MidiTranslationTest, ElementsReadAndWriteBack)
{
    CoInitialize(nullptr);
    // Written forms: a bare element writes empty d1 and d2; output 200 wraps to -56 as a signed
    // byte; channel "unchanged" is stored as -2, while "default" with zone and output -1 is left
    // out; unreadable d2 "x" becomes 0.
    const XmlCase cases[] = {
        {"<MidiNoteOn/>", "<MidiNoteOn d1=\"\" d2=\"\"/>"},
        {"<Unchanged d1=\"D1\" d2=\"D2\"/>", "<Unchanged d1=\"D1\" d2=\"D2\"/>"},
        {"<MidiNoteOff zone=\"3\" output=\"200\" channel=\"unchanged\" d1=\"D1 -12\" d2=\"64\"/>",
         "<MidiNoteOff zone=\"3\" output=\"-56\" channel=\"-2\" d1=\"D1 -12\" d2=\"64\"/>"},
        {"<MidiControllerChange zone=\"-1\" output=\"-1\" channel=\"default\" d1=\"7\" d2=\"D2 +0\"/>",
         "<MidiControllerChange d1=\"7\" d2=\"D2 +0\"/>"},
        {"<MidiPitchBend channel=\"15\" d1=\"+3\" d2=\"x\"/>",
         "<MidiPitchBend channel=\"15\" d1=\"+3\" d2=\"0\"/>"},
    };
    FakePel pel;
    for (const XmlCase& c : cases)
    {
        SCOPED_TRACE(c.read);
        const FunctionTest::XmlText xml(c.read);
        std::unique_ptr<Translation> translation;
        const std::string name = xml.root().getTagName();
// Expands once per kind: the kind whose typeName matches the tag is built from the element with
// the core already set.
#define PEL_READ_KIND(Kind)                                                                                  \
    if (name == Kind::typeName())                                                                            \
        translation = std::make_unique<Kind>(&pel, xml.root());
        PEL_MIDI_TRANSLATION_KINDS(PEL_READ_KIND)
#undef PEL_READ_KIND
        ASSERT_TRUE(translation);
        std::ostringstream out;
        translation->writeXml(out, 0);
        EXPECT_EQ(std::string(c.written) + "\n", out.str());
        // Read with a core, it plays at once.
        translation->translate(incomingNote());
        EXPECT_EQ(1u, pel.playedMessages.size());
        pel.playedMessages.clear();
    }
    CoUninitialize();
}

// Every visitor of the MIDI kinds at once; each visit records the kind it reached.
class VisitRecorder final : public TranslationVisitor, public MidiSettingsType::Visitor
{
  public:
    // Names of the kinds reached, in call order.
    std::vector<std::string> visits;

// One override per MIDI kind answers both visitor interfaces and records the kind's own name.
#define PEL_RECORD_VISIT(Kind)                                                                               \
    void visit(Kind&) override                                                                               \
    {                                                                                                        \
        visits.push_back(#Kind);                                                                             \
    }
    PEL_MIDI_TRANSLATION_KINDS(PEL_RECORD_VISIT)
#undef PEL_RECORD_VISIT
#define PEL_IGNORE_VISIT(Kind)                                                                               \
    void visit(Kind&) override                                                                               \
    {                                                                                                        \
        visits.push_back("other");                                                                           \
    }
    // clang-format off
    PEL_IGNORE_VISIT(MoveWindowTranslation)
    PEL_IGNORE_VISIT(SendControlData)
    PEL_IGNORE_VISIT(SetWidgetFocus)
    PEL_IGNORE_VISIT(SelectControl)
    PEL_IGNORE_VISIT(ChangeControl)
    PEL_IGNORE_VISIT(ChangeLayerNoteToggle)
    PEL_IGNORE_VISIT(ChangeOscPlaying)
    PEL_IGNORE_VISIT(ChangeLayerSolo)
    PEL_IGNORE_VISIT(ChangeLayerMono)
    PEL_IGNORE_VISIT(ChangeLayerMute)
    PEL_IGNORE_VISIT(ChangeTempo)
    PEL_IGNORE_VISIT(DataSelectOscillator)
    PEL_IGNORE_VISIT(SelectZone)
    PEL_IGNORE_VISIT(DataSelectLayer)
    PEL_IGNORE_VISIT(EditSelectLayer)
    PEL_IGNORE_VISIT(ChangeDefaultMidiOutput)
    PEL_IGNORE_VISIT(ChangeProgram)
    PEL_IGNORE_VISIT(LoadOscillatorPreset)
    PEL_IGNORE_VISIT(LoadLayerPreset)
    PEL_IGNORE_VISIT(LoadControlPreset)
    PEL_IGNORE_VISIT(LoadJoystickInputPreset)
    PEL_IGNORE_VISIT(LoadMidiInputPreset)
    PEL_IGNORE_VISIT(LoadComputerInputPreset)
    PEL_IGNORE_VISIT(ChangeLayerVelocity)
    PEL_IGNORE_VISIT(ChangeLayerTranspose)
    PEL_IGNORE_VISIT(ChangeZoneTranspose)
    PEL_IGNORE_VISIT(ChangeOscSpeed)
    PEL_IGNORE_VISIT(ChangeGlobalKeyboard)
    PEL_IGNORE_VISIT(ChangeMidiThru)
    PEL_IGNORE_VISIT(ResetPel)
    PEL_IGNORE_VISIT(ShowDefaultMidiOutMenu)
    PEL_IGNORE_VISIT(ShowProgramMenu)
    PEL_IGNORE_VISIT(ShowSaveDialog)
    PEL_IGNORE_VISIT(ShowSystem)
    PEL_IGNORE_VISIT(ShowZone)
    PEL_IGNORE_VISIT(ShowLayer)
    PEL_IGNORE_VISIT(ShowControl)
    PEL_IGNORE_VISIT(ShowHelp)
    PEL_IGNORE_VISIT(ShowOutput)
    PEL_IGNORE_VISIT(ShowOscillator)
    PEL_IGNORE_VISIT(ShowJoystickInput)
    PEL_IGNORE_VISIT(ShowMidiInput)
    PEL_IGNORE_VISIT(ShowDisplay)
    PEL_IGNORE_VISIT(ShowComputerInput)
    PEL_IGNORE_VISIT(ShowCc)
    PEL_IGNORE_VISIT(DoNothing)
    // clang-format on
#undef PEL_IGNORE_VISIT
};

TEST(MidiTranslationTest, KindsAnswerTheirNamesAndReachTheirVisits)
{
    struct Row
    {
        const char* displayName;
        int helpId;
    };
    // The editor's names and help ids, in the order of PEL_MIDI_TRANSLATION_KINDS.
    const Row rows[] = {
        {"Unchanged", 5451},
        {"Midi Note On", 5452},
        {"Midi Note Off", 5453},
        {"Midi Key Pressure", 5469},
        {"Midi Controller Change", 5454},
        {"Midi Program Change", 5455},
        {"Midi Channel Pressure", 5457},
        {"Midi Pitch Bend", 5458},
        {"Midi Song Position", 5459},
        {"Midi Song Select", 5456},
        {"Midi Bus Select", 5460},
        {"Midi Tune Request", 5461},
        {"Midi Timing Tick", 5463},
        {"Midi Start Song", 5464},
        {"Midi Continue Song", 5465},
        {"Midi Stop Song", 5466},
        {"Midi Active Sensing", 5467},
        {"Midi System Reset", 5468},
    };
    // Advanced once per kind, so it indexes rows in macro order and ends at 18.
    size_t row = 0;
// For each kind: instance and static type names match the class name, display name and help id
// match the row, and accept through either visitor reaches this kind's own visit.
#define PEL_CHECK_KIND(Kind)                                                                                 \
    {                                                                                                        \
        SCOPED_TRACE(#Kind);                                                                                 \
        Kind translation;                                                                                    \
        EXPECT_EQ(#Kind, translation.getTypeName());                                                         \
        EXPECT_EQ(#Kind, Kind::getTypeInfo().typeName);                                                      \
        EXPECT_EQ(rows[row].displayName, Kind::getTypeInfo().displayName);                                   \
        EXPECT_EQ(rows[row].helpId, translation.getHelpId());                                                \
        VisitRecorder recorder;                                                                              \
        translation.accept(static_cast<TranslationVisitor&>(recorder));                                      \
        translation.accept(static_cast<MidiSettingsType::Visitor&>(recorder));                               \
        EXPECT_EQ((std::vector<std::string>{#Kind, #Kind}), recorder.visits);                                \
        ++row;                                                                                               \
    }
    PEL_MIDI_TRANSLATION_KINDS(PEL_CHECK_KIND)
#undef PEL_CHECK_KIND
    EXPECT_EQ(18u, row);
}
}  // namespace
}  // namespace MidiTranslationTest
