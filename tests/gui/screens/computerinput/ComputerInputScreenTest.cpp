// The computer-keyboard screen in the GUI root, on a fake core with the real computer-input component: real
// window messages in, the component's own state checked after its echo.

#include "ComputerInputFixture.h"
#include "base/PelUtils.h"
#include "base/ScratchFolder.h"
#include "dialogs/DialogSeams.h"
#include "functions/model/MidiSettingsType.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/keyboard/ComputerInputGuiMessages.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "resources/ComputerInputResources.h"
#include "support/GdiObjectCount.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ComputerInputScreenTest
{
namespace
{
using Gui::ComputerInput::ComputerKeyboardCtl;

// Virtual-key codes: Escape is 27 and Tab is 9, and letters and digits use their capital ASCII
// codes.
const int ESCAPE = 27;
const int TAB = 9;
const int A = 'A';
const int S = 'S';
const int D = 'D';
const int F = 'F';
const int G = 'G';
const int H = 'H';
const int ONE = '1';

// An empty subclass, so these tests get their own suite name on the shared fixture.
class ComputerInputScreenTest : public ComputerInputFixture
{
};

TEST_F(ComputerInputScreenTest, RightClicksMakeTheEditSelectionAndShowTheSettingsPanel)
{
    EXPECT_FALSE(settingsShown());
    rightClick(A);
    EXPECT_EQ(std::vector<Key>{key(A)}, selectedKeys());
    EXPECT_TRUE(settingsShown());
    rightClick(A);
    EXPECT_TRUE(selectedKeys().empty());
    EXPECT_FALSE(settingsShown());

    // Control adds and removes, also the only key; Shift extends from the current key in key order.
    mainPanel().selectByRightClick(key(A), true, false);
    // The two middle arguments are Control and Shift. Two Control clicks on A add it and then
    // remove it, even when it is the only selected key.
    mainPanel().selectByRightClick(key(A), true, false);
    EXPECT_TRUE(selectedKeys().empty());
    rightClick(A);
    // Shift from A to F takes every key between them in the control's order, giving A, S, D, F,
    // and F becomes the current key.
    mainPanel().selectByRightClick(key(F), false, true);
    EXPECT_EQ((std::vector<Key>{key(A), key(S), key(D), key(F)}), selectedKeys());
    EXPECT_EQ(key(F), mainPanel().getCurrent(0));
    // Shift on a selected key among several extends the range but keeps the current key.
    mainPanel().selectByRightClick(key(S), false, true);
    EXPECT_EQ(key(F), mainPanel().getCurrent(0));
    EXPECT_EQ(4u, selectedKeys().size());
    // A plain right click on one of several keeps only that one.
    rightClick(S);
    EXPECT_EQ(std::vector<Key>{key(S)}, selectedKeys());
    EXPECT_TRUE(settingsShown());
}

TEST_F(ComputerInputScreenTest, ModifierButtonsMoveTheSelectionAndAreEnabledByTheSelectedKeys)
{
    // Which modifier buttons are enabled depends on the selected key: with 1 selected WIN is off
    // and CONTROL is on, and with Escape selected only SHIFT of these stays on.
    rightClick(ONE);
    EXPECT_FALSE(IsWindowEnabled(mainPanel().getButton(IDC_CI_WIN)->getWindow()));
    EXPECT_TRUE(IsWindowEnabled(mainPanel().getButton(IDC_CI_CONTROL)->getWindow()));
    rightClick(ESCAPE);
    EXPECT_FALSE(IsWindowEnabled(mainPanel().getButton(IDC_CI_CONTROL)->getWindow()));
    EXPECT_FALSE(IsWindowEnabled(mainPanel().getButton(IDC_CI_ALT)->getWindow()));
    EXPECT_TRUE(IsWindowEnabled(mainPanel().getButton(IDC_CI_SHIFT)->getWindow()));

    rightClick(A);
    // Tab is added with Control. Pressing SHIFT turns both keys into their shifted forms and sets
    // the function index back to 0; Tab comes first because selectedKeys walks in the control's
    // order.
    mainPanel().selectByRightClick(key(TAB), true, false);
    settings().setFunctionIndex(2);
    pressButton(IDC_CI_SHIFT);
    EXPECT_EQ((std::vector<Key>{key(TAB, true), key(A, true)}), selectedKeys());
    EXPECT_EQ(0, settings().getFunctionIndex());
    // A key added while SHIFT is on comes back with the others.
    rightClick(S);
    mainPanel().selectByRightClick(key(TAB, true), true, false);
    pressButton(IDC_CI_SHIFT);
    EXPECT_EQ((std::vector<Key>{key(TAB), key(S)}), selectedKeys());

    // Select All under SHIFT takes the usable shifted keys only; the function index stays.
    pressButton(IDC_CI_SHIFT);
    settings().setFunctionIndex(1);
    mainPanel().handleFunctionCommand(ID_CI_SELECT_ALL);
    const std::vector<Key> all = selectedKeys();
    EXPECT_EQ(1, settings().getFunctionIndex());
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](const Key& k) { return k.shift && k.isUsable(); }));
    const auto& layout = ComputerKeyboardCtl::getLayout();
    // The count equals the layout entries whose shifted key is usable, so Select All took every
    // one of them and nothing else.
    EXPECT_EQ(static_cast<size_t>(
                  std::count_if(layout.begin(), layout.end(),
                                [](const auto& entry) { return key(entry.code, true).isUsable(); })),
              all.size());
    EXPECT_NE(all.end(), std::find(all.begin(), all.end(), key(A, true)));
    // Inverting a full selection leaves nothing, and with no key selected the settings panel
    // hides.
    mainPanel().handleFunctionCommand(ID_CI_INVERT_SELECTION);
    EXPECT_TRUE(selectedKeys().empty());
    EXPECT_FALSE(settingsShown());
}

