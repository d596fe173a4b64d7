/*
 * Tests the Save dialog and the GUI's load, file-save, bank-size, busy and import flows against a
 * fake core. The fixture fills the fake core's current bank and program before the GUI is made, so
 * the Save dialog shows them. Requests are checked as strings in posts.log. DialogSeams records
 * message boxes and file-dialog calls, and hands out the queued box answers and chosen file paths.
 * Each DuringDialog is set up before the call that opens its window.
 */
#include "DialogSeams.h"
#include "gui/root/save/SaveToBankDialog.h"
#include "gui/toolkit/FileDialog.h"
#include "gui/toolkit/WindowText.h"
#include "resources/DialogsResources.h"
#include "root/PelGuiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SaveAndLoadTest
{
namespace
{
using Calls = std::vector<std::string>;

class SaveAndLoadTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        // These are set before createGui, so the Save dialog reads them.
        core.currentBank.path = "C:\\banks\\Live.bnk";
        core.currentBank.names = {"Piano", "Strings", "Drums"};
        core.currentProgram.index = 1;
        core.currentProgram.name = "Strings";
        createGui();
        posts.log.clear();
    }

    // Opens the Save dialog and runs action on it.
    void withSaveDialog(std::function<void(HWND)> action)
    {
        GuiTest::DuringDialog drive("Save", std::move(action));
        gui->showSaveDialog();
    }

    DialogSeams seams;
};

