/*
 * Checks the fixed facts of every function kind against one table: type name, help id, the visitor
 * slots it dispatches to, its menu position and its settings type. Further tests cover cloning and
 * equality, NoFunction's XML, the flags each settings type offers, and how MIDI settings clamp
 * what is set. Each test builds functions through create. A VisitRecorder notes which visitor
 * method was called and on what object, so one recorder can stand in for every visitor interface
 * by casting.
 */
#include "FunctionTestSupport.h"
#include "fakes/FakePel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace FunctionKindsTest
{
using namespace FunctionTest;

namespace
{
struct KindCase
{
    // The name the visitors record. It differs from typeName for three kinds, for example
    // MoveWindowFunction, whose type name is MoveWindow.
    const char* className;
    // What getTypeName returns and byName accepts; it is also the XML element name.
    const char* typeName;
    // Null for the kind the menu does not offer.
    const char* displayName;
    // Compared with getHelpId exactly as it stands.
    int helpId;
    // -1: not in the menu.
    int menuPosition;
    // The name the FunctionSettingsTypeVisitor records for the kind.
    const char* settingsType;
};

// The rows run in menu order 0..62, and MidiEndOfSysEx, which is outside the menu, comes last. So
// each row's index equals its menuPosition, except in the last row.
const KindCase KINDS[] = {
    {"NoFunction", "NoFunction", "None", 5345, 0, "NoFunctionSettingsType"},
    {"MidiNoteOn", "MidiNoteOn", "Midi Note On", 5351, 1, "MidiSettingsType"},
    {"MidiNoteOff", "MidiNoteOff", "Midi Note Off", 5352, 2, "MidiSettingsType"},
    {"MidiKeyPressure", "MidiKeyPressure", "Midi Key Pressure", 5368, 3, "MidiSettingsType"},
    {"MidiControllerChange", "MidiControllerChange", "Midi Controller Change", 5353, 4, "MidiSettingsType"},
    {"MidiProgramChange", "ProgramChange", "Midi Program Change", 5354, 5, "MidiSettingsType"},
    {"MidiChannelPressure", "MidiChannelPressure", "Midi Channel Pressure", 5356, 6, "MidiSettingsType"},
    {"MidiPitchBend", "MidiPitchBend", "Midi Pitch Bend", 5357, 7, "MidiSettingsType"},
    {"MidiSongPosition", "MidiSongPosition", "Midi Song Position", 5358, 8, "MidiSettingsType"},
    {"MidiSongSelect", "MidiSongSelect", "Midi Song Select", 5355, 9, "MidiSettingsType"},
    {"MidiBusSelect", "MidiBusSelect", "Midi Bus Select", 5359, 10, "MidiSettingsType"},
    {"MidiTuneRequest", "MidiTuneRequest", "Midi Tune Request", 5360, 11, "MidiSettingsType"},
    {"MidiTimingTick", "MidiTimingTick", "Midi Timing Tick", 5362, 12, "MidiSettingsType"},
    {"MidiStartSong", "MidiStartSong", "Midi Start Song", 5363, 13, "MidiSettingsType"},
    {"MidiContinueSong", "MidiContinueSong", "Midi Continue Song", 5364, 14, "MidiSettingsType"},
    {"MidiStopSong", "MidiStopSong", "Midi Stop Song", 5365, 15, "MidiSettingsType"},
    {"MidiActiveSensing", "MidiActiveSensing", "Midi Active Sensing", 5366, 16, "MidiSettingsType"},
    {"MidiSystemReset", "MidiSystemReset", "Midi System Reset", 5367, 17, "MidiSettingsType"},
    {"ShowSystem", "ShowSystem", "Show Main Screen", 5297, 18, "OnOffToggleSettingsType"},
    {"ShowHelp", "ShowHelp", "Show Help", 5301, 19, "OnOffToggleSettingsType"},
    {"ShowDisplay", "ShowDisplay", "Show Display", 5309, 20, "OnOffToggleSettingsType"},
    {"ShowOscillator", "ShowOscillator", "Show Oscillator", 5313, 21, "OnOffToggleSettingsType"},
    {"ShowJoystick", "ShowJoystick", "Show Joystick Input", 5317, 22, "OnOffToggleSettingsType"},
    {"ShowMidiInput", "ShowMidiInput", "Show Midi Input", 5278, 23, "OnOffToggleSettingsType"},
    {"ShowComputerInput", "ShowComputerInput", "Show Computer Input", 5274, 24, "OnOffToggleSettingsType"},
    {"ShowControl", "ShowControl", "Show Controls", 5305, 25, "OnOffToggleSettingsType"},
    {"ShowOutput", "ShowOutput", "Show Output", 5321, 26, "OnOffToggleSettingsType"},
    {"ShowCc", "ShowCC", "Show CC", 5333, 27, "OnOffToggleSettingsType"},
    {"ShowZone", "ShowZone", "Show Zone", 5329, 28, "OnOffToggleSettingsType"},
    {"ShowLayer", "ShowLayer", "Show Layer", 5325, 29, "OnOffToggleSettingsType"},
    {"ShowSaveDialog", "ShowSaveDialog", "Show Save Dialog", 5382, 30, "ActionSettingsType"},
    {"MoveWindowFunction", "MoveWindow", "Move Window", 5270, 31, "MoveWindowSettingsType"},
    {"LoadOscillatorPreset", "LoadOscillatorPreset", "Load Oscillator Preset", 5374, 32,
     "LoadPresetSettingsType"},
    {"LoadJoystickInputPreset", "LoadJoystickInputPreset", "Load Joystick Input Preset", 5372, 33,
     "LoadPresetSettingsType"},
    {"LoadMidiInputPreset", "LoadMidiInputPreset", "Load Midi Input Preset", 5370, 34,
     "LoadPresetSettingsType"},
    {"LoadComputerInputPreset", "LoadComputerInputPreset", "Load Computer Input Preset", 5369, 35,
     "LoadPresetSettingsType"},
    {"LoadControlPreset", "LoadControlPreset", "Load Control Preset", 5371, 36, "LoadPresetSettingsType"},
    {"LoadLayerPreset", "LoadLayerPreset", "Load Layer Preset", 5373, 37, "LoadPresetSettingsType"},
    {"ChangeProgram", "ChangeProgram", "Change Program", 5379, 38, "SelectSettingsType"},
    {"ShowProgramMenu", "ShowProgramMenu", "Show Program Menu", 5380, 39, "ActionSettingsType"},
    {"ChangeDefaultMidiOutput", "ChangeDefaultMidiOutput", "Change Default Midi Output", 5385, 40,
     "SelectSettingsType"},
    {"ShowDefaultMidiOutputMenu", "ShowDefaultMidiOutputMenu", "Show Default Midi Output Menu", 5386, 41,
     "ActionSettingsType"},
    {"ChangeMidiThru", "ChangeMidiThru", "Change Midi Thru", 5337, 42, "OnOffToggleSettingsType"},
    {"ChangeGlobalKeyboard", "ChangeGlobalKeyboard", "Change Global Keyboard", 5341, 43,
     "OnOffToggleSettingsType"},
    {"ChangeTempo", "ChangeTempo", "Change Tempo", 5387, 44, "SelectSettingsType"},
    {"ResetPel", "ResetPel", "Reset PEL", 5381, 45, "ActionSettingsType"},
    {"DataSelectOsc", "DataSelectOsc", "Data Select Oscillator", 5396, 46, "SelectSettingsType"},
    {"ChangeOscPlaying", "ChangeOscPlaying", "Start/Stop Oscillator", 5397, 47, "ChangeBooleanSettingsType"},
    {"ChangeOscSpeed", "ChangeOscSpeed", "Change Oscillator Speed", 5398, 48, "SelectSettingsType"},
    {"SelectControl", "SelectControl", "Select Control", 5375, 49, "SelectControlSettingsType"},
    {"SetWidgetFocus", "SetWidgetFocus", "Set Control Focus", 5376, 50, "SelectControlSettingsType"},
    {"ChangeControl", "ChangeControl", "Change Control", 5377, 51, "SelectControlSettingsType"},
    {"SendControlData", "SendControlData", "Send Control Data", 5378, 52, "SelectControlSettingsType"},
    {"SelectZone", "SelectZone", "Select Zone", 5383, 53, "SelectSettingsType"},
    {"ChangeZoneTranspose", "ChangeZoneTranspose", "Change Zone Transpose", 5384, 54, "SelectSettingsType"},
    {"DataSelectLayer", "DataSelectLayer", "Data Select Layer", 5388, 55, "SelectSettingsType"},
    {"EditSelectLayer", "EditSelectLayer", "Edit Select Layer", 5389, 56, "SelectSettingsType"},
    {"ChangeLayerTranspose", "ChangeLayerTranspose", "Change Layer Transpose", 5390, 57,
     "SelectSettingsType"},
    {"ChangeLayerVelocity", "ChangeLayerVelocity", "Change Layer Velocity", 5391, 58, "SelectSettingsType"},
    {"ChangeLayerMute", "ChangeLayerMute", "Change Layer Mute", 5392, 59, "ChangeBooleanSettingsType"},
    {"ChangeLayerMono", "ChangeLayerMono", "Change Layer Mono", 5393, 60, "ChangeBooleanSettingsType"},
    {"ChangeLayerSolo", "ChangeLayerSolo", "Change Layer Solo", 5394, 61, "ChangeBooleanSettingsType"},
    {"ChangeLayerNoteToggle", "ChangeLayerNoteToggle", "Change Layer Note Toggle", 5395, 62,
     "ChangeNoteToggleSettingsType"},
    {"MidiEndOfSysEx", "MidiEndOfSysEx", nullptr, 5361, -1, "MidiSettingsType"},
};

// The settings type's own accept, with the recorder as that settings type's visitor.
void acceptAsSettings(Function& function, VisitRecorder& recorder)
{
    // The casts are tried in this order, and the first settings interface the function implements
    // takes the visit. A function that implements none of them gets the fallback text, which the
    // test expects for NoFunction.
    if (auto* midi = dynamic_cast<MidiSettingsType*>(&function))
        midi->accept(static_cast<MidiSettingsType::Visitor&>(recorder));
    else if (auto* onOff = dynamic_cast<OnOffToggleSettingsType*>(&function))
        onOff->accept(static_cast<OnOffToggleSettingsType::Visitor&>(recorder));
    else if (auto* select = dynamic_cast<SelectSettingsType*>(&function))
        select->accept(static_cast<SelectSettingsType::Visitor&>(recorder));
    else if (auto* control = dynamic_cast<SelectControlSettingsType*>(&function))
        control->accept(static_cast<SelectControlSettingsType::Visitor&>(recorder));
    else if (auto* boolean = dynamic_cast<ChangeBooleanSettingsType*>(&function))
        boolean->accept(static_cast<ChangeBooleanSettingsType::Visitor&>(recorder));
    else if (auto* noteToggle = dynamic_cast<ChangeNoteToggleSettingsType*>(&function))
        noteToggle->accept(static_cast<ChangeNoteToggleSettingsType::Visitor&>(recorder));
    else if (auto* preset = dynamic_cast<LoadPresetSettingsType*>(&function))
        preset->accept(static_cast<LoadPresetSettingsType::Visitor&>(recorder));
    else if (auto* move = dynamic_cast<MoveWindowSettingsType*>(&function))
        move->accept(static_cast<MoveWindowSettingsType::Visitor&>(recorder));
    else if (auto* action = dynamic_cast<ActionSettingsType*>(&function))
        action->accept(static_cast<ActionSettingsType::Visitor&>(recorder));
    else
        recorder.visited = "no visitor of its own";
}

std::unique_ptr<Function> create(const KindCase& kind, Backend::PelIF* pel)
{
    // NoFunction is taken from the shared instance's clone; every other kind is built by byName
    // from its type name.
    if (std::string(kind.className) == "NoFunction")
        return NoFunction::INSTANCE.clone();
    return byName(kind.typeName, pel);
}

// Collects the entries in the order that enumerate reports them.
class Menu final : public FunctionEnumerator
{
  public:
    std::vector<FunctionTypeInfo> entries;
    void addFunctionType(const FunctionTypeInfo& info) override { entries.push_back(info); }
};
}  // namespace

TEST(FunctionKindsTest, EveryKindHasItsNamesHelpAndVisitorSlots)
{
    FakePel pel;
    // A changed row count fails here, before the per-kind checks run.
    ASSERT_EQ(64u, std::size(KINDS));
    for (const KindCase& kind : KINDS)
    {
        SCOPED_TRACE(kind.className);
        std::unique_ptr<Function> function = create(kind, &pel);
        ASSERT_TRUE(function);
        EXPECT_EQ(kind.typeName, function->getTypeName());
        EXPECT_EQ(kind.helpId, function->getHelpId());

        VisitRecorder recorder;
        // Through the base FunctionVisitor, the recorder gets the class name and the address of
        // the visited object, which must be the function itself.
        function->accept(static_cast<FunctionVisitor&>(recorder));
        EXPECT_EQ(kind.className, recorder.visited);
        EXPECT_EQ(static_cast<const void*>(function.get()), recorder.visitedObject);

        recorder.visited.clear();
        // A dynamic_cast to a reference throws std::bad_cast for a kind that is not a
        // FunctionSettingsType, so every kind must be one.
        dynamic_cast<FunctionSettingsType&>(*function).accept(
            static_cast<FunctionSettingsTypeVisitor&>(recorder));
        EXPECT_EQ(kind.settingsType, recorder.visited);

        recorder.visited.clear();
        acceptAsSettings(*function, recorder);
        // Every kind except NoFunction reaches its own settings visitor's slot, which records the
        // class name.
        EXPECT_EQ(std::string(kind.settingsType) == "NoFunctionSettingsType" ? "no visitor of its own"
                                                                             : kind.className,
                  recorder.visited);

        // A created note-on has no zone; every other kind never has one.
        const Backend::Zones::Zone zone = function->getTargetZone();
        // A kind built without a zone has id -1 and no notes.
        EXPECT_EQ(-1, zone.id);
        EXPECT_FALSE(zone.lowestNote.isNote());
        EXPECT_FALSE(zone.highestNote.isNote());
    }
}

// Every MIDI kind is given zone 2, but only the note-on turns it into a target zone: one that
// spans its default note 60 alone and is not selected.
TEST(FunctionKindsTest, OnlyANoteOnWithAZoneHasATargetZone)
{
    FakePel pel;
    for (const KindCase& kind : KINDS)
    {
        SCOPED_TRACE(kind.className);
        std::unique_ptr<Function> function = create(kind, &pel);
        if (auto* midi = dynamic_cast<MidiSettingsType*>(function.get()))
            midi->setZone(2);
        const Backend::Zones::Zone zone = function->getTargetZone();
        if (std::string(kind.className) == "MidiNoteOn")
        {
            EXPECT_EQ(2, zone.id);
            EXPECT_EQ(60, zone.lowestNote.getNumber());
            EXPECT_EQ(60, zone.highestNote.getNumber());
            EXPECT_FALSE(zone.selected);
        }
        else
        {
            EXPECT_EQ(-1, zone.id);
            // Other MIDI kinds keep no target zone even though they now hold zone 2.
            EXPECT_FALSE(zone.hasNotes());
        }
    }
}

// All 64 kinds are built once, then compared: 64 self-equalities, 64 clones and 64 * 63 = 4032
// checks between different kinds.
TEST(FunctionKindsTest, KindsEqualTheirClonesAndNeverAnotherKind)
{
    FakePel pel;
    std::vector<std::unique_ptr<Function>> all;
    for (const KindCase& kind : KINDS)
        all.push_back(create(kind, &pel));
    for (size_t i = 0; i < all.size(); ++i)
    {
        SCOPED_TRACE(KINDS[i].className);
        EXPECT_TRUE(all[i]->equals(*all[i]));
        const std::unique_ptr<Function> copy = all[i]->clone();
        // The clone must be a separate object, not the same pointer returned again.
        EXPECT_NE(copy.get(), all[i].get());
        EXPECT_TRUE(copy->equals(*all[i]));
        // The clone also writes the same XML, so cloning loses no setting that is written out.
        EXPECT_EQ(xmlOf(*all[i]), xmlOf(*copy));
        for (size_t j = 0; j < all.size(); ++j)
        {
            if (j != i)
            {
                EXPECT_FALSE(all[i]->equals(*all[j])) << KINDS[j].className;
            }
        }
    }
}

// expected is filled by menuPosition. A position that is never set leaves a null, which the loop
// asserts on, and at() throws for a position of 63 or more.
TEST(FunctionKindsTest, TheMenuListsEveryKindButEndOfSysExInTableOrder)
{
    Menu menu;
    menu.enumerate();
    std::vector<const KindCase*> expected(63, nullptr);
    for (const KindCase& kind : KINDS)
    {
        if (kind.menuPosition >= 0)
            expected.at(static_cast<size_t>(kind.menuPosition)) = &kind;
    }
    // 63 entries: every row except MidiEndOfSysEx.
    ASSERT_EQ(63u, menu.entries.size());
    for (size_t i = 0; i < menu.entries.size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, expected[i]);
        EXPECT_EQ(expected[i]->displayName, menu.entries[i].displayName);
        EXPECT_EQ(expected[i]->typeName, menu.entries[i].typeName);
    }
    EXPECT_EQ("None", menu.entries.front().displayName);
    EXPECT_EQ("Change Layer Note Toggle", menu.entries.back().displayName);
}

