/*
 * Runs the GUI's save, import, bank-size and setup dialogs against a running core, covering the
 * path from dialog to core to disk. Each test scripts DialogSeams' file and message-box answers,
 * arms a DuringDialog for each dialog it expects, and then calls the GUI entry point, which
 * returns once the dialog has closed. Tests then check the files the core wrote and the message
 * boxes DialogSeams recorded. Some also check the registry after the core ends. A barrier call
 * follows most GUI actions before results are read.
 */
#include "DialogSeams.h"
#include "GuiOnCoreFixture.h"
#include "GuiTestSupport.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/recorder/RetroRecorder.h"
#include "backend/recorder/RetroRecorderMessageManager.h"
#include "base/MidiMessage.h"
#include "base/PelGuiIF.h"
#include "base/WindowsLibFiles.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/toolkit/WindowText.h"
#include "resources/CoreResources.h"
#include "resources/DialogsResources.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace DialogsOnTheCoreTest
{
namespace
{
// Hands a copy of a file the core wrote to the xmllint check, when the check asked for files.
void offerToXmllint(const std::string& file, const std::string& name, const std::string& expect)
{
    // Acts only when the environment variable names a folder. The file is copied there together
    // with a ".expect" companion holding an expression and its expected value, such as
    // "count(/Bank/Program)\n3" for a three-program bank.
    if (const char* folder = std::getenv("PEL_DIALOG_XML_CHECK_DIR"))
    {
        ScratchFolder::writeFile(std::string(folder) + "\\" + name, ScratchFolder::readFile(file));
        ScratchFolder::writeFile(std::string(folder) + "\\" + name + ".expect", expect);
    }
}

// Reads the names from the file on disk rather than from the GUI, so a check sees what the core
// wrote.
std::vector<std::string> programNames(const std::string& bankFile)
{
    Backend::Bank bank;
    bank.path = bankFile;
    bank.loadProgramNames();
    return bank.names;
}

// The GUI on a running core, as the host makes it, with the file dialogs and message boxes scripted.
class DialogsOnTheCoreTest : public GuiOnCoreFixture
{
  protected:
    void SetUp() override
    {
        GuiOnCoreFixture::SetUp();
        // The data folder must exist before startGui starts the core.
        WindowsLib::createFolders(dataFolder());
        startGui();
        // Every test starts from this three-program bank (A, B, C), loaded through the core and
        // awaited until the GUI shows three programs.
        ScratchFolder::writeFile(scratch / "live.bnk", "<Bank>\n<Program name=\"A\">\n</Program>\n"
                                                       "<Program name=\"B\">\n</Program>\n"
                                                       "<Program name=\"C\">\n</Program>\n</Bank>\n");
        messages().postLoadBank(scratch / "live.bnk");
        barrier();
        ASSERT_TRUE(TestSupport::pumpUntil([&] { return gui->getNumberOfPrograms() == 3; }));
    }

    // Opens the Save dialog and runs action on it; the dialogs it starts close by themselves.
    void withSaveDialog(std::function<void(HWND)> action)
    {
        // The timer lives only for this call. showSaveDialog returns when the Save dialog closes,
        // and barrier plus pumping let the core finish and the GUI handle its replies before the
        // caller checks.
        GuiTest::DuringDialog drive("Save", std::move(action));
        gui->showSaveDialog();
        barrier();
        TestSupport::pumpMessages();
    }

    // Imports the version-2 preset oldFile, typing each text in turn into the name dialog, which is cancelled
    // when they leave it open; returns once the core has written the preset.
    void importPreset(const std::string& oldFile, const std::vector<std::string>& typed)
    {
        // A refused name leaves the dialog open behind its error box, which DialogSeams answers,
        // so the next text goes into the same dialog. typed is captured by reference and outlives
        // the call.
        GuiTest::DuringDialog name("Enter Preset Name", [&](HWND dialog) {
            for (const std::string& text : typed)
            {
                SetDlgItemTextA(dialog, IDC_EDIT_BOX_TEXT, text.c_str());
                GuiTest::clickDialogButton(dialog, IDOK);
            }
            if (IsWindowVisible(dialog))
                GuiTest::clickDialogButton(dialog, IDCANCEL);
        });
        // The import's open-file dialog takes oldFile. No further file answer is queued.
        DialogSeams::fileAnswers() = {oldFile};
        gui->importVersion2File();
        barrier();
    }

    DialogSeams seams;
};

TEST_F(DialogsOnTheCoreTest, SavingIntoASlotAndToFilesWritesThem)
{
    withSaveDialog([](HWND dialog) {
        // Selects the third slot (C). OK saves the current program, A, into it, giving A, B, A.
        SendDlgItemMessageA(dialog, IDC_SAVE_PROGRAM_LIST, LB_SETCURSEL, 2, 0);
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(programNames(scratch / "live.bnk"), (std::vector<std::string>{"A", "B", "A"}));
    offerToXmllint(scratch / "live.bnk", "dialog-slot-saved.xml", "count(/Bank/Program)\n3");

    // The extension chooses the format, and capitals are checked too: TWO.PRG must be written as a
    // program file, not a bank. fileAnswers is refilled on each pass because each file dialog
    // takes one answer.
    for (const char* name : {"copy.bnk", "one.prg", "TWO.PRG"})
    {
        SCOPED_TRACE(name);
        DialogSeams::fileAnswers() = {scratch / name};
        withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE); });
        EXPECT_TRUE(ScratchFolder::isFile(scratch / name));
    }
    EXPECT_EQ(programNames(scratch / "copy.bnk").size(), 3u);
    const std::string program = ScratchFolder::readFile(scratch / "TWO.PRG");
    EXPECT_NE(program.find("<ProgramFile>"), std::string::npos);
    EXPECT_EQ(program.find("<Bank>"), std::string::npos);
    offerToXmllint(scratch / "copy.bnk", "dialog-copy.xml", "count(/Bank/Program)\n3");
    offerToXmllint(scratch / "TWO.PRG", "dialog-program.xml", "count(/ProgramFile)\n1");
}

TEST_F(DialogsOnTheCoreTest, AFailedSaveSaysWhatWasNotSavedAndWhy)
{
    const std::string bank = scratch / "live.bnk";
    const std::string unwritable =
        "The file could not be written: its folder may be missing or read-only, or the disk full.";
    const std::string unreadable =
        "\"" + bank + "\" could not be read: it may have been moved, renamed or damaged.";
    // Builds a recorded box: the caption "Not Saved", then the headline, a line break and the
    // reason.
    const auto notSaved = [](const std::string& headline, const std::string& why) {
        return "Not Saved: " + headline + "\n" + why;
    };

    // Written: nothing to say.
    DialogSeams::fileAnswers() = {scratch / "copy.prg"};
    withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE); });
    EXPECT_TRUE(DialogSeams::boxes().empty());

    // Into a folder that does not exist, as a bank and as a program.
    for (const char* name : {"none\\copy.bnk", "none\\one.prg"})
    {
        SCOPED_TRACE(name);
        DialogSeams::boxes().clear();
        DialogSeams::fileAnswers() = {scratch / name};
        withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE); });
        EXPECT_EQ(DialogSeams::boxes(), std::vector<std::string>{notSaved(
                                            "\"" + scratch / name + "\" was not saved.", unwritable)});
        EXPECT_FALSE(ScratchFolder::isFile(scratch / name));
    }

    // The bank file moved away behind the program's back: neither a slot nor the bank's size can be saved.
    ASSERT_TRUE(MoveFileA(bank.c_str(), (scratch / "moved.bnk").c_str()));
    DialogSeams::boxes().clear();
    withSaveDialog([](HWND dialog) {
        // Slot 1 is B. Saving into it needs the bank file, which is no longer at its path.
        SendDlgItemMessageA(dialog, IDC_SAVE_PROGRAM_LIST, LB_SETCURSEL, 1, 0);
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    // Armed before the Save dialog opens. The bank-size button opens Change Bank Size inside Save,
    // and this timer types 5 and confirms.
    GuiTest::DuringDialog size("Change Bank Size", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_BANK_SIZE_EDIT, "5");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_BANK_SIZE); });
    EXPECT_EQ(
        DialogSeams::boxes(),
        (std::vector<std::string>{notSaved("\"" + bank + "\" was not saved.", unreadable),
                                  notSaved("The size of \"" + bank + "\" was not changed.", unreadable)}));
    // Neither failed save recreated the bank at its old path.
    EXPECT_FALSE(ScratchFolder::isFile(bank));

    // A version-2 bank converted into a folder that does not exist.
    ScratchFolder::writeFile(scratch / "old.bnk", "P 1 First 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n");
    DialogSeams::boxes().clear();
    // Two answers in order: the version-2 file to open, then the destination for the converted
    // bank in a folder that does not exist.
    DialogSeams::fileAnswers() = {scratch / "old.bnk", scratch / "none\\new.bnk"};
    gui->importVersion2File();
    EXPECT_EQ(DialogSeams::boxes(),
              std::vector<std::string>{
                  notSaved("\"" + scratch / "none\\new.bnk" + "\" was not imported.", unwritable)});
}