TEST_F(ComputerInputScreenTest, LeftPressesPlayTheKeyWithTheChosenModifiers)
{
    // The entry is configured on Shift+Control+A, with a note on for the down edge and a note off
    // for the up edge.
    KeyConfiguration played = configuration(key(A, true, true), {"MidiNoteOn"});
    played.setUpFunction(Backend::FunctionManagement::FunctionFactory::createByTypeName("MidiNoteOff", &core),
                         0);
    screen().postKeyConfigurations({played}, true);
    // The up functions of the key as held, not of the plain key.
    pressButton(IDC_CI_UP_MOD);
    EXPECT_TRUE(screen().getUseKeyUpMod());
    // The UP MOD press is settled first, so anything it posts is done before the log is cleared
    // below.
    settle();
    pressButton(IDC_CI_SHIFT);
    pressButton(IDC_CI_CONTROL);
    // Cleared so that only the calls caused by this click are counted.
    core.log.clear();
    const HWND window = keyboard().getWindow();
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, pointOf(A));
    // The pressed state is set while the message is handled; the backend call is checked only
    // after waitForBackendThread.
    EXPECT_TRUE(keyboard().getKeyState(key(A, true, true)).pressed);
    core.waitForBackendThread();
    ASSERT_EQ(1u, core.log.getCalls().size());
    // Position 0 means the single logged call starts with "playMidi(".
    EXPECT_EQ(0u, core.log.getCalls()[0].find("playMidi("));
    // Leaving the picture releases the key at once; the later release does nothing.
    SendMessageA(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(keyboard().getKeyState(key(A, true, true)).pressed);
    SendMessageA(window, WM_LBUTTONUP, 0, pointOf(A));
    core.waitForBackendThread();
    // Two calls in all: the second comes from WM_MOUSELEAVE, so the button-up added nothing.
    EXPECT_EQ(2u, core.log.getCalls().size());
}

TEST_F(ComputerInputScreenTest, TypedKeysLightTheirKeyOnThePicture)
{
    // No settle is needed: the GUI's key handlers light the key while they run.
    gui->handleKeyDown('A', 0);
    EXPECT_TRUE(keyboard().getKeyState(key(A)).pressed);
    gui->handleKeyUp('A', 0);
    EXPECT_FALSE(keyboard().getKeyState(key(A)).pressed);
}