TEST(FunctionKindsTest, NoFunctionIsSharedEqualAndWrittenBare)
{
    const std::unique_ptr<Function> other(new NoFunction());
    // Equality holds both ways between the shared instance and a separately built NoFunction.
    EXPECT_TRUE(NoFunction::INSTANCE.equals(*other));
    EXPECT_TRUE(other->equals(NoFunction::INSTANCE));
    // Equality with a different kind fails.
    EXPECT_FALSE(NoFunction::INSTANCE.equals(ShowProgramMenu(nullptr)));

    std::ostringstream out;
    // writeXml writes one tab per indentation level before the self-closed element, so level 2
    // gives two tabs.
    NoFunction::INSTANCE.writeXml(out, 2);
    EXPECT_EQ("\t\t<NoFunction/>\n", out.str());
    std::ostringstream menu;
    // An action kind has no settings to write, so it is written bare too.
    ShowProgramMenu(nullptr).writeXml(menu, 0);
    EXPECT_EQ("<ShowProgramMenu/>\n", menu.str());
}

namespace
{
// One letter per flag in list order: {true, false, true} gives YNY.
std::string yesNo(std::initializer_list<bool> flags)
{
    std::string text;
    for (bool flag : flags)
        text += flag ? 'Y' : 'N';
    return text;
}

// What the settings editor offers: the flags of every kind that has them.
std::string flagsOf(Function& function)
{
    // Select, change-boolean and note-toggle kinds answer six flags in one order: type, value,
    // up/down, selected, specific, all. Control kinds answer four: directions, selected, value,
    // all. Any other kind gives an empty string.
    if (auto* select = dynamic_cast<SelectSettingsType*>(&function))
        return yesNo({select->hasType(), select->hasValue(), select->allowsUpDown(), select->allowsSelected(),
                      select->allowsSpecific(), select->allowsAll()});
    if (auto* control = dynamic_cast<SelectControlSettingsType*>(&function))
        return yesNo({control->allowsDirections(), control->allowsSelected(), control->hasValue(),
                      control->allowsAll()});
    if (auto* boolean = dynamic_cast<ChangeBooleanSettingsType*>(&function))
        return yesNo({boolean->hasType(), boolean->hasValue(), boolean->allowsUpDown(),
                      boolean->allowsSelected(), boolean->allowsSpecific(), boolean->allowsAll()});
    if (auto* noteToggle = dynamic_cast<ChangeNoteToggleSettingsType*>(&function))
        return yesNo({noteToggle->hasType(), noteToggle->hasValue(), noteToggle->allowsUpDown(),
                      noteToggle->allowsSelected(), noteToggle->allowsSpecific(), noteToggle->allowsAll()});
    return "";
}
}  // namespace

