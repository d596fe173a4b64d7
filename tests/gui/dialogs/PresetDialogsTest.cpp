/*
 * Tests the preset dialogs by driving their real windows and checking what reached the preset
 * owner, the message boxes and the preset files. Each GuiTest::DuringDialog holds a callback for
 * the window of a given title, and each is created before the run call that opens that window.
 * DialogSeams records each message box text and hands out the answers queued in boxAnswers(). The
 * screen tests give PresetDialog a RecordingOwner that keeps its own list and logs every request.
 * The sequence tests run SequencePresetDialog either on a fake core, whose posts are logged, or on
 * a running core that writes into a scratch folder.
 */
#include "DialogSeams.h"
#include "GuiOnCoreFixture.h"
#include "PresetListDriver.h"
#include "backend/protocol/PelGuiMessages.h"
#include "base/SaveResult.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "fakes/CallLog.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/framework/preset/SequencePresetDialog.h"
#include "gui/toolkit/WindowText.h"
#include "resources/DialogsResources.h"
#include "root/PelGuiFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace PresetDialogsTest
{
namespace
{
using Calls = std::vector<std::string>;

using PresetListDriver::listed;
using PresetListDriver::select;

// A screen's preset side that keeps its list as the screens do and records the requests.
class RecordingOwner final : public Gui::Preset::PresetGuiOwner
{
  public:
    // Saves update an entry whose name matches exactly, letter case included, or append a new one,
    // so saving twice never lists a name twice. The request is logged before the list changes.
    void savePreset(const std::string& name, bool selectedOnly) override
    {
        log.record("savePreset", name, selectedOnly);
        const auto listed = std::find_if(presets.begin(), presets.end(),
                                         [&](const PresetInfo& preset) { return preset.name == name; });
        // The dialog passes the listed spelling, so the first test's " alpha " lands here as
        // "Alpha" and only changes its flag.
        if (listed != presets.end())
            listed->merge = selectedOnly;
        else
            presets.emplace_back(name, selectedOnly);
    }
    // Nothing here checks whether newName is already listed. Renaming beta to Alpha in the Edit
    // test leaves two "Alpha" entries.
    void renamePreset(const std::string& oldName, const std::string& newName) override
    {
        log.record("renamePreset", oldName, newName);
        for (PresetInfo& preset : presets)
            if (preset.name == oldName)
                preset.name = newName;
    }
    // The erase-remove idiom drops every entry of that name. After the rename above, one delete of
    // "Alpha" empties the list. A name not listed leaves the list as it was.
    void deletePreset(const std::string& name) override
    {
        log.record("deletePreset", name);
        presets.erase(std::remove_if(presets.begin(), presets.end(),
                                     [&](const PresetInfo& preset) { return preset.name == name; }),
                      presets.end());
    }
    // The list is returned by reference, so the dialog's view and this owner's changes work on the
    // same vector.
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override { return "Recorded Presets"; }

    // The dialog shows these as Alpha, beta (see the first test), so its order is not this
    // vector's order.
    std::vector<PresetInfo> presets;
    Fakes::CallLog log;
};

class PresetDialogsTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The entries are out of order and differ in letter case, so the tests can see how the
        // dialog orders and compares names.
        owner.presets = {PresetInfo("beta", false), PresetInfo("Alpha", false)};
    }

    // Runs the Presets dialog modally over the host window. The action must close it, which every
    // test does with IDCANCEL.
    void runPresets(std::function<void(HWND)> action)
    {
        GuiTest::DuringDialog drive("Presets", std::move(action));
        Gui::Preset::PresetDialog dialog(owner);
        dialog.run(host->get());
    }

    DialogSeams seams;
    RecordingOwner owner;
};