TEST_F(DialogsOnTheCoreTest, ASaveMidiThatMissesSomePortsSaysWhichWereSavedAndWhyNotTheOthers)
{
    // Port B's MIDI file cannot be created where a folder takes its name; port C's buffer file cannot be
    // opened, so what it played is lost.
    ASSERT_TRUE(CreateDirectoryA((scratch / "take_B.mid").c_str(), nullptr));
    ASSERT_TRUE(
        CreateDirectoryA((Backend::Recorder::RetroRecorder::getFolder() + "\\0_C.tmp").c_str(), nullptr));
    std::vector<Backend::MidiEngine::MidiOutputPort> ports(3);
    for (size_t i = 0; i < ports.size(); ++i)
    {
        ports[i].index = static_cast<char>(i);
        // Ports 0, 1 and 2 are named A, B and C, and the MIDI file names take these as suffixes:
        // "take" gives take_A.mid, take_B.mid and take_C.mid.
        ports[i].name = std::string(1, static_cast<char>('A' + i));
        ports[i].enabled = true;
        ports[i].exists = true;
    }
    messages().sendSetMidiOutputPorts(ports);
    // One note-on per port, so every port has something to save.
    for (char output = 0; output < 3; ++output)
        core->getRetroRecorderMessageManager().postRecordEvent(
            Backend::MidiEngine::MidiMessage(Backend::MidiEngine::MidiMessage::NOTE_ON, 60, 100, 0), output);

    DialogSeams::fileAnswers() = {scratch / "take"};
    withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_MIDI); });
    EXPECT_EQ(
        DialogSeams::boxes(),
        std::vector<std::string>{
            "Not Saved: Not all MIDI files of \"" + scratch / "take" + "\" were saved.\nSaved: \"" +
            scratch / "take_A.mid" +
            "\"\nNot saved: B. The file could not be written: its folder may be missing or read-only, or "
            "the disk full. Its recording is kept for the next save.\nNot saved: C. Events played were lost: "
            "the recorder's buffer file could not "
            "be written (its folder may be missing or read-only, or the disk full)."});
    EXPECT_NE(ScratchFolder::readFile(scratch / "take_A.mid").find("\x90\x3C\x64"), std::string::npos);
}