TEST_F(ComputerInputScreenTest, TheEchoOfStoredConfigurationsMarksKeysAndExcludesThemFromTheHook)
{
    // A is not global and has a note on; S is global with no functions. The expected hook lines
    // show the exclude flag as the opposite of global: A true, S false. S stays unassigned because
    // it has no entries.
    screen().postKeyConfigurations({configuration(key(A), {"MidiNoteOn"}, false), configuration(key(S), {})},
                                   true);
    settle();
    EXPECT_FALSE(keyboard().getKeyState(key(A)).unassigned);
    EXPECT_TRUE(keyboard().getKeyState(key(S)).unassigned);
    ASSERT_NE(nullptr, screen().getKeys().find(key(A)));
    EXPECT_EQ(1u, screen().getKeys().find(key(A))->getEntries().size());
    EXPECT_EQ((std::vector<std::string>{"exclude A true", "exclude S false", "clearControlKeys"}),
              hookCalls());
}

TEST_F(ComputerInputScreenTest, WithoutTheHookLibraryTheScreenStillFollowsTheBackend)
{
    Gui::BraskProxy& hook = gui->getBraskProxy();
    // All four hook pointers are null, so any call the screen makes to the hook is skipped, and
    // the list must stay empty.
    hook.setExcludeKey = nullptr;
    hook.clearExclude = nullptr;
    hook.clearControlKeys = nullptr;
    hook.addControlKey = nullptr;
    screen().postKeyConfigurations({configuration(key(A), {"ChangeGlobalKeyboard"}, false)}, true);
    settle();
    rightClick(A);
    // A was not global, so the click turns it global, and the screen's copy shows that after the
    // echo.
    SendMessageA(settings().getGlobalKeyButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    settle();
    ASSERT_NE(nullptr, screen().getKeys().find(key(A)));
    EXPECT_TRUE(screen().getKeys().find(key(A))->global);
    EXPECT_FALSE(keyboard().getKeyState(key(A)).unassigned);
    EXPECT_TRUE(hookCalls().empty());
}

TEST_F(ComputerInputScreenTest, GlobalKeyGoesToEverySelectedKeyAndToTheHookAtOnce)
{
    screen().postKeyConfigurations({configuration(key(A), {"MidiNoteOn"}, false)}, true);
    settle();
    rightClick(A);
    // A, which is not global, and S, which has no configuration, together give a mixed GLOBAL KEY:
    // the button is gray and unchecked, and the key name field shows dashes for several keys.
    mainPanel().selectByRightClick(key(S), true, false);
    Gui::Button& global = settings().getGlobalKeyButton();
    EXPECT_TRUE(Gui::WindowProperties::hasFlag(global.getWindow(), "GRAYTEXT"));
    EXPECT_FALSE(global.isChecked());
    EXPECT_EQ("-----", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CI_KEY_NAME));
    hookCalls().clear();
    // The exclude lines come before any settle: the screen tells the hook at the click and does
    // not wait for the echo.
    SendMessageA(global.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_FALSE(Gui::WindowProperties::hasFlag(global.getWindow(), "GRAYTEXT"));
    EXPECT_EQ((std::vector<std::string>{"exclude A false", "exclude S false"}), hookCalls());
    ASSERT_NE(nullptr, backendConfiguration(key(A)));
    EXPECT_TRUE(backendConfiguration(key(A))->global);
    // A keeps its one entry; only the flag changes.
    EXPECT_EQ(1u, backendConfiguration(key(A))->getEntries().size());
    ASSERT_NE(nullptr, backendConfiguration(key(S)));
    EXPECT_TRUE(backendConfiguration(key(S))->global);
}

TEST_F(ComputerInputScreenTest, StepButtonsFollowTheEntriesOfTheSelectedKey)
{
    // The index is zero-based and the field counts from 1. With two entries, the field can reach
    // "3", an empty entry after the last, where ">" is disabled.
    screen().postKeyConfigurations({configuration(key(A), {"MidiNoteOn", "MidiNoteOff"})}, true);
    settle();
    Gui::Button& previous = settings().getPreviousButton();
    Gui::Button& next = settings().getNextButton();
    // Gives "enabled" or "disabled", with " selected" added when the button's SELECTED flag is
    // set.
    const auto state = [](Gui::Button& button) {
        return std::string(IsWindowEnabled(button.getWindow()) ? "enabled" : "disabled") +
               (Gui::WindowProperties::hasFlag(button.getWindow(), "SELECTED") ? " selected" : "");
    };
    rightClick(A);
    EXPECT_EQ("1", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CI_ENTRY_NUMBER));
    EXPECT_EQ("A", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CI_KEY_NAME));
    EXPECT_EQ("disabled", state(previous));
    EXPECT_EQ("enabled selected", state(next));
    SendMessageA(next.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ("2", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CI_ENTRY_NUMBER));
    EXPECT_EQ("enabled selected", state(previous));
    EXPECT_EQ("enabled", state(next));
    SendMessageA(next.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ("3", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CI_ENTRY_NUMBER));
    EXPECT_EQ("disabled", state(next));
    // Past the entries ">" does nothing; "<" steps back.
    settings().buttonChanged(IDC_CI_NEXT, true);
    EXPECT_EQ(2, settings().getFunctionIndex());
    SendMessageA(previous.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(1, settings().getFunctionIndex());

    // A key without configuration: both disabled, GLOBAL KEY on.
    rightClick(S);
    // S has no configuration, so there are no entries to step through, and GLOBAL KEY shows as on.
    EXPECT_EQ("disabled", state(previous));
    EXPECT_EQ("disabled", state(next));
    EXPECT_TRUE(settings().getGlobalKeyButton().isChecked());
}

