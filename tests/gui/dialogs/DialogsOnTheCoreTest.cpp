#include "DialogSeams.h"
#include "GuiTestSupport.h"
#include "backend/programs/Bank.h"
#include "base/PelGuiIF.h"
#include "base/WindowsLibFiles.h"
#include "gui/toolkit/WindowText.h"
#include "resources/DialogsResources.h"
#include "support/RunningCoreFixture.h"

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
    if (const char* folder = std::getenv("PEL_DIALOG_XML_CHECK_DIR"))
    {
        ScratchFolder::writeFile(std::string(folder) + "\\" + name, ScratchFolder::readFile(file));
        ScratchFolder::writeFile(std::string(folder) + "\\" + name + ".expect", expect);
    }
}

std::vector<std::string> programNames(const std::string& bankFile)
{
    Backend::Bank bank;
    bank.path = bankFile;
    bank.loadProgramNames();
    return bank.names;
}

// The GUI on a running core, as the host makes it, with the file dialogs and message boxes scripted.
class DialogsOnTheCoreTest : public RunningCoreFixture
{
  protected:
    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        WindowsLib::createFolders(dataFolder());
        start();
        host = std::make_unique<GuiTest::HostWindow>(900, 700);
        gui.reset(messages().sendCreatePelGui(false));
        ASSERT_NE(gui, nullptr);
        gui->initialize();
        gui->create(host->get());
        ScratchFolder::writeFile(scratch / "live.bnk", "<Bank>\n<Program name=\"A\">\n</Program>\n"
                                                       "<Program name=\"B\">\n</Program>\n"
                                                       "<Program name=\"C\">\n</Program>\n</Bank>\n");
        messages().postLoadBank(scratch / "live.bnk");
        barrier();
        ASSERT_TRUE(TestSupport::pumpUntil([&] { return gui->getNumberOfPrograms() == 3; }));
    }

    void TearDown() override
    {
        gui.reset();
        host.reset();
        TestSupport::pumpMessages();
        RunningCoreFixture::TearDown();
    }

    // Opens the Save dialog and runs action on it; the dialogs it starts close by themselves.
    void withSaveDialog(std::function<void(HWND)> action)
    {
        GuiTest::DuringDialog drive("Save", std::move(action));
        gui->showSaveDialog();
        barrier();
        TestSupport::pumpMessages();
    }

    DialogSeams seams;
    std::unique_ptr<GuiTest::HostWindow> host;
    std::unique_ptr<Gui::PelGuiIF> gui;
};

TEST_F(DialogsOnTheCoreTest, SavingIntoASlotAndToFilesWritesThem)
{
    withSaveDialog([](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_SAVE_PROGRAM_LIST, LB_SETCURSEL, 2, 0);
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(programNames(scratch / "live.bnk"), (std::vector<std::string>{"A", "B", "A"}));
    offerToXmllint(scratch / "live.bnk", "dialog-slot-saved.xml", "count(/Bank/Program)\n3");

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

TEST_F(DialogsOnTheCoreTest, BankSizeGrowsAndAConfirmedShrinkCutsTheBank)
{
    for (const char* size : {"5", "2"})
    {
        SCOPED_TRACE(size);
        GuiTest::DuringDialog entry("Change Bank Size", [size](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_BANK_SIZE_EDIT, size);
            GuiTest::clickDialogButton(dialog, IDOK);
        });
        withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_BANK_SIZE); });
        EXPECT_EQ(programNames(scratch / "live.bnk").size(), static_cast<size_t>(std::atoi(size)));
        EXPECT_TRUE(TestSupport::pumpUntil([&] { return gui->getNumberOfPrograms() == std::atoi(size); }));
    }
    EXPECT_EQ(DialogSeams::boxes(), std::vector<std::string>{
                                        "Confirm Shrink: This will remove programs from this bank. Are you sure?"});
}

TEST_F(DialogsOnTheCoreTest, SaveMidiAndVersion2ImportsCloseWhenTheirWorkersAnswer)
{
    DialogSeams::fileAnswers() = {scratch / "take"};
    withSaveDialog([](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_MIDI); });
    EXPECT_EQ(DialogSeams::fileCalls().back().initialName, "Untitled");

    ScratchFolder::writeFile(scratch / "old.bnk", "P 1 First_One 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n"
                                                "P 2 Second 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n");
    DialogSeams::fileAnswers() = {scratch / "old.bnk", scratch / "new.bnk"};
    gui->importVersion2File();
    barrier();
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
    end();
    DialogSeams::fileAnswers() = {scratch / "late.bnk"};
    const ULONGLONG started = GetTickCount64();
    GuiTest::DuringDialog drive("Save",
                                [](HWND dialog) { GuiTest::clickDialogButton(dialog, IDC_SAVE_TO_FILE); });
    gui->showSaveDialog();
    EXPECT_LT(GetTickCount64() - started, 5000u);
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "late.bnk"));
}

TEST_F(DialogsOnTheCoreTest, SetupValuesReachTheRegistryWhenTheProgramEnds)
{
    GuiTest::DuringDialog setup("Pelkora Setup", [&](HWND sheet) {
        const HWND general = PropSheet_GetCurrentPageHwnd(sheet);
        SetDlgItemTextA(general, IDC_SETUP_DEFAULT_BANK, (scratch / "live.bnk").c_str());
        SetDlgItemTextA(general, IDC_SETUP_MOUSE_SENSITIVITY, "7");
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    gui->showSetupDialog();
    barrier();
    gui.reset();
    end();
    DWORD sensitivity = 0;
    DWORD size = sizeof sensitivity;
    EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, MAIN_KEY, "MouseSensitivity", RRF_RT_ANY, nullptr, &sensitivity,
                           &size),
              ERROR_SUCCESS);
    EXPECT_EQ(sensitivity, 7u);
    EXPECT_EQ(RegistryRedirect::readStrings(HKEY_CURRENT_USER, MAIN_KEY)["DefaultBank"], scratch / "live.bnk");
}
}  // namespace
}  // namespace DialogsOnTheCoreTest