TEST_F(DialogsOnTheCoreTest, AVersion2PresetAsksBeforeReplacingAListedOneAndRefusesNamesNoFileCanHave)
{
    Gui::Preset::PresetGuiOwner& layers = *gui->getLayerPanelAsPresetGuiOwner();
    layers.savePreset("Split", false);
    barrier();
    // Waits until the saved preset is listed, so the layer panel knows the name Split.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return layers.getPresetList().size() == 1u; }));
    const std::string preset = dataFolder() + "\\Layer Presets\\Split.pst";
    const std::string saved = ScratchFolder::readFile(preset);
    const std::string oldFile = scratch / "layer Split.pst";
    ScratchFolder::writeFile(oldFile, "v2 preset\nL 120\nl 0 59 -1 -1 5\n");
    const auto import = [&](const std::vector<std::string>& typed) { importPreset(oldFile, typed); };

    // Names no preset file can have, then the listed name in other letter case, not to be replaced.
    DialogSeams::boxAnswers() = {IDOK, IDOK, IDNO};
    import({"a/b", "..", "SPLIT"});
    // The three answers go in order to the error boxes for "a/b" and "..", then No to the
    // overwrite question that SPLIT raises. The file therefore keeps its saved text.
    EXPECT_EQ(ScratchFolder::readFile(preset), saved);
    // Replaced on Yes, under the listed name.
    DialogSeams::boxAnswers() = {IDYES};
    import({" split "});
    // " split " is trimmed before matching, and the listing below shows it replaced Split.pst
    // instead of adding a file.
    EXPECT_NE(ScratchFolder::readFile(preset).find("channel=\"5\""), std::string::npos);

    const std::string overwrite = "Confirm Overwrite: Preset already exists. Overwrite?";
    // Four boxes: the two errors, then the overwrite question asked twice, refused once and
    // accepted once.
    EXPECT_EQ(DialogSeams::boxes(),
              (std::vector<std::string>{
                  "Error: Name cannot contain any of the following characters: \\ / : * ? \" < > |",
                  "Error: Name cannot be \".\" or \"..\"", overwrite, overwrite}));
    WIN32_FIND_DATAA entry = {};
    const HANDLE find = FindFirstFileA((dataFolder() + "\\Layer Presets\\*.pst").c_str(), &entry);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(entry.cFileName, "Split.pst");
    EXPECT_FALSE(FindNextFileA(find, &entry));
    FindClose(find);
}

