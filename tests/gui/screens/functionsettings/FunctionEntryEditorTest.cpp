// The editor that key and joystick-button function panels share: which configurations a kind change gives a
// new function, and what the settings window shows of them.

#include "gui/screens/functionsettings/FunctionEntryEditor.h"

#include "FunctionSettingsFixture.h"
#include "functions/model/MidiSettingsType.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "resources/FunctionSettingsResources.h"

namespace FunctionSettingsTest::FunctionEntryEditorTest
{
using namespace Backend::FunctionManagement;
using Backend::ComputerInput::KeyConfiguration;
using Gui::FunctionSettingsWindow::FunctionEntryEditor;

namespace
{
// Entries given as "down/up" type names, "-" for none; an entry's keep-sending flag by a trailing "*".
KeyConfiguration configurationOf(const std::vector<std::string>& entries)
{
    // Every configuration is for key A; entry i gets its down and up functions from the type names
    // in order.
    KeyConfiguration configuration(Key(KeyCode('A')), true);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const std::string& entry = entries[i];
        // An entry without a slash would give both sides the whole text, since npos + 1 wraps to
        // 0; every entry here has one.
        const size_t slash = entry.find('/');
        const std::string downKind = entry.substr(0, slash);
        std::string upKind = entry.substr(slash + 1);
        // Only the up part carries the trailing star.
        const bool keep = !upKind.empty() && upKind.back() == '*';
        if (keep)
            upKind.pop_back();
        const int index = static_cast<int>(i);
        configuration.setDownFunction(FunctionFactory::createByTypeName(downKind, nullptr), index);
        configuration.setUpFunction(FunctionFactory::createByTypeName(upKind, nullptr), index);
        configuration.getEntries()[i].keepSending = keep;
    }
    return configuration;
}

std::string describe(const KeyConfiguration& configuration)
{
    // Writes down/up per entry, each followed by a space, so an empty configuration describes as
    // the empty string.
    std::string text;
    for (const auto& entry : configuration.getEntries())
        text += (entry.down ? entry.down->getTypeName() : "-") + "/" +
                (entry.up ? entry.up->getTypeName() : "-") + (entry.keepSending ? "*" : "") + " ";
    return text;
}
}  // namespace

using FunctionEntryEditorTest = FunctionSettingsFixture;

TEST_F(FunctionEntryEditorTest, AKindChangeReplacesAppendsOrLeavesAConfigurationOut)
{
    struct Case
    {
        const char* name;
        FunctionEntryEditor::Side side;
        std::vector<std::string> entries;
        int index;
        const char* kind;
        bool changed;
        const char* after;
    };
    const FunctionEntryEditor::Side DOWN = FunctionEntryEditor::Side::DOWN;
    const FunctionEntryEditor::Side UP = FunctionEntryEditor::Side::UP;
    // An existing index replaces that side's function and keeps the other side and the
    // keep-sending flag; an index equal to the entry count appends an entry; past it, negative, or
    // the same kind again, nothing changes. NoFunction clears one side but keeps the entry.
    const Case cases[] = {
        {"replace down",
         DOWN,
         {"MidiNoteOn/MidiNoteOff*"},
         0,
         "ChangeTempo",
         true,
         "ChangeTempo/MidiNoteOff* "},
        {"replace up", UP, {"MidiNoteOn/MidiNoteOff"}, 0, "ShowLayer", true, "MidiNoteOn/ShowLayer "},
        {"append down", DOWN, {"MidiNoteOn/-"}, 1, "MidiNoteOff", true, "MidiNoteOn/- MidiNoteOff/- "},
        {"append up", UP, {}, 0, "MidiNoteOff", true, "-/MidiNoteOff "},
        {"past the entries", DOWN, {"MidiNoteOn/-"}, 2, "MidiNoteOff", false, "MidiNoteOn/- "},
        {"negative index", DOWN, {"MidiNoteOn/-"}, -1, "MidiNoteOff", false, "MidiNoteOn/- "},
        {"same kind kept", DOWN, {"MidiNoteOn/-"}, 0, "MidiNoteOn", false, "MidiNoteOn/- "},
        {"none removes", UP, {"MidiNoteOn/MidiNoteOff"}, 0, "NoFunction", true, "MidiNoteOn/- "},
        {"none on a missing entry", DOWN, {}, 0, "NoFunction", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case; only the first slot of the configuration list is filled,
        // and the second is null.
        FunctionEntryEditor editor(*window, c.side);
        KeyConfiguration configuration = configurationOf(c.entries);
        const auto changed = editor.changeKind({&configuration, nullptr}, c.index, c.kind, nullptr);
        // With one configuration, a change returns one item and no change returns none.
        EXPECT_EQ(c.changed ? 1u : 0u, changed.size());
        EXPECT_EQ(c.after, describe(configuration));
    }
}

TEST_F(FunctionEntryEditorTest, TheWindowShowsTheNewFunctionsAndMixedValuesAreFound)
{
    FunctionEntryEditor editor(*window, FunctionEntryEditor::Side::DOWN);
    KeyConfiguration first = configurationOf({"MidiNoteOn/-*"});
    KeyConfiguration second = configurationOf({"ChangeTempo/-"});
    const FunctionEntryEditor::Configurations both = {&first, &second};
    // A note with keep-sending against a tempo change without it differs in both kind and flag,
    // and with mixed kinds refresh shows no function dialog.
    EXPECT_TRUE(editor.kindsDiffer(both, 0));
    EXPECT_TRUE(FunctionEntryEditor::keepSendingDiffers(both, 0));
    editor.refresh(both, 0);
    EXPECT_EQ(nullptr, visibleDialog());

    // Both become notes with default settings, and the dialog edits the new functions at once.
    editor.changeKind(both, 0, "MidiNoteOn", nullptr);
    EXPECT_FALSE(editor.kindsDiffer(both, 0));
    ASSERT_NE(nullptr, visibleDialog());
    // The D2 typed into the dialog lands in both configurations' new note functions.
    type(IDC_FS_D2, "33");
    for (KeyConfiguration* configuration : {&first, &second})
        EXPECT_EQ(33, dynamic_cast<MidiSettingsType&>(*configuration->getEntries()[0].down).getD2());

    // The list passed here holds a null slot; afterwards the two flags agree.
    FunctionEntryEditor::setKeepSending({&first, &second, nullptr}, 0, true);
    EXPECT_FALSE(FunctionEntryEditor::keepSendingDiffers(both, 0));
    // A missing configuration counts as no function, without keep-sending.
    EXPECT_TRUE(editor.kindsDiffer({&first, nullptr}, 0));
    EXPECT_TRUE(FunctionEntryEditor::keepSendingDiffers({&first, nullptr}, 0));
    // The help id for NoFunction differs from that of a real kind.
    EXPECT_EQ(IDS_HELP_NO_FUNCTION, FunctionEntryEditor::getHelpId("NoFunction", nullptr));
    EXPECT_NE(IDS_HELP_NO_FUNCTION, FunctionEntryEditor::getHelpId("MidiNoteOn", nullptr));
}
}  // namespace FunctionSettingsTest::FunctionEntryEditorTest
