/*
 * Checks every translation kind against the KINDS table, which lists them in the editor's order.
 * Each row gives a kind's display name, help id, settings type and the element a default
 * translation writes. The enumerator must report the kinds in that order. A translation made by
 * type name must give its name, help id, default condition and element, and reach the matching
 * settings type's visitor; clone must keep its dynamic type, and it must read back from its own
 * element. Further tests check that accept reaches each kind's own visit, that settings read from
 * XML are written back, which rows and modes the editor flags offer, and that setters ignore
 * settings a kind lacks.
 */
#include "AllTranslationKinds.h"
#include "TranslationTestSupport.h"
#include "base/ComUtil.h"
#include "midiinput/factory/TranslationEnumerator.h"
#include "midiinput/model/MidiEvent.h"
#include "midiinput/model/TranslationTypeInfo.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace TranslationKindsTest
{
using namespace TranslationTest;
using namespace Backend::MidiInput::TranslationManagement;
using namespace Backend::MidiInput::TranslationManagement::Translations;

namespace
{
struct KindRow
{
    // The name createByTypeName takes and getTypeName gives.
    const char* typeName;
    // The name the enumerator reports for the editor.
    const char* displayName;
    // What getHelpId returns.
    int helpId;
    // The settings type's name without "SettingsType".
    const char* settings;
    // What a translation made by type name writes.
    const char* element;
};

// The editor's list, in order.
const KindRow KINDS[] = {
    {"Unchanged", "Unchanged", 5451, "Midi", "<Unchanged d1=\"D1\" d2=\"D2\"/>"},
    {"DoNothing", "Do Nothing", 5450, "DoNothing", "<DoNothing/>"},
    {"MidiNoteOn", "Midi Note On", 5452, "Midi", "<MidiNoteOn d1=\"D1\" d2=\"D2\"/>"},
    {"MidiNoteOff", "Midi Note Off", 5453, "Midi", "<MidiNoteOff d1=\"D1\" d2=\"D2\"/>"},
    {"MidiKeyPressure", "Midi Key Pressure", 5469, "Midi", "<MidiKeyPressure d1=\"D1\" d2=\"D2\"/>"},
    {"MidiControllerChange", "Midi Controller Change", 5454, "Midi",
     "<MidiControllerChange d1=\"D1\" d2=\"D2\"/>"},
    {"MidiProgramChange", "Midi Program Change", 5455, "Midi", "<MidiProgramChange d1=\"D1\" d2=\"D2\"/>"},
    {"MidiChannelPressure", "Midi Channel Pressure", 5457, "Midi",
     "<MidiChannelPressure d1=\"D1\" d2=\"D2\"/>"},
    {"MidiPitchBend", "Midi Pitch Bend", 5458, "Midi", "<MidiPitchBend d1=\"D1\" d2=\"D2\"/>"},
    {"MidiSongPosition", "Midi Song Position", 5459, "Midi", "<MidiSongPosition d1=\"D1\" d2=\"D2\"/>"},
    {"MidiSongSelect", "Midi Song Select", 5456, "Midi", "<MidiSongSelect d1=\"D1\" d2=\"D2\"/>"},
    {"MidiBusSelect", "Midi Bus Select", 5460, "Midi", "<MidiBusSelect d1=\"D1\" d2=\"D2\"/>"},
    {"MidiTuneRequest", "Midi Tune Request", 5461, "Midi", "<MidiTuneRequest d1=\"D1\" d2=\"D2\"/>"},
    {"MidiTimingTick", "Midi Timing Tick", 5463, "Midi", "<MidiTimingTick d1=\"D1\" d2=\"D2\"/>"},
    {"MidiStartSong", "Midi Start Song", 5464, "Midi", "<MidiStartSong d1=\"D1\" d2=\"D2\"/>"},
    {"MidiContinueSong", "Midi Continue Song", 5465, "Midi", "<MidiContinueSong d1=\"D1\" d2=\"D2\"/>"},
    {"MidiStopSong", "Midi Stop Song", 5466, "Midi", "<MidiStopSong d1=\"D1\" d2=\"D2\"/>"},
    {"MidiActiveSensing", "Midi Active Sensing", 5467, "Midi", "<MidiActiveSensing d1=\"D1\" d2=\"D2\"/>"},
    {"MidiSystemReset", "Midi System Reset", 5468, "Midi", "<MidiSystemReset d1=\"D1\" d2=\"D2\"/>"},
    {"ShowSystem", "Show Main Screen", 5297, "OnOffToggle", "<ShowSystem type=\"toggle\"/>"},
    {"ShowHelp", "Show Help", 5301, "OnOffToggle", "<ShowHelp type=\"toggle\"/>"},
    {"ShowDisplay", "Show Display", 5309, "OnOffToggle", "<ShowDisplay type=\"toggle\"/>"},
    {"ShowOscillator", "Show Oscillator", 5313, "OnOffToggle", "<ShowOscillator type=\"toggle\"/>"},
    {"ShowJoystickInput", "Show Joystick Input", 5317, "OnOffToggle", "<ShowJoystickInput type=\"toggle\"/>"},
    {"ShowMidiInput", "Show Midi Input", 5278, "OnOffToggle", "<ShowMidiInput type=\"toggle\"/>"},
    {"ShowComputerInput", "Show Computer Input", 5274, "OnOffToggle", "<ShowComputerInput type=\"toggle\"/>"},
    {"ShowControl", "Show Controls", 5305, "OnOffToggle", "<ShowControl type=\"toggle\"/>"},
    {"ShowOutput", "Show Output", 5321, "OnOffToggle", "<ShowOutput type=\"toggle\"/>"},
    {"ShowCc", "Show CC", 5333, "OnOffToggle", "<ShowCc type=\"toggle\"/>"},
    {"ShowZone", "Show Zone", 5329, "OnOffToggle", "<ShowZone type=\"toggle\"/>"},
    {"ShowLayer", "Show Layer", 5325, "OnOffToggle", "<ShowLayer type=\"toggle\"/>"},
    {"ShowSaveDialog", "Show Save Dialog", 5382, "Action", "<ShowSaveDialog/>"},
    {"MoveWindowTranslation", "Move Window", 5270, "MoveWindow",
     "<MoveWindowTranslation x=\"D2\" y=\"D2\"/>"},
    {"LoadOscillatorPreset", "Load Oscillator Preset", 5374, "LoadPreset",
     "<LoadOscillatorPreset preset=\"\"/>"},
    {"LoadJoystickInputPreset", "Load Joystick Input Preset", 5372, "LoadPreset",
     "<LoadJoystickInputPreset preset=\"\"/>"},
    {"LoadMidiInputPreset", "Load Midi Input Preset", 5370, "LoadPreset",
     "<LoadMidiInputPreset preset=\"\"/>"},
    {"LoadComputerInputPreset", "Load Computer Input Preset", 5369, "LoadPreset",
     "<LoadComputerInputPreset preset=\"\"/>"},
    {"LoadControlPreset", "Load Control Preset", 5371, "LoadPreset", "<LoadControlPreset preset=\"\"/>"},
    {"LoadLayerPreset", "Load Layer Preset", 5373, "LoadPreset", "<LoadLayerPreset preset=\"\"/>"},
    {"ChangeProgram", "Change Program", 5379, "Select", "<ChangeProgram type=\"D2\"/>"},
    {"ShowProgramMenu", "Show Program Menu", 5380, "Action", "<ShowProgramMenu/>"},
    {"ChangeDefaultMidiOutput", "Change Default Midi Output", 5385, "Select",
     "<ChangeDefaultMidiOutput type=\"D2\"/>"},
    {"ShowDefaultMidiOutMenu", "Show Default Midi Output Menu", 5386, "Action", "<ShowDefaultMidiOutMenu/>"},
    {"ChangeMidiThru", "Change Midi Thru", 5337, "OnOffToggle", "<ChangeMidiThru type=\"toggle\"/>"},
    {"ChangeGlobalKeyboard", "Change Global Keyboard", 5341, "OnOffToggle",
     "<ChangeGlobalKeyboard type=\"toggle\"/>"},
    {"ChangeTempo", "Change Tempo", 5387, "Select", "<ChangeTempo value=\"D2\"/>"},
    {"ResetPel", "Reset PEL", 5381, "Action", "<ResetPel/>"},
    {"DataSelectOscillator", "Data Select Oscillator", 5396, "Select", "<DataSelectOscillator type=\"D2\"/>"},
    {"ChangeOscPlaying", "Start Stop Oscillator", 5397, "ChangeBoolean",
     "<ChangeOscPlaying type=\"selected\" value=\"toggle\"/>"},
    {"ChangeOscSpeed", "Change Oscillator Speed", 5398, "Select",
     "<ChangeOscSpeed type=\"selected\" value=\"D2\"/>"},
    {"SelectControl", "Select Control", 5375, "SelectControl",
     "<SelectControl type=\"right\" value=\"D2\"/>"},
    {"SetWidgetFocus", "Set Control Focus", 5376, "SelectControl",
     "<SetWidgetFocus type=\"right\" value=\"D2\"/>"},
    {"ChangeControl", "Change Control", 5377, "SelectControl",
     "<ChangeControl type=\"selected\" value=\"D2\"/>"},
    {"SendControlData", "Send Control Data", 5378, "SelectControl",
     "<SendControlData type=\"selected\" value=\"D2\"/>"},
    {"SelectZone", "Select Zone", 5383, "Select", "<SelectZone type=\"D2\"/>"},
    {"ChangeZoneTranspose", "Change Zone Transpose", 5384, "Select",
     "<ChangeZoneTranspose type=\"selected\" value=\"D2\"/>"},
    {"DataSelectLayer", "Data Select Layer", 5388, "Select", "<DataSelectLayer type=\"D2\"/>"},
    {"EditSelectLayer", "Edit Select Layer", 5389, "Select", "<EditSelectLayer type=\"D2\"/>"},
    {"ChangeLayerTranspose", "Change Layer Transpose", 5390, "Select",
     "<ChangeLayerTranspose type=\"selected\" value=\"D2\"/>"},
    {"ChangeLayerVelocity", "Change Layer Velocity", 5391, "Select",
     "<ChangeLayerVelocity type=\"selected\" value=\"D2\"/>"},
    {"ChangeLayerMute", "Change Layer Mute", 5392, "ChangeBoolean",
     "<ChangeLayerMute type=\"selected\" value=\"toggle\"/>"},
    {"ChangeLayerMono", "Change Layer Mono", 5393, "ChangeBoolean",
     "<ChangeLayerMono type=\"selected\" value=\"toggle\"/>"},
    {"ChangeLayerSolo", "Change Layer Solo", 5394, "ChangeBoolean",
     "<ChangeLayerSolo type=\"selected\" value=\"toggle\"/>"},
    {"ChangeLayerNoteToggle", "Change Layer Note Toggle", 5395, "ChangeNoteToggle",
     "<ChangeLayerNoteToggle type=\"selected\" value=\"off\"/>"},
};

// Collects each TranslationTypeInfo handed to addTranslationType, in call order, so the test can
// compare what enumerate reports against KINDS.
class ListingEnumerator final : public TranslationEnumerator
{
  public:
    void addTranslationType(const TranslationTypeInfo& info) override { listed.push_back(info); }
    std::vector<TranslationTypeInfo> listed;
};

TEST(TranslationKindsTest, TheEnumeratorListsEveryKindInTheEditorsOrder)
{
    ListingEnumerator enumerator;
    // enumerate reports each kind through the override above.
    enumerator.enumerate();
    // Both the reported list and the table must hold 64 entries, because the index loop reads both
    // up to 64.
    ASSERT_EQ(64u, enumerator.listed.size());
    ASSERT_EQ(64u, sizeof KINDS / sizeof KINDS[0]);
    for (size_t i = 0; i < 64; ++i)
    {
        SCOPED_TRACE(KINDS[i].typeName);
        // Only the type and display names are compared here; the help id is checked through
        // getHelpId in the next test.
        EXPECT_EQ(KINDS[i].typeName, enumerator.listed[i].typeName);
        EXPECT_EQ(KINDS[i].displayName, enumerator.listed[i].displayName);
    }
}

// The name of the settings type whose own visitor a translation reaches, and the kind it reached.
std::string settingsVisited(Translation& translation);

TEST(TranslationKindsTest, ByTypeNameEachKindHasItsNameHelpDefaultsAndSettingsType)
{
    CoInitialize(nullptr);
    for (const KindRow& row : KINDS)
    {
        SCOPED_TRACE(row.typeName);
        // createByTypeName gives a raw pointer, held here by a unique_ptr. A null pointer stops
        // this kind at the ASSERT.
        const std::unique_ptr<Translation> made(TranslationFactory::createByTypeName(row.typeName));
        ASSERT_TRUE(made);
        EXPECT_EQ(row.typeName, made->getTypeName());
        EXPECT_EQ(row.helpId, made->getHelpId());
        // Made by name, every kind starts with the default condition.
        EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(), made->condition);
        EXPECT_EQ(row.element, elementOf(*made));
        // settingsVisited gives "<settings>:<kind>" only when the translation derives from exactly
        // one settings type and that type's visitor reaches this kind.
        EXPECT_EQ(std::string(row.settings) + ":" + row.typeName, settingsVisited(*made));
        // With an empty MidiEvent every kind targets the default Zone.
        EXPECT_EQ(Backend::Zones::Zone(), made->getTargetZone(Backend::MidiInput::MidiEvent()));
        // Only Unchanged counts as a default translation.
        EXPECT_EQ(std::string(row.typeName) == "Unchanged", made->isDefault());

        // Clones and what the written element reads back as are the same kind with the same settings.
        const std::unique_ptr<Translation> copy(made->clone());
        // typeid on the dereferenced pointers compares dynamic types, so clone must make the same
        // kind, not a base.
        EXPECT_TRUE(typeid(*made) == typeid(*copy));
        // The clone writes the same element, so its settings were copied too.
        EXPECT_EQ(row.element, elementOf(*copy));
        // Reading needs no core, so null is passed.
        const std::unique_ptr<Translation> read = fromElement(row.element, nullptr);
        ASSERT_TRUE(read);
        // The element read back must give the same kind and write the same text.
        EXPECT_TRUE(typeid(*made) == typeid(*read));
        EXPECT_EQ(row.element, elementOf(*read));
    }
    CoUninitialize();
}

// Records the kind a visitor was called for.
class RecordingVisitor final : public TranslationVisitor
{
  public:
// Defines one visit override per kind in PEL_TRANSLATION_VISITOR_SLOTS, each appending the kind's
// name. A dispatch to the wrong overload therefore records the wrong name.
#define PEL_RECORD_VISIT(Kind)                                                                               \
    void visit(Kind&) override                                                                               \
    {                                                                                                        \
        reached.push_back(#Kind);                                                                            \
    }
    PEL_TRANSLATION_VISITOR_SLOTS(PEL_RECORD_VISIT)
#undef PEL_RECORD_VISIT

    std::vector<std::string> reached;
};

TEST(TranslationKindsTest, AcceptReachesTheKindsOwnVisitorOperation)
{
    RecordingVisitor visitor;
    for (const KindRow& row : KINDS)
    {
        SCOPED_TRACE(row.typeName);
        // Each kind is made fresh and visited through Translation's accept, not through a settings
        // type's accept.
        const std::unique_ptr<Translation> made(TranslationFactory::createByTypeName(row.typeName));
        ASSERT_TRUE(made);
        // Cleared for each row, so only this kind's dispatch is recorded.
        visitor.reached.clear();
        made->accept(visitor);
        // Exactly one name, the row's own, shows that accept calls one overload and only its
        // kind's.
        EXPECT_EQ(std::vector<std::string>{row.typeName}, visitor.reached);
    }
}

// One recording visitor per settings type: each records "<settings>:<kind>".
#define PEL_SETTINGS_VISIT(Kind)                                                                             \
    void visit(Kind&) override                                                                               \
    {                                                                                                        \
        reached = prefix + #Kind;                                                                            \
    }
// Makes one Settings##Recorder per settings type, derived from that type's own Visitor, with an
// override for each kind in KINDS_OF. Each visit sets reached to the prefix and the kind's name,
// replacing any earlier value. Because each visit is marked override, a list may only name kinds
// that Visitor declares.
#define PEL_SETTINGS_RECORDER(Settings, KINDS_OF)                                                            \
    struct Settings##Recorder final : Settings##SettingsType::Visitor                                        \
    {                                                                                                        \
        KINDS_OF(PEL_SETTINGS_VISIT)                                                                         \
        std::string prefix = #Settings ":";                                                                  \
        std::string reached;                                                                                 \
    };

// clang-format off
#define PEL_ON_OFF_TOGGLE_KINDS(X)                                                                           \
    X(ChangeGlobalKeyboard)                                                                                  \
    X(ChangeMidiThru)                                                                                        \
    X(ShowSystem) X(ShowCc) X(ShowZone) X(ShowOutput) X(ShowDisplay) X(ShowHelp) X(ShowLayer) X(ShowControl) \
        X(ShowComputerInput) X(ShowMidiInput) X(ShowJoystickInput) X(ShowOscillator)
// Each list holds the kinds whose KINDS row names that settings type. The order within a list does
// not matter, since each entry only adds an overload.
#define PEL_ACTION_KINDS(X) X(ResetPel) X(ShowDefaultMidiOutMenu) X(ShowProgramMenu) X(ShowSaveDialog)
#define PEL_SELECT_KINDS(X)                                                                                  \
    X(ChangeTempo)                                                                                           \
    X(DataSelectOscillator)                                                                                  \
    X(SelectZone) X(DataSelectLayer) X(EditSelectLayer) X(ChangeDefaultMidiOutput) X(ChangeProgram)          \
        X(ChangeLayerVelocity) X(ChangeLayerTranspose) X(ChangeZoneTranspose) X(ChangeOscSpeed)
#define PEL_LOAD_PRESET_KINDS(X)                                                                             \
    X(LoadLayerPreset)                                                                                       \
    X(LoadControlPreset)                                                                                     \
    X(LoadJoystickInputPreset) X(LoadOscillatorPreset) X(LoadMidiInputPreset) X(LoadComputerInputPreset)
#define PEL_CHANGE_BOOLEAN_KINDS(X)                                                                          \
    X(ChangeOscPlaying) X(ChangeLayerSolo) X(ChangeLayerMono) X(ChangeLayerMute)
#define PEL_NOTE_TOGGLE_KINDS(X) X(ChangeLayerNoteToggle)
#define PEL_SELECT_CONTROL_KINDS(X) X(SendControlData) X(SetWidgetFocus) X(SelectControl) X(ChangeControl)
#define PEL_MOVE_WINDOW_KINDS(X) X(MoveWindowTranslation)
// Unchanged is listed with the Midi kinds, matching the Midi settings type in its row.
#define PEL_MIDI_KINDS(X)                                                                                    \
    X(MidiTuneRequest)                                                                                       \
    X(MidiTimingTick)                                                                                        \
    X(MidiSystemReset) X(MidiStopSong) X(MidiStartSong) X(MidiSongSelect) X(MidiSongPosition)                \
        X(MidiProgramChange) X(MidiPitchBend) X(MidiNoteOn) X(MidiNoteOff) X(MidiKeyPressure)                \
            X(MidiControllerChange) X(MidiContinueSong) X(MidiChannelPressure) X(MidiBusSelect)              \
                X(MidiActiveSensing) X(Unchanged)
// clang-format on

PEL_SETTINGS_RECORDER(OnOffToggle, PEL_ON_OFF_TOGGLE_KINDS)
PEL_SETTINGS_RECORDER(Action, PEL_ACTION_KINDS)
PEL_SETTINGS_RECORDER(Select, PEL_SELECT_KINDS)
PEL_SETTINGS_RECORDER(LoadPreset, PEL_LOAD_PRESET_KINDS)
PEL_SETTINGS_RECORDER(ChangeBoolean, PEL_CHANGE_BOOLEAN_KINDS)
PEL_SETTINGS_RECORDER(ChangeNoteToggle, PEL_NOTE_TOGGLE_KINDS)
PEL_SETTINGS_RECORDER(SelectControl, PEL_SELECT_CONTROL_KINDS)
PEL_SETTINGS_RECORDER(MoveWindow, PEL_MOVE_WINDOW_KINDS)
PEL_SETTINGS_RECORDER(Midi, PEL_MIDI_KINDS)

template <class Recorder, class Settings> void visitAs(Translation& translation, std::string& reached)
{
    // Only a translation that derives from Settings is visited, through that type's own accept.
    // The recorder's text is appended rather than assigned.
    if (auto* settings = dynamic_cast<Settings*>(&translation))
    {
        // A fresh recorder for each call, so its reached holds only this dispatch.
        Recorder recorder;
        settings->accept(recorder);
        reached += recorder.reached;
    }
}

std::string settingsVisited(Translation& translation)
{
    std::string reached;
    // Every settings type is tried, not just the first that matches. A kind deriving from more
    // than one therefore gives a joined string that fails the comparison with its row.
    visitAs<OnOffToggleRecorder, OnOffToggleSettingsType>(translation, reached);
    visitAs<ActionRecorder, ActionSettingsType>(translation, reached);
    visitAs<SelectRecorder, SelectSettingsType>(translation, reached);
    visitAs<LoadPresetRecorder, LoadPresetSettingsType>(translation, reached);
    visitAs<ChangeBooleanRecorder, ChangeBooleanSettingsType>(translation, reached);
    visitAs<ChangeNoteToggleRecorder, ChangeNoteToggleSettingsType>(translation, reached);
    visitAs<SelectControlRecorder, SelectControlSettingsType>(translation, reached);
    visitAs<MoveWindowRecorder, MoveWindowSettingsType>(translation, reached);
    visitAs<MidiRecorder, MidiSettingsType>(translation, reached);
    // DoNothing has no recording visitor here, so its settings type and name are added directly.
    if (dynamic_cast<DoNothingSettingsType*>(&translation) != nullptr)
        reached += "DoNothing:" + translation.getTypeName();
    return reached;
}
}  // namespace

namespace
{
struct KindXmlCase
{
    const char* element;
    // What the translation read from it writes; null: the element itself.
    const char* written;
};

TEST(TranslationKindsTest, SettingsReadFromAFileAreWrittenBack)
{
    CoInitialize(nullptr);
    // Type words are case-sensitive, so "On" and "x" become toggle. Settings a kind lacks are
    // dropped, such as a type on ResetPel or ChangeTempo and a value on ChangeProgram. Missing
    // attributes are written back empty or with their defaults, as with the value D2 on
    // SendControlData. A value on SelectControl with a direction is replaced by D2. Entity
    // references in preset names are escaped again on writing.
    const KindXmlCase cases[] = {
        {"<ShowLayer type=\"on\"/>", nullptr},
        {"<ShowLayer type=\"off\"/>", nullptr},
        {"<ShowLayer type=\"On\"/>", "<ShowLayer type=\"toggle\"/>"},
        {"<ShowLayer/>", "<ShowLayer type=\"toggle\"/>"},
        {"<ResetPel type=\"on\"/>", "<ResetPel/>"},
        {"<MoveWindowTranslation x=\"+10\" y=\"D1 -3\"/>", nullptr},
        {"<MoveWindowTranslation/>", "<MoveWindowTranslation x=\"\" y=\"\"/>"},
        {"<ChangeProgram type=\"D1 +2\"/>", nullptr},
        {"<ChangeProgram type=\"up\" value=\"7\"/>", "<ChangeProgram type=\"up\"/>"},
        {"<ChangeTempo type=\"D1\" value=\"+5\"/>", "<ChangeTempo value=\"+5\"/>"},
        {"<ChangeOscSpeed type=\"all\" value=\"960\"/>", nullptr},
        {"<ChangeLayerVelocity type=\"4\" value=\"D2 -64\"/>", nullptr},
        {"<ChangeControl type=\"3,5\" value=\"D1 +1\"/>", nullptr},
        {"<SelectControl type=\"down\" value=\"9\"/>", "<SelectControl type=\"down\" value=\"D2\"/>"},
        {"<SendControlData type=\"all\"/>", "<SendControlData type=\"all\" value=\"D2\"/>"},
        {"<ChangeLayerSolo type=\"2\" value=\"on\"/>", nullptr},
        {"<ChangeOscPlaying type=\"all\" value=\"x\"/>", "<ChangeOscPlaying type=\"all\" value=\"toggle\"/>"},
        {"<ChangeLayerNoteToggle type=\"up\" value=\"type1\"/>", nullptr},
        {"<LoadLayerPreset preset=\"A &amp; &lt;B&gt;\"/>", nullptr},
        {"<LoadControlPreset/>", "<LoadControlPreset preset=\"\"/>"},
    };
    for (const KindXmlCase& c : cases)
    {
        SCOPED_TRACE(c.element);
        // Read with no core; reading and writing settings do not need one.
        const std::unique_ptr<Translation> read = fromElement(c.element, nullptr);
        ASSERT_TRUE(read);
        // A null written form means the element must come back exactly as read.
        const std::string written = c.written == nullptr ? c.element : c.written;
        EXPECT_EQ(written, elementOf(*read));
        // Reading the written form again checks that it is stable, not only that it matches once.
        const std::unique_ptr<Translation> again = fromElement(written, nullptr);
        ASSERT_TRUE(again);
        EXPECT_EQ(written, elementOf(*again));
    }
    CoUninitialize();
}

// The rows and modes the settings editor offers, as T and F in the order of the flags.
std::string flagsOf(Translation& translation)
{
    std::string text;
    // Appends T or F for each flag, in the order given.
    auto add = [&text](std::initializer_list<bool> flags) {
        for (bool flag : flags)
            text += flag ? 'T' : 'F';
    };
    // Each settings type adds its own flags: ten for a Select kind, four for SelectControl, and
    // six each for the switch and note-toggle types. A kind in none of them adds nothing.
    if (auto* select = dynamic_cast<SelectSettingsType*>(&translation))
        add({select->hasType(), select->hasValue(), select->allowsUpDown(), select->allowsSelected(),
             select->allowsSpecific(), select->allowsAll(), select->allowsUseD1(), select->allowsUseD2(),
             select->allowsD1Relative(), select->allowsD2Relative()});
    if (auto* control = dynamic_cast<SelectControlSettingsType*>(&translation))
        add({control->allowsDirections(), control->allowsSelected(), control->hasValue(),
             control->allowsAll()});
    if (auto* switched = dynamic_cast<ChangeBooleanSettingsType*>(&translation))
        add({switched->hasType(), switched->hasValue(), switched->allowsUpDown(), switched->allowsSelected(),
             switched->allowsSpecific(), switched->allowsAll()});
    if (auto* toggle = dynamic_cast<ChangeNoteToggleSettingsType*>(&translation))
        add({toggle->hasType(), toggle->hasValue(), toggle->allowsUpDown(), toggle->allowsSelected(),
             toggle->allowsSpecific(), toggle->allowsAll()});
    return text;
}

TEST(TranslationKindsTest, FlagsTellTheEditorWhatEachKindOffers)
{
    // Read with the flag order in flagsOf. ChangeTempo's "FTFFFFFFFF" means it has only a value
    // row and no mode. ChangeLayerTranspose differs from ChangeZoneTranspose only in not offering
    // all. For the SelectControl kinds the four flags are directions, selected, value and all.
    const std::pair<const char*, const char*> cases[] = {
        {"ChangeProgram", "TFTFTFTTTT"},
        {"ChangeDefaultMidiOutput", "TFTFTFTTTT"},
        {"EditSelectLayer", "TFTFTFTTTT"},
        {"DataSelectLayer", "TFTFTFTTTT"},
        {"SelectZone", "TFTFTFTTTT"},
        {"DataSelectOscillator", "TFTFTFTTTT"},
        {"ChangeTempo", "FTFFFFFFFF"},
        {"ChangeZoneTranspose", "TTFTTTFFFF"},
        {"ChangeOscSpeed", "TTFTTTFFFF"},
        {"ChangeLayerTranspose", "TTFTTFFFFF"},
        {"ChangeLayerVelocity", "TTFTTFFFFF"},
        {"ChangeControl", "FTTF"},
        {"SelectControl", "TTFF"},
        {"SetWidgetFocus", "TTFF"},
        {"SendControlData", "FTFT"},
        {"ChangeLayerMute", "TTFTTT"},
        {"ChangeLayerMono", "TTFTTT"},
        {"ChangeLayerSolo", "TTFTTT"},
        {"ChangeOscPlaying", "TTFTTT"},
        {"ChangeLayerNoteToggle", "TTFTTT"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        // Flags are checked on the defaults made by type name.
        const std::unique_ptr<Translation> made(TranslationFactory::createByTypeName(c.first));
        ASSERT_TRUE(made);
        // An empty string here means the kind derives from none of the four flagged settings
        // types.
        EXPECT_EQ(c.second, flagsOf(*made));
    }
}

TEST(TranslationKindsTest, SettersIgnoreASettingTheKindLacks)
{
    // A D1 value used to try both setters on kinds that lack one of the two settings.
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue d1(
        Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D1, RelativeFixedValue());
    const std::unique_ptr<Translation> tempo(TranslationFactory::createByTypeName("ChangeTempo"));
    // The reference cast throws std::bad_cast if the kind is not a SelectSettingsType, which fails
    // the test.
    auto& tempoSettings = dynamic_cast<SelectSettingsType&>(*tempo);
    // ChangeTempo has no type, so setType leaves the default and only the value reaches the
    // written element.
    tempoSettings.setType(d1);
    tempoSettings.setValue(d1);
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(), tempoSettings.getType());
    EXPECT_EQ("<ChangeTempo value=\"D1\"/>", elementOf(*tempo));

    const std::unique_ptr<Translation> program(TranslationFactory::createByTypeName("ChangeProgram"));
    auto& programSettings = dynamic_cast<SelectSettingsType&>(*program);
    // ChangeProgram has no value, so only the type is kept.
    programSettings.setType(d1);
    programSettings.setValue(d1);
    // getValue stays the default, and the written element keeps only type D1.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(), programSettings.getValue());
    EXPECT_EQ("<ChangeProgram type=\"D1\"/>", elementOf(*program));

    const std::unique_ptr<Translation> select(TranslationFactory::createByTypeName("SelectControl"));
    auto& selectSettings = dynamic_cast<SelectControlSettingsType&>(*select);
    // SelectControl has no value row, so setValue leaves the default.
    selectSettings.setValue(d1);
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(), selectSettings.getValue());
}
}  // namespace
}  // namespace TranslationKindsTest