TEST_F(DialogsOnTheCoreTest, AVersion2PresetAsksBeforeReplacingAFileItsScreenDoesNotList)
{
    const std::string folder = dataFolder() + "\\Layer Presets\\";
    const std::string oldFile = scratch / "layer Split.pst";
    ScratchFolder::writeFile(oldFile, "v2 preset\nL 120\nl 0 59 -1 -1 5\n");
    const std::string imported = "channel=\"5\"";

    importPreset(oldFile, {"Imported"});
    ASSERT_NE(ScratchFolder::readFile(folder + "Imported.pst").find(imported), std::string::npos);
    // The import does not list what it wrote, and a file copied in after the start is not listed either.
    ScratchFolder::writeFile(folder + "Imported.pst", "first import");
    ScratchFolder::writeFile(folder + "Copied.pst", "copied in");
    EXPECT_TRUE(gui->getLayerPanelAsPresetGuiOwner()->getPresetList().empty());

    // Both names match files that exist only on disk, case aside. Each overwrite question is
    // answered No, so both files keep their markers.
    DialogSeams::boxAnswers() = {IDNO, IDNO};
    importPreset(oldFile, {"imported"});
    importPreset(oldFile, {"COPIED"});
    EXPECT_EQ(ScratchFolder::readFile(folder + "Imported.pst"), "first import");
    EXPECT_EQ(ScratchFolder::readFile(folder + "Copied.pst"), "copied in");
    // Replaced on Yes, under the file's own spelling.
    DialogSeams::boxAnswers() = {IDYES};
    // " copied " is trimmed and matched to Copied.pst regardless of case. The sorted listing shows
    // the file keeps its capital C.
    importPreset(oldFile, {" copied "});
    EXPECT_NE(ScratchFolder::readFile(folder + "Copied.pst").find(imported), std::string::npos);

    const std::string overwrite = "Confirm Overwrite: Preset already exists. Overwrite?";
    EXPECT_EQ(DialogSeams::boxes(), (std::vector<std::string>{overwrite, overwrite, overwrite}));
    std::vector<std::string> files;
    WIN32_FIND_DATAA entry = {};
    const HANDLE find = FindFirstFileA((folder + "*.pst").c_str(), &entry);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do
        files.push_back(entry.cFileName);
    while (FindNextFileA(find, &entry));
    FindClose(find);
    // Sorted because the find functions return names in no fixed order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Copied.pst", "Imported.pst"}));
}