// Each of the first four names is refused or declined, and the dialog stays open for the next. "
// " is blank and "a/b" has a bad character. " Alpha " matches Alpha after trimming and its
// overwrite is answered IDNO. NUL gets the bad-characters message. The final " alpha " matches
// too; its overwrite is confirmed and saves with Selected Only set.
TEST_F(PresetDialogsTest, AddRefusesBlankAndBadNamesAndAsksBeforeOverwriting)
{
    std::vector<std::string> before;
    std::vector<std::string> after;
    // The answers go to the boxes in the order they appear.
    DialogSeams::boxAnswers() = {IDOK, IDOK, IDNO};
    GuiTest::DuringDialog add("Add Preset", [](HWND dialog) {
        for (const char* typed : {"   ", "a/b", " Alpha ", "NUL"})
        {
            SetDlgItemTextA(dialog, IDC_PRESET_NAME, typed);
            GuiTest::clickDialogButton(dialog, IDOK);
        }
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, " alpha ");
        CheckDlgButton(dialog, IDC_PRESET_SELECTED_ONLY, BST_CHECKED);
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    runPresets([&](HWND dialog) {
        before = listed(dialog);
        GuiTest::clickDialogButton(dialog, IDC_PRESET_ADD);
        after = listed(dialog);
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    const std::string badChars =
        "Error: Name cannot contain any of the following characters: \\ / : * ? \" < > |";
    const std::string overwrite = "Confirm Overwrite: Preset already exists. Overwrite?";
    // A name differing only in letter case names the same file: confirmed, it keeps the listed spelling.
    EXPECT_EQ(DialogSeams::boxes(), (std::vector<std::string>{"Error: Name cannot be blank", badChars,
                                                              overwrite, badChars, overwrite}));
    EXPECT_EQ(before, (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_EQ(owner.log.getCalls(), Calls{"savePreset(\"Alpha\", true)"});
    // No third entry appears, because the save only changed Alpha's flag.
    EXPECT_EQ(after.size(), 2u);
}

// No answers are queued, yet the overwrite prompt for "beta" lets the save through. Selected Only
// was left unchecked, so the flag is false.
TEST_F(PresetDialogsTest, AnExistingNameConfirmedIsSavedAgain)
{
    GuiTest::DuringDialog add("Add Preset", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, "beta");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    runPresets([](HWND dialog) {
        GuiTest::clickDialogButton(dialog, IDC_PRESET_ADD);
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(owner.log.getCalls(), Calls{"savePreset(\"beta\", false)"});
}

// In the Presets dialog, OK opens Edit Preset Name for the selected entry. With no selection,
// neither OK nor Delete asks anything or calls the owner.
TEST_F(PresetDialogsTest, EditRenamesDeleteAsksAndNeitherActsWithoutSelection)
{
    std::string shownName;
    GuiTest::DuringDialog edit("Edit Preset Name", [&](HWND dialog) {
        shownName = Gui::WindowText::getDlgItemTextAsString(dialog, IDC_PRESET_NAME);
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, "  Alpha ");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    // The first delete prompt is declined and the second is confirmed.
    DialogSeams::boxAnswers() = {IDNO, IDYES};
    std::vector<std::string> afterDelete;
    runPresets([&](HWND dialog) {
        select(dialog, "beta");
        GuiTest::clickDialogButton(dialog, IDOK);
        select(dialog, "Alpha");
        GuiTest::clickDialogButton(dialog, IDC_PRESET_DELETE);
        GuiTest::clickDialogButton(dialog, IDC_PRESET_DELETE);
        afterDelete = listed(dialog);
        // Clearing the selection makes the following Delete and OK do nothing: no third box and no
        // third call.
        SendDlgItemMessageA(dialog, IDC_PRESET_LIST, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        GuiTest::clickDialogButton(dialog, IDC_PRESET_DELETE);
        GuiTest::clickDialogButton(dialog, IDOK);
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(shownName, "beta");
    // The rename to an existing name is the owner's to decide.
    EXPECT_EQ(owner.log.getCalls(), (Calls{"renamePreset(\"beta\", \"Alpha\")", "deletePreset(\"Alpha\")"}));
    EXPECT_EQ(DialogSeams::boxes(),
              (std::vector<std::string>{"Delete Preset: Are you sure you want to delete?",
                                        "Delete Preset: Are you sure you want to delete?"}));
    // Empty because the confirmed delete removed both Alpha entries that the rename had made.
    EXPECT_TRUE(afterDelete.empty());
}

// With 31 presets and thirty items to a column, the 31st item starts the one column break. Escape
// makes showPresetMenu return an empty name.
TEST_F(PresetDialogsTest, ThePresetMenuHasThirtyItemsAColumnAndEscapeChoosesNothing)
{
    std::vector<PresetInfo> presets;
    for (int i = 1; i <= 31; ++i)
        presets.emplace_back("Preset " + std::to_string(i), false);
    // Starting at -1 makes the count fail if the menu never opened.
    int columnBreaks = -1;
    GuiTest::DuringModalLoop choose([&] {
        const HMENU menu = GuiTest::openMenu();
        columnBreaks = 0;
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            columnBreaks += (GuiTest::itemType(menu, i) & (MFT_MENUBARBREAK | MFT_MENUBREAK)) != 0 ? 1 : 0;
        // Index 30 is zero-based, so this chooses "Preset 31".
        GuiTest::chooseOpenMenuItem(30);
    });
    EXPECT_EQ(Gui::Preset::showPresetMenu(*gdi, presets, host->get(), 10, 10), "Preset 31");
    EXPECT_EQ(columnBreaks, 1);

    GuiTest::DuringModalLoop dismiss(
        [] { PostMessageA(GuiTest::findMenuWindow(), WM_KEYDOWN, VK_ESCAPE, 0); });
    EXPECT_EQ(Gui::Preset::showPresetMenu(*gdi, presets, host->get(), 10, 10), "");
}

// Runs SequencePresetDialog against the fake core, whose posts are logged, over a sequence folder
// inside a scratch folder.
class SequencePresetDialogTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        // Points the local app data path at the scratch folder, which puts SequencePresetManager's
        // folder there too.
        Backend::PelUtils::setLocalAppDataPath(scratch.getPath());
        // "Up" is written and reread before createGui, so the GUI's list starts as just Up.
        sequences.savePreset("Up", "0 4 7");
        sequences.refresh();
        createGui();
        // Clears what startup posted, so the tests see only their own requests.
        posts.log.clear();
    }
    void TearDown() override
    {
        PelGuiFixture::TearDown();
        // Undoes the redirect after the base fixture is torn down.
        Backend::PelUtils::setLocalAppDataPath("");
    }

    ScratchFolder scratch;
    DialogSeams seams;
};

// Unlike the screens' dialog, an existing name is refused outright, whatever its letter case. "
// Down " is trimmed and posted with the sequence the dialog was given. Rename and delete act on
// the files from the GUI side: the only post is the add.
TEST_F(SequencePresetDialogTest, AddsTheShownSequenceNeverOverwritesRenamesAndDeletesTheFiles)
{
    std::string title;
    bool selectedOnlyVisible = true;
    GuiTest::DuringDialog add("Add Preset", [&](HWND dialog) {
        selectedOnlyVisible = IsWindowVisible(GetDlgItem(dialog, IDC_PRESET_SELECTED_ONLY)) != FALSE;
        // Neither the same name nor the same file name in other letter case.
        for (const char* taken : {"Up", "uP"})
        {
            SetDlgItemTextA(dialog, IDC_PRESET_NAME, taken);
            GuiTest::clickDialogButton(dialog, IDOK);
        }
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, " Down ");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    GuiTest::DuringDialog edit("Edit Preset Name", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, "Rise");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    std::vector<std::string> afterRename;
    GuiTest::DuringDialog drive("Sequence Preset Dialog", [&](HWND dialog) {
        title = Gui::WindowText::getWindowTextAsString(dialog);
        GuiTest::clickDialogButton(dialog, IDC_PRESET_ADD);
        // The fake core writes nothing: the test answers as the core does.
        Backend::PelGuiMessages::postSequencePresetSaved(window(), SaveResult::SAVED, "Down");
        TestSupport::pumpMessages();
        select(dialog, "Up");
        // OK here opens Edit Preset Name for "Up", which renames Up.seq to Rise.
        GuiTest::clickDialogButton(dialog, IDOK);
        afterRename = listed(dialog);
        select(dialog, "Rise");
        GuiTest::clickDialogButton(dialog, IDC_PRESET_DELETE);
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    const std::string folder = Backend::SequenceManagement::SequencePresetManager::getFolder();
    // "0 3 7" is the sequence that Add offers to save.
    Gui::Preset::SequencePresetDialog(*gui, "0 3 7").run(window());
    EXPECT_EQ(title, "Sequence Preset Dialog");
    EXPECT_FALSE(selectedOnlyVisible);
    EXPECT_EQ(DialogSeams::boxes(),
              (std::vector<std::string>{"Error: Preset already exists", "Error: Preset already exists",
                                        "Delete Preset: Are you sure you want to delete?"}));
    EXPECT_EQ(posts.log.getCalls(), Calls{"postAddSequencePreset(\"Down\", \"0 3 7\")"});
    EXPECT_EQ(afterRename, (std::vector<std::string>{"Down", "Rise"}));
    EXPECT_FALSE(ScratchFolder::isFile(folder + "\\Up.seq"));
    EXPECT_FALSE(ScratchFolder::isFile(folder + "\\Rise.seq"));
    EXPECT_EQ(gui->getSequencePresetList().getNames(), std::vector<std::string>{"Down"});
}

// The Sequence Preset Dialog on the GUI of a running core, whose sequence folder holds "Down" and "Up" when
// it starts.
class SequencePresetsOnTheCoreTest : public GuiOnCoreFixture
{
  protected:
    // Both files are written before startGui, so the GUI and the core read them at start.
    void SetUp() override
    {
        GuiOnCoreFixture::SetUp();
        WindowsLib::createFolders(folder());
        for (const char* name : {"Down", "Up"})
            ScratchFolder::writeFile(path(name), "<Sequence>60</Sequence>\n");
        startGui();
        ASSERT_EQ(gui->getSequencePresetList().getNames(), (Names{"Down", "Up"}));
    }

    using Names = std::vector<std::string>;
    static std::string folder() { return Backend::SequenceManagement::SequencePresetManager::getFolder(); }
    // The file for a preset name, such as folder\Down.seq for "Down".
    static std::string path(const std::string& name) { return folder() + "\\" + name + ".seq"; }

    // What a new look at the folder lists.
    static Names folderNames()
    {
        Backend::SequenceManagement::SequencePresetManager fresh;
        fresh.refresh();
        return fresh.getNames();
    }

    // The core has handled every request and the GUI has taken its answers.
    void answered()
    {
        barrier();
        TestSupport::pumpMessages();
    }

    // Runs action in the open Sequence Preset Dialog, which it closes.
    void inDialog(std::function<void(HWND)> action)
    {
        GuiTest::DuringDialog drive("Sequence Preset Dialog", [&](HWND dialog) {
            action(dialog);
            GuiTest::clickDialogButton(dialog, IDCANCEL);
        });
        Gui::Preset::SequencePresetDialog(*gui, "0,3,7").run(gui->getWindowHandle());
    }

    DialogSeams seams;
};

// The core refuses a name whose file is already there, and leaves that file as it was. The GUI is
// told in a "Not Saved" box, and neither list changes.
TEST_F(SequencePresetsOnTheCoreTest, OnlyASequenceTheCoreWroteIsListedAndOneItDidNotWriteIsTold)
{
    // Copied in after the start: neither list knows it.
    ScratchFolder::writeFile(path("Copied"), "unlisted");
    GuiTest::DuringDialog add("Add Preset", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, "Rise");
        GuiTest::clickDialogButton(dialog, IDOK);
    });
    Names afterAdd;
    Names afterRefusal;
    inDialog([&](HWND dialog) {
        GuiTest::clickDialogButton(dialog, IDC_PRESET_ADD);
        answered();
        afterAdd = listed(dialog);
        // A request for a name whose file exists still reaches the core (two quick adds, a file copied in).
        gui->addSequencePreset("Copied", "1,2");
        answered();
        afterRefusal = listed(dialog);
    });
    // The scratch file that every preset is written through cannot be made.
    WindowsLib::createFolders(dataFolder() + "\\_tmppreset.tmp");
    // Called outside the dialog, the refusal still reaches the user as a box.
    gui->addSequencePreset("Nowhere", "1");
    answered();

    EXPECT_EQ(afterAdd, (Names{"Down", "Rise", "Up"}));
    EXPECT_EQ(afterRefusal, afterAdd);
    EXPECT_EQ(gui->getSequencePresetList().getNames(), afterAdd);
    // The core's list and the GUI's list agree after each answer.
    EXPECT_EQ(pel->getSequencePresetManager().getNames(), afterAdd);
    EXPECT_EQ(ScratchFolder::readFile(path("Copied")), "unlisted");
    EXPECT_TRUE(ScratchFolder::isFile(path("Rise")));
    EXPECT_FALSE(ScratchFolder::isFile(path("Nowhere")));
    EXPECT_EQ(DialogSeams::boxes(),
              (Names{"Not Saved: The preset \"Copied\" was not saved.\nA file of that name is already in the "
                     "folder: it was left as it was.",
                     "Not Saved: The preset \"Nowhere\" was not saved.\nThe file could not be written: its "
                     "folder may be missing or read-only, or the disk full."}));
}

// A refused rename or delete reloads the list from the folder. That is how Taken, copied in after
// the start, appears after the first refusal, and Up disappears once its file has been deleted.
TEST_F(SequencePresetsOnTheCoreTest, ARefusedRenameOrDeleteIsToldAndTheListShowsTheFolder)
{
    // A file that came after the start holds the new name; the other preset's file may not be deleted.
    ScratchFolder::writeFile(path("Taken"), "unlisted");
    // Makes the delete of Down fail.
    SetFileAttributesA(path("Down").c_str(), FILE_ATTRIBUTE_READONLY);
    Names afterRename;
    Names afterDelete;
    Names afterMissing;
    inDialog([&](HWND dialog) {
        PresetListDriver::rename(dialog, "Up", "Taken");
        afterRename = listed(dialog);
        select(dialog, "Down");
        GuiTest::clickDialogButton(dialog, IDC_PRESET_DELETE);
        afterDelete = listed(dialog);
        // Deleted by another program meanwhile.
        DeleteFileA(path("Up").c_str());
        PresetListDriver::rename(dialog, "Up", "Gone");
        afterMissing = listed(dialog);
    });
    // Clears the read-only flag set above once the dialog has closed.
    SetFileAttributesA(path("Down").c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(afterRename, (Names{"Down", "Taken", "Up"}));
    EXPECT_EQ(afterDelete, afterRename);
    EXPECT_EQ(afterMissing, (Names{"Down", "Taken"}));
    EXPECT_EQ(gui->getSequencePresetList().getNames(), folderNames());
    EXPECT_EQ(ScratchFolder::readFile(path("Taken")), "unlisted");
    EXPECT_TRUE(ScratchFolder::isFile(path("Down")));
    EXPECT_FALSE(ScratchFolder::isFile(path("Gone")));
    // The core's list changes with its saves only.
    answered();
    // Still the two names read at start, though the folder now holds Down and Taken.
    EXPECT_EQ(pel->getSequencePresetManager().getNames(), (Names{"Down", "Up"}));
    EXPECT_EQ(
        DialogSeams::boxes(),
        (Names{
            "Not Renamed: The preset \"Up\" was not renamed.\nThe preset folder already holds a preset "
            "or file named \"Taken\".",
            "Delete Preset: Are you sure you want to delete?",
            "Not Deleted: The preset \"Down\" was not deleted.\nIts file is in use by another program, or "
            "may not be changed.",
            "Not Renamed: The preset \"Up\" was not renamed.\nIts file is missing from the preset folder."}));
}

// The folder itself is checked, with blanks trimmed and letter case ignored, so " cOPIED " is
// refused though the list never showed Copied. The Add dialog stays open, nothing is posted and
// the list is not reread.
TEST_F(SequencePresetDialogTest, AddRefusesTheNameOfASequenceFileTheListDoesNotShow)
{
    // Copied into the folder after the list was read.
    const std::string file = Backend::SequenceManagement::SequencePresetManager::getFolder() + "\\Copied.seq";
    ScratchFolder::writeFile(file, "copied in");
    bool stayedOpen = false;
    GuiTest::DuringDialog add("Add Preset", [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, " cOPIED ");
        GuiTest::clickDialogButton(dialog, IDOK);
        stayedOpen = IsWindowVisible(dialog) != FALSE;
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    GuiTest::DuringDialog drive("Sequence Preset Dialog", [](HWND dialog) {
        GuiTest::clickDialogButton(dialog, IDC_PRESET_ADD);
        GuiTest::clickDialogButton(dialog, IDCANCEL);
    });
    Gui::Preset::SequencePresetDialog(*gui, "0 3 7").run(window());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(DialogSeams::boxes(), std::vector<std::string>{"Error: Preset already exists"});
    EXPECT_TRUE(posts.log.getCalls().empty());
    EXPECT_EQ(ScratchFolder::readFile(file), "copied in");
    EXPECT_EQ(gui->getSequencePresetList().getNames(), std::vector<std::string>{"Up"});
}
}  // namespace
}  // namespace PresetDialogsTest