TEST_F(ComputerInputScreenTest, CopyTwoKeysPasteOntoFive)
{
    // A is global with one entry, S is not global with two, and G is global with three. G's three
    // entries are replaced by the paste below.
    screen().postKeyConfigurations({configuration(key(A), {"MidiNoteOn"}),
                                    configuration(key(S), {"MidiNoteOff", "MidiNoteOn"}, false),
                                    configuration(key(G), {"MidiNoteOn", "MidiNoteOn", "MidiNoteOn"})},
                                   true);
    settle();
    // Nothing copied: paste does nothing.
    mainPanel().handleFunctionCommand(ID_CI_COPY_SETTINGS);
    // With nothing selected, copy puts nothing on the clipboard.
    EXPECT_TRUE(screen().getClipboard().empty());
    rightClick(A);
    mainPanel().selectByRightClick(key(S), true, false);
    mainPanel().handleFunctionCommand(ID_CI_COPY_SETTINGS);
    ASSERT_EQ(2u, screen().getClipboard().size());
    rightClick(D);
    mainPanel().selectByRightClick(key('J'), false, true);
    ASSERT_EQ((std::vector<Key>{key(D), key(F), key(G), key(H), key('J')}), std::vector<Key>(selectedKeys()));
    // Five targets get two copied keys: D gets A's settings and F, G, H and J each get S's, as the
    // table below shows.
    mainPanel().handleFunctionCommand(ID_CI_PASTE_SETTINGS);
    settle();
    // Pairs of key code and entry count. Count 1 marks A's copy, which is global and starts with
    // MidiNoteOn; count 2 marks S's, which is not global and starts with MidiNoteOff.
    const std::vector<std::pair<int, size_t>> expected = {{D, 1}, {F, 2}, {G, 2}, {H, 2}, {'J', 2}};
    for (const auto& e : expected)
    {
        SCOPED_TRACE(std::string(1, static_cast<char>(e.first)));
        const KeyConfiguration* stored = backendConfiguration(key(e.first));
        ASSERT_NE(nullptr, stored);
        EXPECT_EQ(e.second, stored->getEntries().size());
        EXPECT_EQ(e.second == 1, stored->global);
        EXPECT_EQ(e.second == 1 ? "MidiNoteOn" : "MidiNoteOff", stored->getDownFunctionName(0));
        ASSERT_NE(nullptr, screen().getKeys().find(key(e.first)));
        // After settle the screen's copy equals the component's.
        EXPECT_EQ(*stored, *screen().getKeys().find(key(e.first)));
        EXPECT_FALSE(keyboard().getKeyState(key(e.first)).unassigned);
    }
}