TEST_F(DialogsOnTheCoreTest, BankSizeGrowsAndAConfirmedShrinkCutsTheBank)
{
    // Growing from 3 to 5 asks nothing. Shrinking to 2 asks once and is confirmed by DialogSeams'
    // default IDYES, so exactly one box is recorded.
    for (const char* size : {"5", "2"})
    {
        SCOPED_TRACE(size);
        GuiTest::DuringDialog entry("Change Bank Size", [size](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_BANK_SIZE_EDIT, size);
            GuiTest::clickDialogButton(dialog, IDOK);
        });
        withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_BANK_SIZE); });
        EXPECT_EQ(programNames(scratch / "live.bnk").size(), static_cast<size_t>(std::atoi(size)));
        // The GUI learns the new size through messages, so it is polled.
        EXPECT_TRUE(TestSupport::pumpUntil([&] { return gui->getNumberOfPrograms() == std::atoi(size); }));
    }
    EXPECT_EQ(
        DialogSeams::boxes(),
        std::vector<std::string>{"Confirm Shrink: This will remove programs from this bank. Are you sure?"});
}

TEST_F(DialogsOnTheCoreTest, SaveMidiAndVersion2ImportsCloseWhenTheirWorkersAnswer)
{
    DialogSeams::fileAnswers() = {scratch / "take"};
    withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_MIDI); });
    // The MIDI save's file dialog started with "Untitled" in its name buffer.
    EXPECT_EQ(DialogSeams::fileCalls().back().initialName, "Untitled");

    ScratchFolder::writeFile(scratch / "old.bnk", "P 1 First_One 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n"
                                                  "P 2 Second 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n");
    DialogSeams::fileAnswers() = {scratch / "old.bnk", scratch / "new.bnk"};
    gui->importVersion2File();
    barrier();
    // Underscores in version-2 names become spaces, so First_One becomes First One.
    EXPECT_EQ(programNames(scratch / "new.bnk"), (std::vector<std::string>{"First One", "Second"}));
    offerToXmllint(scratch / "new.bnk", "dialog-imported.xml", "count(/Bank/Program)\n2");

    ScratchFolder::writeFile(scratch / "old.prg", "P 7 Lead_Line 12 x\nL -2\nl 0 127 -1 -1 5\n");
    DialogSeams::fileAnswers() = {scratch / "old.prg", scratch / "new.prg"};
    gui->importVersion2File();
    barrier();
    EXPECT_NE(ScratchFolder::readFile(scratch / "new.prg").find("Lead Line"), std::string::npos);
}

TEST_F(DialogsOnTheCoreTest, ABusyDialogClosesByItselfOnceTheBackendHasStopped)
{
    // The core is stopped before the dialog opens, so the save request gets no reply. The dialog
    // must still close, within five seconds.
    end();
    DialogSeams::fileAnswers() = {scratch / "late.bnk"};
    const ULONGLONG started = GetTickCount64();
    GuiTest::DuringDialog drive("Save",
                                [](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE); });
    gui->showSaveDialog();
    EXPECT_LT(GetTickCount64() - started, 5000u);
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "late.bnk"));
    // Nobody answered: the save is not taken for done.
    EXPECT_EQ(DialogSeams::boxes(),
              std::vector<std::string>{"Not Saved: \"" + scratch / "late.bnk" +
                                       "\" was not saved.\nThe program's core had stopped."});
}

