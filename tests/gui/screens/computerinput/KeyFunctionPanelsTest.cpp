// The down and up function panels of the computer-keyboard screen: kinds chosen and settings typed for the
// selected keys reach the computer-input component, whose echo the panels show; control keys reach the
// keyboard hook.

#include "ComputerInputFixture.h"
#include "GuiOnCoreFixture.h"
#include "GuiTestSupport.h"
#include "backend/layers/LayerManager.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "base/OnOffToggle.h"
#include "base/PelGuiIF.h"
#include "base/PelUtils.h"
#include "base/ScratchFolder.h"
#include "functions/model/MidiSettingsType.h"
#include "functions/model/OnOffToggleSettingsType.h"
#include "functions/selection/SelectFunctions.h"
#include "gui/root/PelGui.h"
#include "gui/screens/computerinput/FunctionPanel.h"
#include "gui/screens/layers/LayerPanel.h"
#include "gui/screens/output/OutputPanel.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "pel/PelMessageManager.h"
#include "resources/ComputerInputResources.h"
#include "resources/FunctionSettingsResources.h"
#include "support/GdiObjectCount.h"

#include <memory>
#include <string>
#include <vector>

namespace KeyFunctionPanelsTest
{
namespace
{
using Backend::ComputerInput::KeyConfiguration;
using Backend::FunctionManagement::MidiSettingsType;
using Gui::ComputerInput::FunctionPanel;

// Key codes as virtual-key codes, which for letters are their capital ASCII codes.
const int KEY_A = 'A';
const int KEY_S = 'S';
const int KEY_D = 'D';
const int KEY_F = 'F';

// A choice in a panel's function list, as the list makes it: the change notice is a posted message.
void chooseKind(FunctionPanel& panel, const std::string& kind)
{
    const auto& items = panel.getFunctionList().getItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key == kind)
        {
            // true makes the list post its change notice, as a user choice does; the pump then
            // handles it. A name not in the list fails the test.
            panel.getFunctionList().setSelectedIndex(static_cast<int>(i), true);
            TestSupport::pumpMessages();
            return;
        }
    FAIL() << "no kind " << kind;
}

int heightOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// The settings dialog the panel's settings window shows, null when none (or one without fields).
HWND shownDialog(FunctionPanel& panel)
{
    // Walks the settings window's children and returns the first that is visible and more than 0
    // pixels high, so hidden dialogs and empty ones count as none.
    for (HWND child = GetWindow(panel.getSettingsWindow().getWindow(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && heightOf(child) > 0)
            return child;
    return nullptr;
}

// Typed by the user into the shown dialog: the text replaced, as a keystroke does.
void typeInto(FunctionPanel& panel, int id, const std::string& typed)
{
    const HWND edit = GetDlgItem(shownDialog(panel), id);
    ASSERT_NE(nullptr, edit) << id;
    // The edit control sends its change notice when its text is set this way, so the dialog reacts
    // as if the text were typed.
    SetWindowTextA(edit, typed.c_str());
}

void clickItem(FunctionPanel& panel, int id)
{
    const HWND button = GetDlgItem(shownDialog(panel), id);
    ASSERT_NE(nullptr, button) << id;
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

std::string itemText(HWND dialog, int id)
{
    char text[64] = {};
    // The text is cut to fit 64 bytes.
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

const MidiSettingsType* midiOf(const KeyConfiguration* configuration, int index)
{
    // Null when there is no configuration or no entry at index, and, through the dynamic_cast,
    // when the entry's down function is not a MIDI one.
    if (configuration == nullptr || index >= static_cast<int>(configuration->getEntries().size()))
        return nullptr;
    return dynamic_cast<const MidiSettingsType*>(
        configuration->getEntries()[static_cast<size_t>(index)].down.get());
}

class KeyFunctionPanelsTest : public ComputerInputFixture
{
  protected:
    FunctionPanel& down() { return screen().getSettingsPanel().getDownFunctionPanel(); }
    FunctionPanel& up() { return screen().getSettingsPanel().getUpFunctionPanel(); }
    Gui::Button& repeat() { return screen().getSettingsPanel().getDownFunctionPanel().getRepeatButton(); }
    // A GRAYTEXT list means the selected keys have different kinds at the shown entry.
    bool listMarked(FunctionPanel& panel)
    {
        return Gui::WindowProperties::hasFlag(panel.getFunctionList().getWindow(), "GRAYTEXT");
    }
    // The first code replaces the selection with a plain right click; the rest are added with
    // Control. The list must not be empty.
    void select(const std::vector<int>& codes)
    {
        rightClick(codes[0]);
        for (size_t i = 1; i < codes.size(); ++i)
            mainPanel().selectByRightClick(key(codes[i]), true, false);
    }
    KeyConfiguration withNote(int code, int velocity, bool keepSending)
    {
        KeyConfiguration result = configuration(key(code), {"MidiNoteOn"});
        // Velocity is stored as D2, narrowed to char; keepSending is the entry's repeat flag.
        dynamic_cast<MidiSettingsType&>(*result.getEntries()[0].down).setD2(static_cast<char>(velocity));
        result.getEntries()[0].keepSending = keepSending;
        return result;
    }
};

TEST_F(KeyFunctionPanelsTest, AKeyWithoutFunctionsShowsNoneAndTheChosenKindBecomesItsFirstEntry)
{
    rightClick(KEY_A);
    // A has no configuration, so the list shows NoFunction with its help and ">" is disabled.
    EXPECT_EQ("NoFunction", down().getFunctionList().getSelectedKey());
    EXPECT_EQ(IDS_HELP_NO_FUNCTION,
              Gui::WindowProperties::getInt(down().getFunctionList().getWindow(), "HELP"));
    EXPECT_FALSE(IsWindowEnabled(settings().getNextButton().getWindow()));
    const int panelHeight = heightOf(down().getWindow());

    chooseKind(down(), "MidiNoteOn");
    settle();
    const KeyConfiguration* stored = backendConfiguration(key(KEY_A));
    ASSERT_NE(nullptr, stored);
    ASSERT_EQ(1u, stored->getEntries().size());
    EXPECT_EQ("MidiNoteOn", stored->getDownFunctionName(0));
    // Only the down edge has a function; the up side of the new entry is empty.
    EXPECT_FALSE(stored->getEntries()[0].up);
    ASSERT_NE(nullptr, screen().getKeys().find(key(KEY_A)));
    EXPECT_EQ(*stored, *screen().getKeys().find(key(KEY_A)));
    EXPECT_TRUE(IsWindowEnabled(settings().getNextButton().getWindow()));
    EXPECT_NE(IDS_HELP_NO_FUNCTION,
              Gui::WindowProperties::getInt(down().getFunctionList().getWindow(), "HELP"));
    // The panel grows by the MIDI dialog and its spacing; the up panel still shows none.
    const HWND dialog = shownDialog(down());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Note:", itemText(dialog, IDC_FS_D1_LABEL));
    const int settingsHeight = heightOf(down().getSettingsWindow().getWindow());
    EXPECT_GT(settingsHeight, 0);
    EXPECT_TRUE(TestSupport::pumpUntil(
        [&] { return heightOf(down().getWindow()) == panelHeight + settingsHeight + 8; }));
    EXPECT_EQ("NoFunction", up().getFunctionList().getSelectedKey());

    // None again takes the function away and the panel back to its own height; the entry stays.
    chooseKind(down(), "NoFunction");
    settle();
    ASSERT_NE(nullptr, backendConfiguration(key(KEY_A)));
    EXPECT_EQ(1u, backendConfiguration(key(KEY_A))->getEntries().size());
    EXPECT_EQ("NoFunction", backendConfiguration(key(KEY_A))->getDownFunctionName(0));
    EXPECT_EQ(nullptr, shownDialog(down()));
    EXPECT_TRUE(TestSupport::pumpUntil([&] { return heightOf(down().getWindow()) == panelHeight; }));
}

TEST_F(KeyFunctionPanelsTest, AKindChosenForSeveralKeysReplacesAppendsOrLeavesAKeyOut)
{
    KeyConfiguration kept = configuration(key(KEY_F), {"MidiNoteOn", "MidiNoteOff"});
    // F's second entry already has MidiNoteOff, with D1 set to 70.
    dynamic_cast<MidiSettingsType&>(*kept.getEntries()[1].down).setD1(70);
    screen().postKeyConfigurations({configuration(key(KEY_A), {"MidiNoteOn", "ChangeTempo"}),
                                    configuration(key(KEY_S), {"MidiNoteOn"}), kept},
                                   true);
    settle();
    select({KEY_A, KEY_S, KEY_D, KEY_F});
    settings().setFunctionIndex(1);
    // At entry 1 the kinds differ: A has ChangeTempo, S has no such entry, D has no configuration
    // and F has MidiNoteOff.
    screen().refreshSettingsPanel();
    // Different kinds at the entry: the list is marked and no dialog shows.
    EXPECT_TRUE(listMarked(down()));
    EXPECT_EQ(nullptr, shownDialog(down()));
    EXPECT_EQ("ChangeTempo", down().getFunctionList().getSelectedKey());

    hookCalls().clear();
    chooseKind(down(), "MidiNoteOff");
    settle();
    struct Case
    {
        int code;
        size_t entries;  // 0: no configuration in the component
        int d1;          // of entry 2's new function; -1 for a default one
    };
    // A's ChangeTempo is replaced and S gains a second entry, both with default settings. D stays
    // without configuration, and F keeps its 70 because it already had that kind.
    const Case cases[] = {{KEY_A, 2, -1}, {KEY_S, 2, -1}, {KEY_D, 0, 0}, {KEY_F, 2, 70}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.code)));
        const KeyConfiguration* stored = backendConfiguration(key(c.code));
        if (c.entries == 0)
        {
            EXPECT_EQ(nullptr, stored);
            continue;
        }
        ASSERT_NE(nullptr, stored);
        ASSERT_EQ(c.entries, stored->getEntries().size());
        EXPECT_EQ("MidiNoteOn", stored->getDownFunctionName(0));
        EXPECT_EQ("MidiNoteOff", stored->getDownFunctionName(1));
        if (c.d1 >= 0)
        {
            EXPECT_EQ(c.d1, midiOf(stored, 1)->getD1());
        }
    }
    // F already had the kind: it was not posted, so only A and S came back.
    EXPECT_EQ((std::vector<std::string>{"exclude A false", "exclude S false", "clearControlKeys"}),
              hookCalls());
    // D has no entry 1, so the kinds still differ; the screen made no configuration for it either.
    EXPECT_TRUE(listMarked(down()));
    EXPECT_EQ(nullptr, screen().getKeys().find(key(KEY_D)));
}

TEST_F(KeyFunctionPanelsTest, MixedValuesAreMarkedAndAnEditReachesEverySelectedKey)
{
    // A has velocity 90 with repeat on; S and D have 30 with repeat off. The kinds match, so the
    // list is not marked, but REPEAT is gray and D2 shows "?".
    screen().postKeyConfigurations(
        {withNote(KEY_A, 90, true), withNote(KEY_S, 30, false), withNote(KEY_D, 30, false)}, true);
    settle();
    select({KEY_A, KEY_S, KEY_D});
    EXPECT_FALSE(listMarked(down()));
    EXPECT_TRUE(Gui::WindowProperties::hasFlag(repeat().getWindow(), "GRAYTEXT"));
    EXPECT_TRUE(repeat().isChecked());
    const HWND dialog = shownDialog(down());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("?", itemText(dialog, IDC_FS_D2));

    typeInto(down(), IDC_FS_D2, "100");
    // A full click on REPEAT, down and up, settles it to a single state and clears the mixed mark.
    SendMessageA(repeat().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(repeat().getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(Gui::WindowProperties::hasFlag(repeat().getWindow(), "GRAYTEXT"));
    settle();
    for (int code : {KEY_A, KEY_S, KEY_D})
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(code)));
        const KeyConfiguration* stored = backendConfiguration(key(code));
        ASSERT_NE(nullptr, midiOf(stored, 0));
        EXPECT_EQ(100, midiOf(stored, 0)->getD2());
        // Every key now has the state the button shows, whichever it was.
        EXPECT_EQ(repeat().isChecked(), stored->getEntries()[0].keepSending);
        EXPECT_EQ(*stored, *screen().getKeys().find(key(code)));
    }

    // REPEAT with a key that lacks the shown entry: that key is still posted, unchanged.
    select({KEY_A, KEY_F});
    // Index 0 exists for A but not for F, which has no configuration at all.
    settings().setFunctionIndex(0);
    screen().refreshSettingsPanel();
    const bool before = repeat().isChecked();
    SendMessageA(repeat().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    settle();
    // The direct button-down alone flipped A's repeat.
    EXPECT_EQ(!before, backendConfiguration(key(KEY_A))->getEntries()[0].keepSending);
    ASSERT_NE(nullptr, backendConfiguration(key(KEY_F)));
    // F now has a configuration in the component, with no entries.
    EXPECT_TRUE(backendConfiguration(key(KEY_F))->getEntries().empty());
}

TEST_F(KeyFunctionPanelsTest, ChangingTheKindAndTypingBeforeTheEchoEditsTheNewFunctions)
{
    screen().postKeyConfigurations({withNote(KEY_A, 90, false), withNote(KEY_S, 90, false)}, true);
    settle();
    select({KEY_A, KEY_S});
    // The list's notice sent rather than posted, and the typing at once: the echo is still to come.
    auto& list = down().getFunctionList();
    // false selects the item without posting a notice. The notice is then sent directly, so the
    // kind change is posted to the backend and the typing below follows before any echo is
    // handled.
    for (size_t i = 0; i < list.getItems().size(); ++i)
        if (list.getItems()[i].key == "MidiControllerChange")
            list.setSelectedIndex(static_cast<int>(i), false);
    SendMessageA(down().getWindow(), Gui::WidgetMessages::UD_COMBOBOXCHANGE,
                 reinterpret_cast<WPARAM>(list.getWindow()), IDC_FS_FUNCTION_LIST);
    typeInto(down(), IDC_FS_D2, "77");
    settle();
    for (int code : {KEY_A, KEY_S})
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(code)));
        const KeyConfiguration* stored = backendConfiguration(key(code));
        ASSERT_NE(nullptr, stored);
        EXPECT_EQ("MidiControllerChange", stored->getDownFunctionName(0));
        EXPECT_EQ(77, midiOf(stored, 0)->getD2());
        // The screen keeps what the user typed, not the echo of the kind change before it.
        EXPECT_EQ(*stored, *screen().getKeys().find(key(code)));
    }
    EXPECT_EQ("77", itemText(shownDialog(down()), IDC_FS_D2));
}