TEST(FunctionKindsTest, SettingsTypesOfferWhatEachKindHas)
{
    FakePel pel;
    // For example, ChangeTempo's NYNNNN means a value but no type. ChangeProgram's YNYNYN means a
    // type with up/down and specific choices but no value.
    const std::pair<const char*, const char*> flags[] = {
        {"ChangeProgram", "YNYNYN"},       {"ChangeDefaultMidiOutput", "YNYNYN"},
        {"ChangeTempo", "NYNNNN"},         {"DataSelectOsc", "YNYNYN"},
        {"ChangeOscSpeed", "YYNYYY"},      {"SelectZone", "YNYNYN"},
        {"ChangeZoneTranspose", "YYNYYY"}, {"DataSelectLayer", "YNYNYN"},
        {"EditSelectLayer", "YNYNYN"},     {"ChangeLayerTranspose", "YYNYYY"},
        {"ChangeLayerVelocity", "YYNYYY"}, {"SelectControl", "YNNN"},
        {"SetWidgetFocus", "YYNN"},        {"ChangeControl", "NYYN"},
        {"SendControlData", "NYNY"},       {"ChangeLayerMute", "YYNYYY"},
        {"ChangeLayerMono", "YYNYYY"},     {"ChangeLayerSolo", "YYNYYY"},
        {"ChangeOscPlaying", "YYNYYY"},    {"ChangeLayerNoteToggle", "YYNYYY"},
    };
    for (const auto& [name, expected] : flags)
        EXPECT_EQ(expected, flagsOf(*byName(name, &pel))) << name;

    // A kind without a mode or a value keeps its default, so equality ignores what it lacks.
    const std::unique_ptr<Function> tempo = byName("ChangeTempo", &pel);
    auto& tempoSettings = dynamic_cast<SelectSettingsType&>(*tempo);
    // ChangeTempo has no type, so setType(ALL) is dropped and the default UP with 0 stays.
    tempoSettings.setType(SelectType(SelectType::ALL));
    EXPECT_EQ(SelectType(SelectType::UP, 0), tempoSettings.getType());
    // Because the dropped setting never changes the function, it still equals a fresh ChangeTempo.
    EXPECT_TRUE(tempo->equals(*byName("ChangeTempo", &pel)));
    const std::unique_ptr<Function> zone = byName("SelectZone", &pel);
    // SelectZone has no value (second flag N), so the fixed 9 is dropped and the relative 0
    // default stays.
    dynamic_cast<SelectSettingsType&>(*zone).setValue(RelativeFixedValue(false, 9));
    EXPECT_EQ(RelativeFixedValue(true, 0), dynamic_cast<SelectSettingsType&>(*zone).getValue());
    const std::unique_ptr<Function> focus = byName("SetWidgetFocus", &pel);
    // SetWidgetFocus's third flag, hasValue, is N, so its setValue is dropped the same way.
    dynamic_cast<SelectControlSettingsType&>(*focus).setValue(RelativeFixedValue(false, 9));
    EXPECT_EQ(RelativeFixedValue(true, 0), dynamic_cast<SelectControlSettingsType&>(*focus).getValue());
}