TEST_F(DialogsOnTheCoreTest, ADefaultBankThatIsNoReadableBankIsRefusedAndTheBankInUseStays)
{
    ScratchFolder::writeFile(scratch / "one.prg",
                             "<ProgramFile>\n<Program name=\"P\">\n</Program>\n</ProgramFile>\n");
    // A mistyped path to a missing bank, and an existing program file: neither can be read as a
    // bank.
    for (const std::string& typed : {scratch / "lve.bnk", scratch / "one.prg"})
    {
        SCOPED_TRACE(typed);
        DialogSeams::boxes().clear();
        bool refused = false;
        std::unique_ptr<GuiTest::DuringDialog> stillOpen;
        GuiTest::DuringDialog setup("Pelkora Setup", [&](HWND sheet) {
            SetDlgItemTextA(PropSheet_GetCurrentPageHwnd(sheet), IDC_SETUP_DEFAULT_BANK, typed.c_str());
            // A second timer with the same title searches on later ticks. If the sheet is still
            // open after OK was refused, it sets refused and cancels the sheet; if OK closed the
            // sheet, it never fires and refused stays false.
            stillOpen = std::make_unique<GuiTest::DuringDialog>("Pelkora Setup", [&](HWND open) {
                refused = true;
                PropSheet_PressButton(open, PSBTN_CANCEL);
            });
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        gui->showSetupDialog();
        // Kills the second timer when it never fired.
        stillOpen.reset();
        barrier();
        TestSupport::pumpMessages();
        EXPECT_TRUE(refused);
        EXPECT_EQ(DialogSeams::boxes(), std::vector<std::string>{"Invalid Entry: Default bank \"" + typed +
                                                                 "\" cannot be read as a bank: the file is "
                                                                 "missing or holds no bank"});
        // The refused entry leaves the loaded bank in use: still three programs, from live.bnk.
        EXPECT_EQ(gui->getNumberOfPrograms(), 3);
        EXPECT_EQ(pel->getCurrentBank().path, scratch / "live.bnk");
    }
    // The GUI goes before the core. The value written at the end must not be the refused name.
    gui.reset();
    end();
    EXPECT_NE(RegistryRedirect::readStrings(HKEY_CURRENT_USER, MAIN_KEY)["DefaultBank"], scratch / "lve.bnk");
}

TEST_F(DialogsOnTheCoreTest, SetupValuesReachTheRegistryWhenTheProgramEnds)
{
    // Fills the sheet's first page with a readable bank and a mouse sensitivity of 7, then
    // confirms.
    GuiTest::DuringDialog setup("Pelkora Setup", [&](HWND sheet) {
        const HWND general = PropSheet_GetCurrentPageHwnd(sheet);
        SetDlgItemTextA(general, IDC_SETUP_DEFAULT_BANK, (scratch / "live.bnk").c_str());
        SetDlgItemTextA(general, IDC_SETUP_MOUSE_SENSITIVITY, "7");
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    gui->showSetupDialog();
    barrier();
    // The values are read only after the GUI and the core have ended, since they reach the
    // registry only then.
    gui.reset();
    end();
    DWORD sensitivity = 0;
    DWORD size = sizeof sensitivity;
    EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, MAIN_KEY, "MouseSensitivity", RRF_RT_ANY, nullptr, &sensitivity,
                           &size),
              ERROR_SUCCESS);
    EXPECT_EQ(sensitivity, 7u);
    EXPECT_EQ(RegistryRedirect::readStrings(HKEY_CURRENT_USER, MAIN_KEY)["DefaultBank"],
              scratch / "live.bnk");
}
}  // namespace
}  // namespace DialogsOnTheCoreTest