// Entries are numbered from 1 while the list index starts at 0. Program index 1 shows as "2:
// Strings" and starts selected. Choosing index 2, "3: Drums", posts 2. With nothing selected, OK
// posts nothing.
TEST_F(SaveAndLoadTest, SaveListsTheBankAndSavesTheSelectedSlotOrNothingWithoutSelection)
{
    std::string bank;
    std::string program;
    std::vector<std::string> entries;
    LRESULT selected = -1;
    withSaveDialog([&](HWND dialog) {
        bank = Gui::WindowText::getDlgItemTextAsString(dialog, IDC_SAVE_CURRENT_BANK);
        program = Gui::WindowText::getDlgItemTextAsString(dialog, IDC_SAVE_CURRENT_PROGRAM);
        const HWND list = GetDlgItem(dialog, IDC_SAVE_PROGRAM_LIST);
        for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i)
        {
            // 64 bytes is enough for these short entries.
            char text[64] = {};
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
        SendMessageA(list, LB_SETCURSEL, 2, 0);
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(bank, "C:\\banks\\Live.bnk");
    EXPECT_EQ(program, "2: Strings");
    EXPECT_EQ(entries, (std::vector<std::string>{"1: Piano", "2: Strings", "3: Drums"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(posts.log.getCalls(), Calls{"postSaveToCurrentBank(2)"});

    posts.log.clear();
    withSaveDialog([](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_SAVE_PROGRAM_LIST, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    EXPECT_TRUE(posts.log.getCalls().empty());
}

// Only the extension of the last path part counts, with letter case ignored and blanks trimmed.
// "C:\out.prg\three" has none there, so it is saved as a bank.
TEST_F(SaveAndLoadTest, SaveToFileChoosesBankOrProgramByExtensionInAnyCase)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"bank", "C:\\out\\mine.bnk", "postSaveToBank(\"C:\\out\\mine.bnk\")"},
        {"program", "C:\\out\\one.prg", "postSaveToProgram(\"C:\\out\\one.prg\")"},
        {"upper-case program", "C:\\out\\ONE.PRG", "postSaveToProgram(\"C:\\out\\ONE.PRG\")"},
        {"blanks around", "  C:\\out\\two.prg  ", "postSaveToProgram(\"C:\\out\\two.prg\")"},
        {"dot in the folder only", "C:\\out.prg\\three", "postSaveToBank(\"C:\\out.prg\\three\")"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        posts.log.clear();
        DialogSeams::fileAnswers() = {c.path};
        withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE); });
        EXPECT_EQ(posts.log.getCalls(), Calls{c.expected});
    }
    // The last case's call, which has the same settings as every case.
    const DialogSeams::FileDialogCall& call = DialogSeams::fileCalls().back();
    EXPECT_TRUE(call.save);
    EXPECT_EQ(call.title, "");
    EXPECT_EQ(call.filter, "Bank Files|*.bnk|Program Files|*.prg");
    EXPECT_EQ(call.defaultExtension, "bnk");
    EXPECT_EQ(call.flags, static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(call.bufferSize, 2000u);

    // Cancelled: the Save dialog stays until it is closed.
    posts.log.clear();
    bool stayed = false;
    withSaveDialog([&](HWND dialog) {
        GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE);
        stayed = IsWindow(dialog) && IsWindowVisible(dialog);
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(posts.log.getCalls().empty());
}

// The shown size is the bank's 3 names. 0, 1001 and empty are refused, and the size dialog stays
// open. 1000 and an unchanged 3 post without asking. A size under 3 asks first. Once something is
// posted, the Save dialog closes.
TEST_F(SaveAndLoadTest, BankSizeRefusesZeroAnd1001AcceptsAThousandAndConfirmsAShrink)
{
    struct Case
    {
        const char* name;
        const char* typed;
        std::deque<int> answers;
        Calls expectedPosts;
        std::vector<std::string> expectedBoxes;
    };
    const std::string sizeBox = "Invalid entry: Size must be between 1 and 1000";
    const std::string shrinkBox = "Confirm Shrink: This will remove programs from this bank. Are you sure?";
    const Case cases[] = {
        {"zero", "0", {}, {}, {sizeBox}},
        {"too many", "1001", {}, {}, {sizeBox}},
        {"empty", "", {}, {}, {sizeBox}},
        {"the maximum", "1000", {}, {"postChangeBankSize(1000)"}, {}},
        {"unchanged", "3", {}, {"postChangeBankSize(3)"}, {}},
        {"shrink confirmed", "1", {IDYES}, {"postChangeBankSize(1)"}, {shrinkBox}},
        {"shrink declined", "2", {IDNO}, {}, {shrinkBox}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        posts.log.clear();
        // Boxes accumulate across cases, so each case starts from an empty record.
        DialogSeams::boxes().clear();
        DialogSeams::boxAnswers() = c.answers;
        std::string shown;
        bool sizeDialogStayed = false;
        GuiTest::DuringDialog size("Change Bank Size", [&](HWND dialog) {
            shown = Gui::WindowText::getDlgItemTextAsString(dialog, IDC_BANK_SIZE_EDIT);
            SetDlgItemTextA(dialog, IDC_BANK_SIZE_EDIT, c.typed);
            GuiTest::clickDialogButton(dialog, IDOK);
            // Records whether OK closed the size dialog. If it did not, Cancel closes it.
            sizeDialogStayed = IsWindowVisible(dialog) != FALSE;
            if (sizeDialogStayed)
                GuiTest::clickDialogButton(dialog, IDCANCEL);
        });
        bool saveDialogStayed = false;
        withSaveDialog([&](HWND dialog) {
            GuiTest::clickDialogButton(dialog, IDC_SAVE_BANK_SIZE);
            saveDialogStayed = IsWindow(dialog) && IsWindowVisible(dialog);
            if (saveDialogStayed)
                GuiTest::clickDialogButton(dialog, IDCANCEL);
        });
        EXPECT_EQ(shown, "3");
        EXPECT_EQ(posts.log.getCalls(), c.expectedPosts);
        EXPECT_EQ(DialogSeams::boxes(), c.expectedBoxes);
        // The Save dialog stays exactly when nothing was posted.
        EXPECT_EQ(saveDialogStayed, c.expectedPosts.empty());
    }
}

// answerBusyDialogs is false, so the fake core never ends the busy dialog. With the backend not
// running, runDialog posts nothing and returns. Stopped mid-wait, the dialog's timer ends it in
// well under five seconds.
TEST_F(SaveAndLoadTest, ABusyDialogEndsWhenItsBackendThreadIsNotRunning)
{
    posts.answerBusyDialogs = false;
    posts.backendRunning = false;
    HWND owner = host->get();
    Gui::Save::SaveToBankDialog(posts, "C:\\x.bnk").runDialog(owner);
    // Not even started: there is nobody to answer.
    EXPECT_TRUE(posts.log.getCalls().empty());

    // Stopped while the dialog waits: the watch timer ends it.
    posts.backendRunning = true;
    std::string text;
    GuiTest::DuringDialog stop("", [&](HWND dialog) {
        text = Gui::WindowText::getDlgItemTextAsString(dialog, IDC_BUSY_TEXT);
        posts.backendRunning = false;
    });
    const ULONGLONG started = GetTickCount64();
    Gui::Save::SaveToBankDialog(posts, "C:\\x.bnk").runDialog(owner);
    EXPECT_LT(GetTickCount64() - started, 5000u);
    EXPECT_EQ(text, "Saving...");
    EXPECT_EQ(posts.log.getCalls(), Calls{"postSaveToBank(\"C:\\x.bnk\")"});
}

TEST_F(SaveAndLoadTest, LoadSendsProgramsAndBanksByExtensionAndNothingWhenCancelled)
{
    // "" and "   " count as cancelled: showLoadDialog returns false and posts nothing. The others
    // post by extension, ".PRG" included.
    DialogSeams::fileAnswers() = {"", "   ", "C:\\a.bnk", "C:\\b.prg", "C:\\c.PRG"};
    EXPECT_FALSE(gui->showLoadDialog());
    EXPECT_FALSE(gui->showLoadDialog());
    EXPECT_TRUE(gui->showLoadDialog());
    EXPECT_TRUE(gui->showLoadDialog());
    EXPECT_TRUE(gui->showLoadDialog());
    EXPECT_EQ(posts.log.getCalls(), (Calls{"postLoadBank(\"C:\\a.bnk\")", "postLoadProgram(\"C:\\b.prg\")",
                                           "postLoadProgram(\"C:\\c.PRG\")"}));
    const DialogSeams::FileDialogCall& call = DialogSeams::fileCalls().front();
    EXPECT_FALSE(call.save);
    EXPECT_EQ(call.owner, window());
    EXPECT_EQ(call.title, "Load");
    EXPECT_EQ(call.filter, "Bank Files|*.bnk|Program Files|*.prg");
    EXPECT_EQ(call.defaultExtension, "");
    EXPECT_EQ(call.flags, static_cast<DWORD>(Gui::FileDialog::OPEN_FLAGS));
}

// Answers are taken in pairs: the old file, then the new file's name. The .txt import asks for
// nothing more, so the next import gets "C:\old.bnk" and a blank new name, and posts nothing. A
// .pst asks for a preset name instead, and it is trimmed. In calls, index 1 is the bank's save
// dialog and index 3 is the program's.
TEST_F(SaveAndLoadTest, ImportAsksForTheNewFileOrThePresetNameAndRunsTheBusyDialog)
{
    DialogSeams::fileAnswers() = {
        "C:\\old.bnk", "C:\\new.bnk", "C:\\old.PRG", "C:\\new.prg", "C:\\old.txt", "C:\\old.bnk", ""};
    gui->importVersion2File();
    gui->importVersion2File();
    gui->importVersion2File();
    gui->importVersion2File();
    std::string caption;
    std::string initial;
    GuiTest::DuringDialog name("Enter Preset Name", [&](HWND dialog) {
        caption = Gui::WindowText::getWindowTextAsString(dialog);
        initial = Gui::WindowText::getDlgItemTextAsString(dialog, 1059);
        SetDlgItemTextA(dialog, 1059, " Pads ");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    DialogSeams::fileAnswers() = {"C:\\old.pst"};
    gui->importVersion2File();
    EXPECT_EQ(posts.log.getCalls(), (Calls{"postImportVersion2Bank(\"C:\\old.bnk\", \"C:\\new.bnk\")",
                                           "postImportVersion2Program(\"C:\\old.PRG\", \"C:\\new.prg\")",
                                           "postImportVersion2Preset(\"C:\\old.pst\", \"Pads\")"}));
    EXPECT_EQ(caption, "Enter Preset Name");
    EXPECT_EQ(initial, "default preset name");
    const auto& calls = DialogSeams::fileCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].title, "Select Version 2 File To Import");
    EXPECT_EQ(calls[0].filter, "Bank Files|*.bnk|Program Files|*.prg|Preset Files|*.pst");
    EXPECT_EQ(calls[1].title, "Select Name Of New File");
    EXPECT_EQ(calls[1].filter, "Bank Files|*.bnk");
    EXPECT_EQ(calls[1].defaultExtension, "bnk");
    EXPECT_TRUE(calls[1].save);
    EXPECT_EQ(calls[3].filter, "Program Files|*.prg");
    EXPECT_EQ(calls[3].defaultExtension, "prg");
}
}  // namespace
}  // namespace SaveAndLoadTest