TEST_F(ComputerInputScreenTest, AMapFromTheBackendRegistersControlAndExcludedKeys)
{
    // Control+F is global, with ChangeGlobalKeyboard on both edges; G is not global. The map is
    // posted straight to the GUI window, so the backend is not involved.
    KeyConfiguration both = configuration(key(F, false, true), {"ChangeGlobalKeyboard"});
    both.setUpFunction(
        Backend::FunctionManagement::FunctionFactory::createByTypeName("ChangeGlobalKeyboard", &core), 0);
    KeyConfiguration off = configuration(key(G), {"MidiNoteOn"}, false);
    Backend::ComputerInput::KeyConfigurationMap map;
    map.set(both);
    map.set(off);
    rightClick(F);
    // Index 1 is set before the map arrives, to show that the map alone leaves the shown entry
    // alone.
    settings().setFunctionIndex(1);
    const HWND window = gui->getWindowHandle();
    Backend::ComputerInput::ComputerInputGuiMessages::postKeyConfigurationMap(window, map, true);
    Backend::ComputerInput::ComputerInputGuiMessages::postUpdateHookControlKeys(window);
    TestSupport::pumpMessages();
    // The map path clears the exclude list and sends only the keys to exclude, here G. The
    // control-key update clears and then sends one line per edge of F, with mode -1.
    EXPECT_EQ((std::vector<std::string>{"clearExclude", "exclude G true", "clearControlKeys",
                                        "control Control F down -1", "control Control F up -1"}),
              hookCalls());
    // The map was posted with true, and UP MOD is now checked.
    EXPECT_TRUE(mainPanel().getButton(IDC_CI_UP_MOD)->isChecked());
    EXPECT_TRUE(screen().getUseKeyUpMod());
    EXPECT_FALSE(keyboard().getKeyState(key(G)).unassigned);
    // The map alone keeps the entry shown; the refresh after a preset goes back to the first.
    EXPECT_EQ(1, settings().getFunctionIndex());
    Backend::ComputerInput::ComputerInputGuiMessages::postRefreshSettings(window);
    TestSupport::pumpMessages();
    EXPECT_EQ(0, settings().getFunctionIndex());
}

