/*
 * Tests the setup property sheet by driving its Win32 controls and checking what reaches the core.
 * Each test calls withSetup, which clears the post log and registers a DuringDialog action for the
 * window titled "Pelkora Setup" before showSetupDialog runs. The action switches pages with goTo,
 * reads and edits controls, then presses OK or Cancel. After the sheet closes, the test compares
 * posts.log (the calls posted to the core) and DialogSeams::boxes() (the message boxes shown).
 * Where OK may be refused, a second DuringDialog is armed inside the action to cancel a sheet that
 * stays open and to record that it did.
 */
#include "DialogSeams.h"
#include "base/ScratchFolder.h"
#include "gui/toolkit/WindowText.h"
#include "resources/DialogsResources.h"
#include "root/PelGuiFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace SetupDialogTest
{
namespace
{
using Calls = std::vector<std::string>;

// Zero-based page indexes in tab order: goTo passes them to PropSheet_SetCurSel as the index, and
// currentPage's result is compared with them.
enum Page
{
    GENERAL,
    RETRO_RECORD,
    DISPLAY,
    MIDI_INPUTS,
    MIDI_OUTPUTS,
};

// An input port flagged exists=false is shown with " (Not Found)" after its name, as "MIDI Yoke 1
// (Not Found) [ ]" below shows.
Backend::MidiEngine::MidiInputPort inputPort(const char* name, bool enabled, bool exists)
{
    Backend::MidiEngine::MidiInputPort port;
    port.name = name;
    port.enabled = enabled;
    port.exists = exists;
    return port;
}

Backend::MidiEngine::MidiOutputPort outputPort(const char* name, bool enabled, bool exists)
{
    Backend::MidiEngine::MidiOutputPort port;
    port.name = name;
    port.enabled = enabled;
    port.exists = exists;
    return port;
}

// Only BST_CHECKED counts; an indeterminate box reads as unchecked.
bool checked(HWND page, int id)
{
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

// Ticks or clears a check box as a click does, with its notification.
void setCheck(HWND page, int id, bool on)
{
    // CheckDlgButton alone sends no notification, so without the WM_COMMAND the page's handler
    // would not run, and a dependent control such as the buffer size field would not be greyed.
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

// Gives one string per row: the column-0 text plus " [x]" or " [ ]" for its check box, e.g. "In A
// [x]". Text longer than 127 characters is cut off.
std::vector<std::string> portItems(HWND page, int listId)
{
    const HWND list = GetDlgItem(page, listId);
    std::vector<std::string> items;
    for (int i = 0; i < ListView_GetItemCount(list); ++i)
    {
        char text[128] = {};
        ListView_GetItemText(list, i, 0, text, sizeof text);
        items.push_back(std::string(text) + (ListView_GetCheckState(list, i) ? " [x]" : " [ ]"));
    }
    return items;
}

// Changes the row's check state directly, as a click on the box would, for the page to pick up.
void tick(HWND page, int listId, int item, bool on)
{
    ListView_SetCheckState(GetDlgItem(page, listId), item, on ? TRUE : FALSE);
}

class SetupDialogTest : public PelGuiFixture
{
  protected:
    // Seeds every setting the pages show, so each test knows what the sheet opens with. Unchanged
    // settings still appear in the posts on OK, which is why the expected lists include values
    // such as postSetAlwaysOnTop(false).
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        Backend::RegistrySettings& settings = core.registrySettings;
        settings.setDefaultBank("C:\\banks\\Default.bnk");
        settings.setMouseSensitivity(3);
        settings.setDockToBottomEdge(true);
        settings.setAlwaysOnTop(false);
        settings.setUseSkinBorder(true);
        settings.setClickZoneChannelTranspose(false);
        settings.setRetroRecordEnabled(true);
        // Bytes. The page shows kilobytes of 1000 bytes, so 5000000 appears as "5000". In the
        // other direction, 200000 typed becomes 200000000 bytes posted.
        settings.setRetroRecordBufferSize(5000000);
        settings.setLargeDisplayFont(true);
        settings.setDisplayNumbers(false);
        settings.setDisplayMidiInputEvents(true);
        settings.setDisplayMidiOutputEvents(false);
        // The input and output lists both have "MIDI Yoke 1", and its output starts enabled.
        // Ticking its input therefore makes the loopback conflict the first test provokes.
        core.midiInputPorts = {inputPort("In A", true, true), inputPort("MIDI Yoke 1", false, false)};
        core.midiOutputPorts = {outputPort("Out A", true, true), outputPort("MIDI Yoke 1", true, true)};
    }

    // Opens the sheet and runs action with the sheet's window; the action ends it (OK or Cancel).
    void withSetup(std::function<void(HWND)> action)
    {
        // Cleared so that the log holds only calls from this opening of the sheet.
        posts.log.clear();
        // Registered before showSetupDialog, which does not return until the sheet closes. The
        // action must therefore press OK or Cancel, or arrange for a later action to do so.
        GuiTest::DuringDialog drive("Pelkora Setup", std::move(action));
        gui->showSetupDialog();
    }

    // A null page handle makes PropSheet_SetCurSel select by index. Leaving a page asks it to
    // validate, and a refusal keeps the old page current. The returned window is then the old
    // page, not the requested one.
    static HWND goTo(HWND sheet, Page page)
    {
        PropSheet_SetCurSel(sheet, nullptr, page);
        return PropSheet_GetCurrentPageHwnd(sheet);
    }

    // The selected tab's index, which equals the Page value of the current page.
    static int currentPage(HWND sheet) { return TabCtrl_GetCurSel(PropSheet_GetTabControl(sheet)); }

    DialogSeams seams;
};

// Reads the initial values on each page, edits some of them, provokes and then clears the loopback
// conflict, and checks the order of the posts on OK.
TEST_F(SetupDialogTest, PagesShowTheSettingsAndOkPostsThemInOrder)
{
    createGui();
    ScratchFolder scratch;
    const std::string otherBank = scratch / "Other.bnk";
    // A real bank file with one program, so that the new default bank names an existing file.
    ScratchFolder::writeFile(otherBank, "<Bank>\n<Program name=\"A\">\n</Program>\n</Bank>\n");
    std::vector<std::string> shown;
    int pageAfterConflict = -1;
    // Answers the single box expected in this run, the loopback conflict warning.
    DialogSeams::boxAnswers() = {IDOK};
    withSetup([&](HWND sheet) {
        HWND page = goTo(sheet, GENERAL);
        shown.push_back(Gui::WindowText::getDlgItemTextAsString(page, IDC_SETUP_DEFAULT_BANK) + " " +
                        Gui::WindowText::getDlgItemTextAsString(page, IDC_SETUP_MOUSE_SENSITIVITY));
        // Builds "dock border " from SetUp's values: dock and border are on, always-on-top and
        // zone transpose are off.
        shown.push_back(std::string(checked(page, IDC_SETUP_DOCK_TO_BOTTOM_EDGE) ? "dock " : "") +
                        (checked(page, IDC_SETUP_ALWAYS_ON_TOP) ? "top " : "") +
                        (checked(page, IDC_SETUP_METALLIC_BORDER) ? "border " : "") +
                        (checked(page, IDC_SETUP_CLICK_ZONE_TRANSPOSE) ? "zone" : ""));
        SetDlgItemTextA(page, IDC_SETUP_DEFAULT_BANK, otherBank.c_str());
        SetDlgItemTextA(page, IDC_SETUP_MOUSE_SENSITIVITY, "5");
        setCheck(page, IDC_SETUP_DOCK_TO_BOTTOM_EDGE, false);

        page = goTo(sheet, RETRO_RECORD);
        shown.push_back(Gui::WindowText::getDlgItemTextAsString(page, IDC_SETUP_BUFFER_SIZE));
        SetDlgItemTextA(page, IDC_SETUP_BUFFER_SIZE, "6000");
        setCheck(page, IDC_SETUP_RETRO_ENABLE, false);
        // Clearing the enable box must grey the size field through setCheck's BN_CLICKED; the
        // expected text is "size disabled".
        shown.push_back(IsWindowEnabled(GetDlgItem(page, IDC_SETUP_BUFFER_SIZE)) ? "size enabled"
                                                                                 : "size disabled");

        page = goTo(sheet, DISPLAY);
        setCheck(page, IDC_SETUP_DISPLAY_NUMBERS, true);

        page = goTo(sheet, MIDI_INPUTS);
        for (const std::string& item : portItems(page, IDC_SETUP_INPUT_LIST))
            shown.push_back(item);
        // The loopback port's output is enabled: its input may not be enabled too.
        tick(page, IDC_SETUP_INPUT_LIST, 1, true);
        // This switch is refused because input 1 and output 1 are now both enabled. The sheet
        // shows the box and stays on MIDI_INPUTS.
        goTo(sheet, MIDI_OUTPUTS);
        pageAfterConflict = currentPage(sheet);
        // page still refers to the MIDI inputs page, since the refused goTo's result was dropped.
        // Unticking removes the conflict so the next switch succeeds.
        tick(page, IDC_SETUP_INPUT_LIST, 1, false);

        page = goTo(sheet, MIDI_OUTPUTS);
        for (const std::string& item : portItems(page, IDC_SETUP_OUTPUT_LIST))
            shown.push_back(item);
        // Disabling "Out A" shows up as postEnableMidiOutput(0, false).
        tick(page, IDC_SETUP_OUTPUT_LIST, 0, false);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"C:\\banks\\Default.bnk 3", "dock border ", "5000",
                                               "size disabled", "In A [x]", "MIDI Yoke 1 (Not Found) [ ]",
                                               "Out A [x]", "MIDI Yoke 1 [x]"}));
    EXPECT_EQ(pageAfterConflict, MIDI_INPUTS);
    // The size typed before the recorder was switched off is not in use: neither checked nor taken.
    EXPECT_EQ(DialogSeams::boxes(),
              (std::vector<std::string>{"Invalid entry: Invalid MIDI loopback port settings. Cannot enable "
                                        "input and output simultaneously."}));
    // Posts go page by page in tab order, and ports go by index. On the display page, input and
    // output events come before numbers and font, whatever order SetUp used. Retro record posts
    // only its enable flag, because the disabled size is not taken.
    EXPECT_EQ(
        posts.log.getCalls(),
        (Calls{"postSetDefaultBank(" + Fakes::argText(otherBank) + ")", "postSetMouseSensitivity(5)",
               "postSetDockToBottomEdge(false)", "postSetAlwaysOnTop(false)", "postSetUseSkinBorder(true)",
               "postSetClickZoneChannelTranspose(false)", "postEnableRetroRecord(false)",
               "postSetDisplayMidiInputEvents(true)", "postSetDisplayMidiOutputEvents(false)",
               "postSetDisplayNumbers(true)", "postSetLargeDisplayFont(true)", "postEnableMidiInput(0, true)",
               "postEnableMidiInput(1, false)", "postEnableMidiOutput(0, false)",
               "postEnableMidiOutput(1, true)"}));
}

// Cancel discards the edits. The next opening shows the values from the settings, not those left
// in the controls.
TEST_F(SetupDialogTest, CancelPostsNothingAndTheNextOpeningShowsTheOldState)
{
    createGui();
    withSetup([](HWND sheet) {
        setCheck(goTo(sheet, GENERAL), IDC_SETUP_ALWAYS_ON_TOP, true);
        tick(goTo(sheet, MIDI_INPUTS), IDC_SETUP_INPUT_LIST, 1, true);
        goTo(sheet, MIDI_OUTPUTS);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_TRUE(posts.log.getCalls().empty());

    // Starts true so that, if the action never runs, EXPECT_FALSE fails.
    bool onTop = true;
    std::vector<std::string> inputs;
    withSetup([&](HWND sheet) {
        onTop = checked(goTo(sheet, GENERAL), IDC_SETUP_ALWAYS_ON_TOP);
        inputs = portItems(goTo(sheet, MIDI_INPUTS), IDC_SETUP_INPUT_LIST);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_FALSE(onTop);
    // The same state SetUp seeded: the tick on "MIDI Yoke 1" was not kept.
    EXPECT_EQ(inputs, (std::vector<std::string>{"In A [x]", "MIDI Yoke 1 (Not Found) [ ]"}));
    EXPECT_TRUE(posts.log.getCalls().empty());
}

// Each case types one value, presses OK and checks whether the sheet closed, which boxes appeared
// and whether the expected post was made.
TEST_F(SetupDialogTest, BufferSizeAndMouseSensitivityOutsideTheirRangesAreRefused)
{
    createGui();
    struct Case
    {
        const char* name;
        Page page;
        int control;
        const char* typed;
        // False when OK must be refused, leaving the sheet open.
        bool accepted;
        std::vector<std::string> boxes;
        // Empty when no particular call is required.
        const char* post;
    };
    // Accepted sizes run from 1 to 200000 KB. 0, 200001 and an empty field fail, and 200000
    // passes.
    const std::string sizeBox = "Invalid Entry: Buffer size must be between 1KB and 200000KB";
    const std::string warning =
        "Warning: Changing the retrospective record buffer size will clear all existing data. Continue?";
    const Case cases[] = {
        {"size 0", RETRO_RECORD, IDC_SETUP_BUFFER_SIZE, "0", false, {sizeBox}, ""},
        {"size 200001", RETRO_RECORD, IDC_SETUP_BUFFER_SIZE, "200001", false, {sizeBox}, ""},
        {"size empty", RETRO_RECORD, IDC_SETUP_BUFFER_SIZE, "", false, {sizeBox}, ""},
        {"size 200000",
         RETRO_RECORD,
         IDC_SETUP_BUFFER_SIZE,
         "200000",
         true,
         {warning},
         "postSetRetroRecordBufferSize(200000000)"},
        {"size unchanged", RETRO_RECORD, IDC_SETUP_BUFFER_SIZE, "5000", true, {}, ""},
        {"sensitivity 0",
         GENERAL,
         IDC_SETUP_MOUSE_SENSITIVITY,
         "0",
         false,
         {"Invalid Entry: Mouse sensitivity must be 1 or more"},
         ""},
        {"sensitivity 1", GENERAL, IDC_SETUP_MOUSE_SENSITIVITY, "1", true, {}, "postSetMouseSensitivity(1)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Boxes accumulate across openings, so each case starts from an empty list.
        DialogSeams::boxes().clear();
        bool stayed = false;
        // Fires only when the sheet is still open after OK.
        std::unique_ptr<GuiTest::DuringDialog> stillOpen;
        withSetup([&](HWND sheet) {
            SetDlgItemTextA(goTo(sheet, c.page), c.control, c.typed);
            // Runs only on a refused OK. It records the refusal and cancels, so that
            // showSetupDialog returns.
            stillOpen = std::make_unique<GuiTest::DuringDialog>("Pelkora Setup", [&](HWND open) {
                stayed = true;
                PropSheet_PressButton(open, PSBTN_CANCEL);
            });
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        // Dropped before the next case's opening, so that an unused action cannot fire there.
        stillOpen.reset();
        EXPECT_EQ(stayed, !c.accepted);
        EXPECT_EQ(DialogSeams::boxes(), c.boxes);
        const std::vector<std::string> calls = posts.log.getCalls();
        // An empty post string means no call is checked by content.
        if (*c.post != '\0')
        {
            EXPECT_NE(std::find(calls.begin(), calls.end(), c.post), calls.end());
        }
        if (c.page == RETRO_RECORD)
        {
            // A size post happens exactly once when a new size is accepted. There is none when the
            // value is refused or typed unchanged ("5000" equals the stored 5000000 bytes, which
            // also skips the warning).
            EXPECT_EQ(posts.log.count("postSetRetroRecordBufferSize"), *c.post != '\0' ? 1u : 0u);
        }
    }
}

// A bad value on a page other than the current one refuses the whole OK: nothing is posted and
// that page is brought forward.
TEST_F(SetupDialogTest, AnOkThatALaterPageRefusesPostsNothingAndShowsThatPage)
{
    createGui();
    int pageShown = -1;
    // Non-empty at first, so the later empty check proves the action ran and saw no posts.
    Calls postedWhileRefused{"none yet"};
    std::unique_ptr<GuiTest::DuringDialog> stillOpen;
    withSetup([&](HWND sheet) {
        SetDlgItemTextA(goTo(sheet, GENERAL), IDC_SETUP_MOUSE_SENSITIVITY, "5");
        SetDlgItemTextA(goTo(sheet, RETRO_RECORD), IDC_SETUP_BUFFER_SIZE, "0");
        // Leaves a different page current, so that the refusal visibly moves the sheet to
        // RETRO_RECORD.
        goTo(sheet, DISPLAY);
        stillOpen = std::make_unique<GuiTest::DuringDialog>("Pelkora Setup", [&](HWND open) {
            pageShown = currentPage(open);
            postedWhileRefused = posts.log.getCalls();
            // Put right, OK posts every page once.
            SetDlgItemTextA(goTo(open, RETRO_RECORD), IDC_SETUP_BUFFER_SIZE, "5000");
            PropSheet_PressButton(open, PSBTN_OK);
        });
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    stillOpen.reset();
    EXPECT_EQ(pageShown, RETRO_RECORD);
    EXPECT_TRUE(postedWhileRefused.empty());
    // Only the range box appears. The corrected "5000" matches the stored size, so no change
    // warning follows.
    EXPECT_EQ(DialogSeams::boxes(),
              std::vector<std::string>{"Invalid Entry: Buffer size must be between 1KB and 200000KB"});
    // No default bank, retro record or port calls appear. The bank and retro values are unchanged,
    // and the MIDI pages were never shown in this opening.
    EXPECT_EQ(
        posts.log.getCalls(),
        (Calls{"postSetMouseSensitivity(5)", "postSetDockToBottomEdge(true)", "postSetAlwaysOnTop(false)",
               "postSetUseSkinBorder(true)", "postSetClickZoneChannelTranspose(false)",
               "postSetDisplayMidiInputEvents(true)", "postSetDisplayMidiOutputEvents(false)",
               "postSetDisplayNumbers(false)", "postSetLargeDisplayFont(true)"}));

    // Refused, then cancelled: nothing at all.
    withSetup([&](HWND sheet) {
        SetDlgItemTextA(goTo(sheet, GENERAL), IDC_SETUP_MOUSE_SENSITIVITY, "9");
        SetDlgItemTextA(goTo(sheet, RETRO_RECORD), IDC_SETUP_BUFFER_SIZE, "0");
        stillOpen = std::make_unique<GuiTest::DuringDialog>(
            "Pelkora Setup", [](HWND open) { PropSheet_PressButton(open, PSBTN_CANCEL); });
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    stillOpen.reset();
    EXPECT_TRUE(posts.log.getCalls().empty());
}

// A stored size that doesn't fit the page's rules only matters when recording is on, or when the
// field is edited.
TEST_F(SetupDialogTest, AStoredBufferSizeIsCheckedOnlyWhileRecordingAndWarnedAboutOnlyWhenChanged)
{
    struct Case
    {
        const char* name;
        int storedBytes;
        bool enabled;
        const char* typed;  // null: the field as shown
        bool accepted;
        std::vector<std::string> boxes;
        Calls sizePosts;
    };
    const std::string sizeBox = "Invalid Entry: Buffer size must be between 1KB and 200000KB";
    const std::string warning =
        "Warning: Changing the retrospective record buffer size will clear all existing data. Continue?";
    const Case cases[] = {
        {"below a kilobyte, recording off", 500, false, nullptr, true, {}, {}},
        {"below a kilobyte, recording on", 500, true, nullptr, false, {sizeBox}, {}},
        {"not whole kilobytes, untouched", 1500, true, nullptr, true, {}, {}},
        {"not whole kilobytes, changed",
         1500,
         true,
         "2",
         true,
         {warning},
         {"postSetRetroRecordBufferSize(2000)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before createGui, so the GUI built for this case starts from these values.
        core.registrySettings.setRetroRecordBufferSize(c.storedBytes);
        core.registrySettings.setRetroRecordEnabled(c.enabled);
        createGui();
        DialogSeams::boxes().clear();
        bool stayed = false;
        std::unique_ptr<GuiTest::DuringDialog> stillOpen;
        withSetup([&](HWND sheet) {
            const HWND page = goTo(sheet, RETRO_RECORD);
            if (c.typed != nullptr)
                SetDlgItemTextA(page, IDC_SETUP_BUFFER_SIZE, c.typed);
            stillOpen = std::make_unique<GuiTest::DuringDialog>("Pelkora Setup", [&](HWND open) {
                stayed = true;
                PropSheet_PressButton(open, PSBTN_CANCEL);
            });
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        stillOpen.reset();
        EXPECT_EQ(stayed, !c.accepted);
        EXPECT_EQ(DialogSeams::boxes(), c.boxes);
        Calls sizePosts;
        // rfind at position 0 is a prefix test that keeps only the buffer size posts.
        for (const std::string& call : posts.log.getCalls())
            if (call.rfind("postSetRetroRecordBufferSize", 0) == 0)
                sizePosts.push_back(call);
        EXPECT_EQ(sizePosts, c.sizePosts);
        // Destroys the GUI so the next case's createGui picks up its own stored values.
        gui.reset();
    }
}

// With createGui(true) the sheet has only three tabs, and the general page hides the always-on-top
// and border boxes.
TEST_F(SetupDialogTest, APlugInsSheetHasThreePagesAndNoWindowBehaviourBoxes)
{
    createGui(true);
    int pages = 0;
    // Start true so a skipped action fails the checks.
    bool onTopVisible = true;
    bool borderVisible = true;
    withSetup([&](HWND sheet) {
        pages = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
        const HWND general = goTo(sheet, GENERAL);
        onTopVisible = IsWindowVisible(GetDlgItem(general, IDC_SETUP_ALWAYS_ON_TOP)) != FALSE;
        borderVisible = IsWindowVisible(GetDlgItem(general, IDC_SETUP_METALLIC_BORDER)) != FALSE;
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(pages, 3);
    EXPECT_FALSE(onTopVisible);
    EXPECT_FALSE(borderVisible);
}
}  // namespace
}  // namespace SetupDialogTest