TEST_F(KeyFunctionPanelsTest, AKeyMadeNotGlobalBeforeTheEchoOfAKindChangeStaysOutOfTheHook)
{
    screen().postKeyConfigurations({withNote(KEY_A, 90, false)}, true);
    settle();
    select({KEY_A});
    // The kind changed, then the key made not global at once: the kind's echo is still to come.
    auto& list = down().getFunctionList();
    for (size_t i = 0; i < list.getItems().size(); ++i)
        if (list.getItems()[i].key == "MidiControllerChange")
            list.setSelectedIndex(static_cast<int>(i), false);
    SendMessageA(down().getWindow(), Gui::WidgetMessages::UD_COMBOBOXCHANGE,
                 reinterpret_cast<WPARAM>(list.getWindow()), IDC_FS_FUNCTION_LIST);
    // Cleared here, so only calls from the global click onward are read below.
    hookCalls().clear();
    SendMessageA(settings().getGlobalKeyButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    settle();
    ASSERT_NE(nullptr, backendConfiguration(key(KEY_A)));
    EXPECT_FALSE(backendConfiguration(key(KEY_A))->global);
    EXPECT_FALSE(screen().getKeys().find(key(KEY_A))->global);
    // Whatever the hook was told last about A: it stays excluded.
    std::string last;
    for (const std::string& call : hookCalls())
        if (call.rfind("exclude A ", 0) == 0)
            last = call;
    EXPECT_EQ(last, "exclude A true");
}

TEST_F(KeyFunctionPanelsTest, ChangeGlobalKeyboardOnEitherEdgeRegistersAControlKeyOfItsMode)
{
    rightClick(KEY_A);
    // Each kind change sends "exclude A false", then clears and re-sends the control keys. After
    // the down change that is one down line; after the up change it is both edges. The mode -1
    // matches the toggle case below.
    chooseKind(down(), "ChangeGlobalKeyboard");
    chooseKind(up(), "ChangeGlobalKeyboard");
    settle();
    EXPECT_EQ((std::vector<std::string>{"exclude A false", "clearControlKeys", "control A down -1",
                                        "exclude A false", "clearControlKeys", "control A down -1",
                                        "control A up -1"}),
              hookCalls());
    struct Case
    {
        const char* name;
        bool upSide;
        int button;
        const char* expected;
    };
    // The mode follows the button: ON gives 1, OFF gives 0 and TOGGLE gives -1.
    const Case cases[] = {
        {"down on", false, IDC_FS_ON, "control A down 1"},
        {"down off", false, IDC_FS_OFF, "control A down 0"},
        {"up on", true, IDC_FS_ON, "control A up 1"},
        {"down toggle", false, IDC_FS_TOGGLE, "control A down -1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        hookCalls().clear();
        clickItem(c.upSide ? up() : down(), c.button);
        settle();
        // Only the control list is rebuilt: the clear, then the down line, then the up line, so
        // the changed edge is at index 1 for down and 2 for up.
        ASSERT_EQ(3u, hookCalls().size());
        EXPECT_EQ("clearControlKeys", hookCalls()[0]);
        EXPECT_EQ(c.expected, hookCalls()[c.upSide ? 2 : 1]);
    }
}

TEST_F(KeyFunctionPanelsTest, APresetLoadRebuildsTheHookListsAndShowsTheFirstEntry)
{
    ScratchFolder scratch;
    Backend::PelUtils::setLocalAppDataPath(scratch.getPath());
    KeyConfiguration control = configuration(key(KEY_S, true), {"ChangeGlobalKeyboard"});
    // The OFF mode shows up as 0 in the control line after the load.
    dynamic_cast<Backend::FunctionManagement::OnOffToggleSettingsType&>(*control.getEntries()[0].down)
        .setType(OnOffToggle(OnOffToggle::OFF));
    screen().postKeyConfigurations({configuration(key(KEY_A), {"MidiNoteOn", "MidiNoteOff"}, false), control},
                                   true);
    settle();
    screen().savePreset("Two keys", false);
    // The preset holds A, not global, and Shift+S. The current keys are replaced by A with two
    // ChangeTempo entries, and entry 1 is shown.
    screen().postKeyConfigurations({configuration(key(KEY_A), {"ChangeTempo", "ChangeTempo"})}, true);
    settle();
    rightClick(KEY_A);
    settings().setFunctionIndex(1);
    screen().refreshSettingsPanel();
    EXPECT_EQ("ChangeTempo", down().getFunctionList().getSelectedKey());

    hookCalls().clear();
    mainPanel().loadPreset("Two keys");
    settle();
    // The load rebuilds both hook lists from scratch: A is excluded because it is not global, and
    // Shift+S is registered with mode 0.
    EXPECT_EQ((std::vector<std::string>{"clearExclude", "exclude A true", "clearControlKeys",
                                        "control Shift S down 0"}),
              hookCalls());
    EXPECT_EQ(0, settings().getFunctionIndex());
    EXPECT_EQ("MidiNoteOn", down().getFunctionList().getSelectedKey());
    EXPECT_NE(nullptr, shownDialog(down()));
    Backend::PelUtils::setLocalAppDataPath("");
}

TEST_F(KeyFunctionPanelsTest, TheGuiRootsCallsReachThePanels)
{
    // The placeholders became the list and REPEAT, each with its help.
    EXPECT_EQ("DownFunctionPanel", Gui::WindowText::getWindowTextAsString(down().getWindow()));
    EXPECT_EQ("UpFunctionPanel", Gui::WindowText::getWindowTextAsString(up().getWindow()));
    EXPECT_EQ(GetDlgItem(down().getWindow(), IDC_FS_REPEAT), repeat().getWindow());
    EXPECT_EQ(IDS_HELP_REPEAT, Gui::WindowProperties::getInt(repeat().getWindow(), "HELP"));
    // Only the down panel has REPEAT.
    EXPECT_EQ(nullptr, GetDlgItem(up().getWindow(), IDC_FS_REPEAT));
    for (FunctionPanel* panel : {&down(), &up()})
    {
        EXPECT_EQ(GetDlgItem(panel->getWindow(), IDC_FS_FUNCTION_LIST), panel->getFunctionList().getWindow());
        ASSERT_FALSE(panel->getFunctionList().getItems().empty());
        // NoFunction is the first item in both lists.
        EXPECT_EQ("NoFunction", panel->getFunctionList().getItems()[0].key);
    }

    screen().postKeyConfigurations({configuration(key(KEY_A), {"MidiNoteOn", "MidiNoteOn"})}, true);
    settle();
    rightClick(KEY_A);
    // New output ports reach the MIDI dialogs of both settings windows.
    std::vector<Backend::MidiEngine::MidiOutputPort> ports(1);
    ports[0].name = "Synth Module";
    ports[0].exists = true;
    ports[0].enabled = true;
    // The fake core is given the same ports the GUI is told about.
    core.midiOutputPorts = ports;
    gui->handleMidiOutputPortsChanged(ports);
    const HWND out = GetDlgItem(shownDialog(down()), IDC_FS_OUT);
    // The ComboBox object is stored as a property on its window.
    const auto* outList = static_cast<Gui::ComboBox*>(GetPropA(out, Gui::ComboBox::WINDOW_PROPERTY));
    ASSERT_NE(nullptr, outList);
    // Two items: the new port is item 1, after the list's first item.
    ASSERT_EQ(2u, outList->getItems().size());
    EXPECT_EQ("Synth Module", outList->getItems()[1].text);

    // A program change shows the first entry again.
    settings().setFunctionIndex(1);
    screen().refreshSettingsPanel();
    // A program change sets the shown entry back to 0 and rebuilds its dialog.
    gui->handleProgramChanged(Backend::Program());
    EXPECT_EQ(0, settings().getFunctionIndex());
    EXPECT_EQ("MidiNoteOn", down().getFunctionList().getSelectedKey());
    EXPECT_NE(nullptr, shownDialog(down()));
}

TEST_F(KeyFunctionPanelsTest, SwitchingKindsAndDialogsLeavesNoGdiObjectBehind)
{
    rightClick(KEY_A);
    const auto cycle = [this] {
        // Every kind goes through both panels and is settled each time, so dialogs are made and
        // thrown away on each pass.
        for (const char* kind : {"MidiNoteOn", "ChangeTempo", "ShowLayer", "SelectControl", "NoFunction"})
        {
            chooseKind(down(), kind);
            chooseKind(up(), kind);
            settle();
        }
        RedrawWindow(screen().getWindow(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TestSupport::pumpMessages();
    };
    // Whatever the first paint of each dialog makes once (and keeps) is made before counting.
    cycle();
    cycle();
    const int before = Support::countGdiObjects();
    // Ten cycles after two warm-up cycles: any object a cycle leaves behind would add up here.
    for (int i = 0; i < 10; ++i)
        cycle();
    EXPECT_EQ(before, Support::countGdiObjects());
}

// The real core with its GUI in a visible host window and a recording MIDI player, driven by window
// messages only.
class KeyFunctionsOnTheCoreTest : public GuiOnCoreFixture
{
  protected:
    void SetUp() override
    {
        GuiOnCoreFixture::SetUp();
        // The GUI is shown before the port and the layer are set, so it receives their updates
        // too.
        startGui();
        ASSERT_NE(gui, nullptr);
        gui->showComputerInput(true);
        Backend::MidiEngine::MidiOutputPort port;
        port.index = 0;
        port.name = "Synth";
        port.enabled = true;
        port.exists = true;
        messages().sendSetMidiOutputPorts({port});
        // One layer of every note, which plays what the keys send.
        Backend::Layers::LayerMessageManager& layers =
            static_cast<Gui::PelGui&>(*gui).getOutputPanel().getLayerPanel().getBackendManager();
        std::vector<Backend::Layers::Layer> one(1);
        one[0].id = 0;
        layers.postSetLayers(one);
        layers.postUpdateLayers({}, true);
        // barrier and then the pump: the layer posts are handled first, then their echoes.
        barrier();
        TestSupport::pumpMessages();
    }

    void TearDown() override
    {
        if (gui)
            gui->destroy();
        GuiOnCoreFixture::TearDown();
    }

    Gui::ComputerInput::ComputerInputPanel& screen()
    {
        return static_cast<Gui::PelGui&>(*gui).getComputerInputPanel();
    }
    FunctionPanel& down() { return screen().getSettingsPanel().getDownFunctionPanel(); }
    FunctionPanel& up() { return screen().getSettingsPanel().getUpFunctionPanel(); }
    HWND keyboardWindow() { return screen().getKeyboard().getWindow(); }
    // The same centre of the key's rect as in ComputerInputFixture, which this fixture does not
    // derive from.
    static LPARAM pointOf(int code)
    {
        RECT rect = {};
        EXPECT_TRUE(Gui::ComputerInput::ComputerKeyboardCtl::getKeyRect(code, rect));
        return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    const KeyConfiguration* coreConfiguration(const Key& key)
    {
        // Waits until earlier posts are handled, so the map read below includes them.
        barrier();
        return pel->getComputerInputManager().getKeys().find(key);
    }
    // After every earlier post was handled, the echoes too.
    void settle()
    {
        barrier();
        TestSupport::pumpMessages();
    }
    // The messages a left click on the key plays.
    std::vector<Backend::MidiEngine::PelMidiMessage> click(int code, size_t expected)
    {
        // Throws away anything played before the click.
        player.takePlayed();
        SendMessageA(keyboardWindow(), WM_LBUTTONDOWN, MK_LBUTTON, pointOf(code));
        SendMessageA(keyboardWindow(), WM_LBUTTONUP, 0, pointOf(code));

        barrier();
        std::vector<Backend::MidiEngine::PelMidiMessage> played;
        const DWORD start = GetTickCount();
        // Plays one tick at a time until the expected count arrives or 10 seconds pass. tick is a
        // member, so time keeps moving forward from one click to the next; the unsigned
        // subtraction stays correct if GetTickCount wraps.
        for (; played.size() < expected && GetTickCount() - start < 10000; ++tick)
        {
            core->playTimeSlice(tick, tick + 1);
            for (const FakeMidiPlayer::Played& one : player.takePlayed())
                played.push_back(one.message);
            SwitchToThread();
        }
        return played;
    }

    // The first time slice starts at tick 1000.
    int32_t tick = 1000;
};

TEST_F(KeyFunctionsOnTheCoreTest, ANoteChosenAndTypedForAPlaysWhenAIsClickedAndShiftPlaysShiftA)
{
    const Key a{KeyCode(KEY_A)};
    SendMessageA(keyboardWindow(), WM_RBUTTONDOWN, MK_RBUTTON, pointOf(KEY_A));
    SendMessageA(keyboardWindow(), WM_RBUTTONUP, 0, pointOf(KEY_A));
    chooseKind(down(), "MidiNoteOn");
    settle();
    typeInto(down(), IDC_FS_D1, "D2");
    typeInto(down(), IDC_FS_D2, "100");
    settle();
    const KeyConfiguration* stored = coreConfiguration(a);
    ASSERT_NE(nullptr, midiOf(stored, 0));
    // The note typed as "D2" is stored as 38; with no zone chosen the zone is -1.
    EXPECT_EQ(38, midiOf(stored, 0)->getD1());
    EXPECT_EQ(-1, midiOf(stored, 0)->getZone());
    EXPECT_EQ(100, midiOf(stored, 0)->getD2());
    // With one entry stored, ">" can step to an empty second entry.
    EXPECT_TRUE(
        IsWindowEnabled(screen().getSettingsPanel().getMainSettingsPanel().getNextButton().getWindow()));
    // The note's end on the same entry's up side.
    chooseKind(up(), "MidiNoteOff");
    settle();
    typeInto(up(), IDC_FS_D1, "D2");
    settle();
    ASSERT_EQ(1u, coreConfiguration(a)->getEntries().size());
    EXPECT_EQ("MidiNoteOff", coreConfiguration(a)->getUpFunctionName(0));

    const auto played = click(KEY_A, 2);
    ASSERT_EQ(2u, played.size());
    EXPECT_TRUE(played[0].isNoteOn());
    EXPECT_EQ(38, played[0].getD1());
    EXPECT_EQ(100, played[0].getD2());
    // The end of the note comes either as a note off or as a note on with velocity 0, on the same
    // note, 38.
    EXPECT_TRUE(played[1].isNoteOff() || (played[1].isNoteOn() && played[1].getD2() == 0));
    EXPECT_EQ(38, played[1].getD1());

    // SHIFT on: the selection and the clicks are Shift+A's.
    Gui::Button* shift = screen().getMainPanel().getButton(IDC_CI_SHIFT);
    ASSERT_NE(nullptr, shift);
    SendMessageA(shift->getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(shift->getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    // With SHIFT on, the selection becomes Shift+A, which has no configuration yet.
    EXPECT_EQ("NoFunction", down().getFunctionList().getSelectedKey());
    chooseKind(down(), "ProgramChange");
    settle();
    typeInto(down(), IDC_FS_D1, "5");
    settle();
    // A program change is a MIDI function too, so midiOf finds it.
    ASSERT_NE(nullptr, midiOf(coreConfiguration(Key(KeyCode(KEY_A), true, false, false, false)), 0));
    // Without UP MOD the release runs plain A's up side: its note off follows.
    const auto shifted = click(KEY_A, 2);
    ASSERT_EQ(2u, shifted.size());
    EXPECT_TRUE(shifted[0].isProgramChange());
    EXPECT_EQ(5, shifted[0].getD1());
    EXPECT_TRUE(shifted[1].isNoteOff());
    // Plain A still has its single entry; the Shift+A configuration was added beside it.
    ASSERT_NE(nullptr, coreConfiguration(a));
    EXPECT_EQ(1u, coreConfiguration(a)->getEntries().size());
}
}  // namespace
}  // namespace KeyFunctionPanelsTest