std::string readFile(const std::string& path)
{
    // A missing file reads as an empty string, since nothing is copied out of an unopened stream;
    // the check after the delete relies on this.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ComputerInputScreenTest, PresetsSaveWholeOrSelectedAndTheListKeepsTheBackendsRules)
{
    ScratchFolder scratch;
    // The presets go under the scratch folder; the path is reset to empty at the end so later
    // tests do not use it.
    Backend::PelUtils::setLocalAppDataPath(scratch.getPath());
    screen().postKeyConfigurations(
        {configuration(key(A), {"MidiNoteOn"}), configuration(key(S), {"MidiNoteOff"})}, true);
    settle();
    rightClick(A);
    // true saves only the selected keys, here A, and marks the file merge="true"; false saves
    // every key. "bad/name" is refused, so it never shows in the list.
    screen().savePreset("Only A", true);
    screen().savePreset("All", false);
    screen().savePreset("bad/name", false);
    settle();
    const std::string folder = Backend::PelUtils::getPelAppDataDir() + "\\Computer Input Presets\\";
    const std::string selected = readFile(folder + "Only A.pst");
    const std::string whole = readFile(folder + "All.pst");
    EXPECT_NE(std::string::npos, selected.find("merge=\"true\""));
    EXPECT_NE(std::string::npos, selected.find("id=\"A\""));
    EXPECT_EQ(std::string::npos, selected.find("id=\"S\""));
    EXPECT_EQ(std::string::npos, whole.find("merge=\"true\""));
    EXPECT_NE(std::string::npos, whole.find("id=\"A\""));
    EXPECT_NE(std::string::npos, whole.find("id=\"S\""));

    // Names in list order, each followed by "+" when the preset merges.
    const auto names = [this] {
        std::string text;
        for (const PresetInfo& info : screen().getPresetList())
            text += info.name + (info.merge ? "+ " : " ");
        return text;
    };
    // "All" comes before "Only A", and only "Only A" merges.
    EXPECT_EQ("All Only A+ ", names());
    // Onto a listed name or a name the backend refuses: nothing changes, and the user is told why.
    DialogSeams seams;
    screen().renamePreset("All", "Only A");
    screen().renamePreset("All", "a:b");
    EXPECT_EQ("All Only A+ ", names());
    EXPECT_EQ(DialogSeams::boxes(),
              (std::vector<std::string>{"Not Renamed: The preset \"All\" was not renamed.\nThe preset folder "
                                        "already holds a preset or file named \"Only A\".",
                                        "Not Renamed: The preset \"All\" was not renamed.\nThe name cannot "
                                        "stand as a file name."}));
    screen().renamePreset("All", "Whole");
    screen().deletePreset("Only A");
    EXPECT_EQ("Whole ", names());
    // The files are written on the backend thread, so it is waited for before they are read.
    core.waitForBackendThread();
    EXPECT_EQ(whole, readFile(folder + "Whole.pst"));
    // The deleted preset's file is gone, so it reads as empty.
    EXPECT_TRUE(readFile(folder + "Only A.pst").empty());
    Backend::PelUtils::setLocalAppDataPath("");
}

TEST_F(ComputerInputScreenTest, ThePButtonOpensNoMenuWithoutPresetsAndLoadsTheChosenOne)
{
    bool opened = false;
    {
        // The callback runs only inside a modal loop such as an open menu; with no presets the
        // button opens none, so opened stays false.
        GuiTest::DuringModalLoop look([&] {
            opened = true;
            GuiTest::closeOpenMenu();
        });
        pressButton(IDC_CI_PRESET);
        TestSupport::pumpMessages();
    }
    EXPECT_FALSE(opened);

    ScratchFolder scratch;
    Backend::PelUtils::setLocalAppDataPath(scratch.getPath());
    screen().postKeyConfigurations({configuration(key(A), {"MidiNoteOn"})}, true);
    settle();
    screen().savePreset("Keys", false);
    settle();
    // The current configuration is replaced, so the check below can only pass if the preset load
    // brings MidiNoteOn back.
    screen().postKeyConfigurations({configuration(key(A), {"ShowHelp"})}, true);
    settle();
    std::string first;
    {
        GuiTest::DuringModalLoop choose([&] {
            // Inside the menu loop: the first item's text is kept, and that item is chosen.
            first = GuiTest::itemText(GuiTest::openMenu(), 0);
            GuiTest::chooseOpenMenuItem(0);
        });
        pressButton(IDC_CI_PRESET);
    }
    settle();
    EXPECT_EQ(first, "Keys");
    ASSERT_NE(nullptr, backendConfiguration(key(A)));
    EXPECT_EQ(backendConfiguration(key(A))->getDownFunctionName(0), "MidiNoteOn");
    Backend::PelUtils::setLocalAppDataPath("");
}

TEST_F(ComputerInputScreenTest, PaintingAndSelectingLeaveNoGdiObjectBehind)
{
    rightClick(A);
    // Each cycle selects all, toggles SHIFT, inverts, right-clicks S and redraws the whole screen
    // with its children.
    const auto cycle = [this] {
        mainPanel().handleFunctionCommand(ID_CI_SELECT_ALL);
        pressButton(IDC_CI_SHIFT);
        mainPanel().handleFunctionCommand(ID_CI_INVERT_SELECTION);
        rightClick(S);
        RedrawWindow(screen().getWindow(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TestSupport::pumpMessages();
    };
    // Whatever the first paint of each window makes once (and keeps) is made before counting.
    cycle();
    cycle();
    const int before = Support::countGdiObjects();
    // Forty cycles: a leak of one object per cycle would show as forty.
    for (int i = 0; i < 40; ++i)
        cycle();
    EXPECT_EQ(before, Support::countGdiObjects());
}

TEST_F(ComputerInputScreenTest, EveryControlCommandAndHelpTextItUsesExists)
{
    for (int id : {IDC_CI_PRESET, IDC_CI_FUNCTION, IDC_CI_SHIFT, IDC_CI_CONTROL, IDC_CI_ALT, IDC_CI_WIN,
                   IDC_CI_UP_MOD})
    {
        SCOPED_TRACE(id);
        ASSERT_NE(nullptr, mainPanel().getButton(id));
        // Each button the panel hands out is the dialog's own child with that id.
        EXPECT_EQ(GetDlgItem(mainPanel().getWindow(), id), mainPanel().getButton(id)->getWindow());
    }
    EXPECT_EQ(GetDlgItem(mainPanel().getWindow(), ComputerKeyboardCtl::CONTROL_ID), keyboard().getWindow());
    for (int id : {IDC_CI_KEY_NAME, IDC_CI_ENTRY_NUMBER, IDC_CI_PREVIOUS, IDC_CI_NEXT, IDC_CI_GLOBAL_KEY})
        EXPECT_NE(nullptr, GetDlgItem(settings().getWindow(), id)) << id;
    const HMENU menu = mainPanel().getFunctionMenu().getMenu();
    const UINT commands[] = {ID_CI_EDIT_PRESETS, ID_CI_SELECT_ALL, ID_CI_INVERT_SELECTION,
                             ID_CI_COPY_SETTINGS, ID_CI_PASTE_SETTINGS};
    // Exactly five items, in the order of commands above.
    ASSERT_EQ(5, GetMenuItemCount(menu));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(commands[i], GetMenuItemID(menu, i));
    for (int id : {IDS_CI_GLOBAL_KEY_HELP, IDS_CI_FUNCTIONS_HELP, IDS_CI_PRESETS_HELP, IDS_CI_KEYBOARD_HELP,
                   IDS_CI_MODIFIER_HELP, IDS_CI_PREVIOUS_HELP, IDS_CI_NEXT_HELP, IDS_CI_UP_MOD_HELP})
    {
        // A short buffer is enough: LoadStringA returns 0 only when the string is missing.
        char text[16] = {};
        EXPECT_GT(LoadStringA(Backend::PelUtils::getDllInstance(), static_cast<UINT>(id), text, sizeof text),
                  0)
            << id;
    }
    // The point (50, 90) lies over A's key, as the help text's "Button: A" shows.
    EXPECT_EQ(0u, keyboard().getHelpText(50, 90).find("Represents a computer keyboard button."));
    EXPECT_NE(std::string::npos, keyboard().getHelpText(50, 90).find("\r\n\r\nButton: A"));
}

TEST(ComputerKeyboardCtlTest, LayoutCaptionsAndHitTests)
{
    const auto& layout = ComputerKeyboardCtl::getLayout();
    // The layout holds 104 keys.
    ASSERT_EQ(104u, layout.size());
    struct Case
    {
        int code;
        const char* caption;
    };
    // Each code's expected caption as the control draws it; some keys, such as Escape and 226,
    // have an empty caption.
    const Case cases[] = {{ESCAPE, ""}, {112, "F1"},   {192, "`"}, {8, "<-"}, {TAB, "TAB"}, {220, "\\"},
                          {20, "CAP"},  {16, "SHIFT"}, {32, " "},  {38, "5"}, {37, "3"},    {96, "0"},
                          {110, "."},   {107, "+"},    {106, "*"}, {A, "A"},  {226, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.caption, ComputerKeyboardCtl::getKeyCaption(c.code));
    }
    // No key lies in the notch; keys span two rows where the keypad has them.
    for (const auto& entry : layout)
    {
        RECT overlap = {};
        const RECT notch = {380, 0, 470, 20};
        EXPECT_FALSE(IntersectRect(&overlap, &entry.rect, &notch)) << entry.code;
    }
    RECT plus = {};
    ASSERT_TRUE(ComputerKeyboardCtl::getKeyRect(107, plus));
    // The keypad + key is 45 pixels high, because it spans two rows.
    EXPECT_EQ(45, plus.bottom - plus.top);
}
}  // namespace
}  // namespace ComputerInputScreenTest