TEST(FunctionKindsTest, MidiSettingsKeepMidiValues)
{
    FakePel pel;
    const std::pair<const char*, int> statuses[] = {
        {"MidiNoteOn", 0x90},           {"MidiNoteOff", 0x80},       {"MidiKeyPressure", 0xA0},
        {"MidiControllerChange", 0xB0}, {"ProgramChange", 0xC0},     {"MidiChannelPressure", 0xD0},
        {"MidiPitchBend", 0xE0},        {"MidiSongPosition", 0xF2},  {"MidiSongSelect", 0xF3},
        {"MidiBusSelect", 0xF5},        {"MidiTuneRequest", 0xF6},   {"MidiEndOfSysEx", 0xF7},
        {"MidiTimingTick", 0xF8},       {"MidiStartSong", 0xFA},     {"MidiContinueSong", 0xFB},
        {"MidiStopSong", 0xFC},         {"MidiActiveSensing", 0xFE}, {"MidiSystemReset", 0xFF},
    };
    // Each kind keeps its own fixed status byte, with the channel bits zero.
    for (const auto& [name, status] : statuses)
        EXPECT_EQ(status, dynamic_cast<MidiSettingsType&>(*byName(name, &pel)).getMessageType()) << name;

    struct SetterCase
    {
        const char* kind;
        int d1;
        // d2 and channel are char, so values such as -1 reach the setters unchanged.
        char d2;
        char channel;
        // After the setters.
        int expectedD1;
        int expectedD2;
        int expectedChannel;
    };
    // Note-on D1 200 becomes 127, note-off D1 -3 becomes 0, and pitch bend D1 20000 becomes 16383,
    // the 14-bit top. Pitch bend and the system kinds drop D2 to 0, the system kinds keep channel
    // -1 whatever is set, and stop song drops D1 to 0. Note-off keeps channel 20 here; the clamp
    // to 15 seen when executing is not applied by the setter.
    const SetterCase cases[] = {
        {"MidiNoteOn", 200, 100, 9, 127, 100, 9},     {"MidiNoteOn", 255, -1, -1, 255, 0, -1},
        {"MidiNoteOff", -3, 127, 20, 0, 127, 20},     {"MidiPitchBend", 20000, 50, 3, 16383, 0, 3},
        {"MidiSongPosition", 300, 50, 3, 300, 0, -1}, {"MidiSongSelect", 4, 50, 3, 4, 0, -1},
        {"MidiStopSong", 4, 50, 3, 0, 0, -1},
    };
    for (const SetterCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<Function> function = byName(c.kind, &pel);
        auto& settings = dynamic_cast<MidiSettingsType&>(*function);
        settings.setD1(c.d1);
        settings.setD2(c.d2);
        settings.setChannel(c.channel);
        // Zone and output are kept as set for every kind, the system kinds included.
        settings.setZone(4);
        settings.setOutput(2);
        EXPECT_EQ(c.expectedD1, settings.getD1());
        EXPECT_EQ(c.expectedD2, settings.getD2());
        EXPECT_EQ(c.expectedChannel, settings.getChannel());
        EXPECT_EQ(4, settings.getZone());
        EXPECT_EQ(2, settings.getOutput());
    }

    // Two controller changes that differ in their zone only are not equal.
    const std::unique_ptr<Function> first = byName("MidiControllerChange", &pel);
    const std::unique_ptr<Function> second = byName("MidiControllerChange", &pel);
    // equals compares the zone too, so zone 1 against the default is enough to make the two
    // functions differ.
    dynamic_cast<MidiSettingsType&>(*second).setZone(1);
    EXPECT_FALSE(first->equals(*second));
}
}  // namespace FunctionKindsTest
