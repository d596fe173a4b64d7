// "Edit Presets..." of each screen with presets opens the presets dialog on that screen's own list.

#include "GuiOnCoreFixture.h"
#include "base/PresetFolder.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "dialogs/DialogSeams.h"
#include "dialogs/PresetListDriver.h"
#include "gui/framework/preset/PresetDialog.h"
#include "resources/ComputerInputResources.h"
#include "resources/ControlsResources.h"
#include "resources/DialogsResources.h"
#include "resources/LayersResources.h"
#include "root/PelGuiFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ScreenPresetsDialogTest
{
namespace
{
using PresetListDriver::listed;
using PresetListDriver::select;

// Adds a preset in the owner's Presets dialog as the user does: the name typed, "Selected Only" as given; an
// add dialog that a refusal or a No left open is cancelled. The Presets dialog stays open until
// waitForCore has let the core answer; what it lists then.
std::vector<std::string> addPreset(Gui::Preset::PresetGuiOwner& owner, HWND window, const std::string& typed,
                                   bool selectedOnly, const std::function<void()>& waitForCore)
{
    // Both watchers are registered before the dialog runs, because the Add Preset dialog opens
    // from inside the Presets dialog's Add command, which the second handler sends.
    GuiTest::DuringDialog name("Add Preset", [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, typed.c_str());
        CheckDlgButton(dialog, IDC_PRESET_SELECTED_ONLY, selectedOnly ? BST_CHECKED : BST_UNCHECKED);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
        // When OK leaves the dialog visible (a refusal box or an answer of No), cancelling it lets
        // the Add command return to the Presets handler.
        if (IsWindowVisible(dialog))
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    });
    std::vector<std::string> shown;
    GuiTest::DuringDialog presets("Presets", [&](HWND dialog) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PRESET_ADD, 0), 0);
        // The save is answered by the core, so the list is only read after waitForCore and a
        // message pump have let that answer reach the dialog.
        waitForCore();
        TestSupport::pumpMessages();
        shown = listed(dialog);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    });
    // Blocks until the Presets handler cancels. If that dialog never opened, shown stays empty.
    Gui::Preset::PresetDialog(owner).run(window);
    return shown;
}

// The ".pst" files of a folder as the file system spells them, in order.
std::vector<std::string> presetFilesIn(const std::string& folderPath)
{
    std::vector<std::string> files;
    WIN32_FIND_DATAA entry = {};
    // INVALID_HANDLE_VALUE comes back when nothing matches, including when the folder is missing
    // or a file stands in its place; the result is then an empty list.
    const HANDLE find = FindFirstFileA((folderPath + "\\*.pst").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return files;
    do
        files.push_back(entry.cFileName);
    while (FindNextFileA(find, &entry));
    FindClose(find);
    // std::sort compares bytes, so capital letters sort before lowercase ones; for example
    // "Copied.pst" comes before "Merged.pst".
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> namesOf(const std::vector<PresetInfo>& presets)
{
    // Keeps the presets' order as given; callers sort the result when they compare it with a list
    // the dialog shows sorted.
    std::vector<std::string> names;
    for (const PresetInfo& preset : presets)
        names.push_back(preset.name);
    return names;
}
}  // namespace

class ScreenPresetsDialogTest : public PelGuiFixture
{
  protected:
    // Runs the screen's command and returns the names the presets dialog listed (it is closed at once).
    std::vector<std::string> openedList(const std::function<void()>& runCommand)
    {
        std::vector<std::string> names;
        // The flag makes a command that opens no Presets dialog fail the test, rather than pass by
        // comparing an empty list.
        bool opened = false;
        GuiTest::DuringDialog presets("Presets", [&](HWND dialog) {
            opened = true;
            names = listed(dialog);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        });
        runCommand();
        EXPECT_TRUE(opened) << "no presets dialog";
        return names;
    }
};

TEST_F(ScreenPresetsDialogTest, EachScreensEditPresetsListsItsOwnPresets)
{
    createGui();
    Gui::Preset::PresetGuiOwner* const keys = gui->getComputerInputPanelAsPresetGuiOwner();
    Gui::Preset::PresetGuiOwner* const controls = gui->getControlPanelAsPresetGuiOwner();
    Gui::Preset::PresetGuiOwner* const layers = gui->getLayerPanelAsPresetGuiOwner();
    ASSERT_TRUE(keys && controls && layers);
    keys->getPresetList() = {PresetInfo("Keys One", false), PresetInfo("Keys Two", false)};
    controls->getPresetList() = {PresetInfo("Grid", false)};
    layers->getPresetList() = {PresetInfo("Split", false), PresetInfo("Stack", false),
                               PresetInfo("Pad", false)};

    // The keys and layer lists are sorted before the comparison; the controls list has one entry,
    // so its order cannot differ. Each screen reaches its command through a different handler: a
    // function command, a menu command and runFunction.
    std::vector<std::string> expected = namesOf(keys->getPresetList());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, openedList([&] {
                  gui->getComputerInputPanel().getMainPanel().handleFunctionCommand(ID_CI_EDIT_PRESETS);
              }));
    expected = namesOf(controls->getPresetList());
    EXPECT_EQ(expected, openedList([&] {
                  gui->getControlPanel().getMainPanel().handleMenuCommand(ID_CONTROLS_EDIT_PRESETS);
              }));
    expected = namesOf(layers->getPresetList());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, openedList([&] {
                  gui->getOutputPanel().getLayerPanel().getMainPanel().runFunction(IDM_LAYER_EDIT_PRESETS);
              }));
}

namespace PresetsOnTheScreens
{
// The screens' presets on the real components of the fake core, saved into a data folder of the test's own.
class PresetsOnTheScreensTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        // The app data path is pointed at the scratch folder before the GUI and its preset folders
        // are created. TearDown clears it only after the fixture's own teardown.
        Backend::PelUtils::setLocalAppDataPath(scratch.getPath());
        createGui();
        gui->initialize();
    }
    void TearDown() override
    {
        PelGuiFixture::TearDown();
        Backend::PelUtils::setLocalAppDataPath("");
    }

    std::vector<std::string> add(Gui::Preset::PresetGuiOwner& owner, const std::string& typed,
                                 bool selectedOnly)
    {
        // core.waitForBackendThread lets the core's thread finish handling the save before the
        // dialog is read.
        return addPreset(owner, window(), typed, selectedOnly, [this] { core.waitForBackendThread(); });
    }

    ScratchFolder scratch;
    DialogSeams seams;
};

TEST_F(PresetsOnTheScreensTest, ANameInOtherLetterCaseAsksAndReplacesTheListedPreset)
{
    Gui::Preset::PresetGuiOwner& keys = *gui->getComputerInputPanelAsPresetGuiOwner();
    const PresetFolder& folder = core.getComputerInputManager().getPresetFolder();
    // The first add raises no question, so no message box is recorded.
    EXPECT_EQ(add(keys, "Alpha", false), std::vector<std::string>{"Alpha"});
    EXPECT_TRUE(DialogSeams::boxes().empty());

    DialogSeams::boxAnswers() = {IDNO};
    // The name matches "Alpha" without regard to letter case, which raises the overwrite question;
    // answering No keeps the list as it was.
    EXPECT_EQ(add(keys, "alpha", false), std::vector<std::string>{"Alpha"});
    DialogSeams::boxAnswers() = {IDYES};
    // Spaces are trimmed and the case is ignored, so an answer of Yes replaces the preset. The
    // stored spelling stays "Alpha", both in the lists and in the single file "Alpha.pst".
    EXPECT_EQ(add(keys, " ALPHA ", true), std::vector<std::string>{"Alpha"});

    const std::string overwrite = "Confirm Overwrite: Preset already exists. Overwrite?";
    EXPECT_EQ(DialogSeams::boxes(), (std::vector<std::string>{overwrite, overwrite}));
    EXPECT_EQ(presetFilesIn(folder.getFolderPath()), std::vector<std::string>{"Alpha.pst"});
    ASSERT_EQ(folder.getList().size(), 1u);
    EXPECT_EQ(folder.getList()[0].name, "Alpha");
    ASSERT_EQ(keys.getPresetList().size(), 1u);
    EXPECT_EQ(keys.getPresetList()[0].name, "Alpha");
}

TEST_F(PresetsOnTheScreensTest, OnlyAPresetTheCoreWroteIsListedAndNamesNoFileCanHaveAreRefused)
{
    Gui::Preset::PresetGuiOwner& keys = *gui->getComputerInputPanelAsPresetGuiOwner();
    const PresetFolder& folder = core.getComputerInputManager().getPresetFolder();
    // Longer than MAX_NAME_LENGTH by one; the refusal box names 251 as the limit.
    const std::string tooLong(PresetFolder::MAX_NAME_LENGTH + 1, 'x');
    for (const std::string& name : {std::string("."), std::string(".."), tooLong})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(add(keys, name, false).empty());
    }
    // A good name in a folder that cannot be made (a file stands in its place): the core writes nothing.
    WindowsLib::createFolders(Backend::PelUtils::getPelAppDataDir());
    ScratchFolder::writeFile(folder.getFolderPath(), "not a folder");
    EXPECT_TRUE(add(keys, "Nowhere", false).empty());
    EXPECT_TRUE(keys.getPresetList().empty());
    EXPECT_TRUE(folder.getList().empty());

    // Three refusals come from the dialog, one per bad name, and the fourth box is the core's
    // answer to "Nowhere".
    const std::vector<std::string>& boxes = DialogSeams::boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], "Error: Name cannot be \".\" or \"..\"");
    EXPECT_EQ(boxes[1], "Error: Name cannot be \".\" or \"..\"");
    EXPECT_EQ(boxes[2], "Error: Name cannot be longer than 251 characters");
    // The core's answer: the user is told that and why the preset was not saved.
    EXPECT_EQ(boxes[3],
              "Not Saved: The preset \"Nowhere\" was not saved.\nThe file could not be written: its folder "
              "may be missing or read-only, or the disk full.");
}

TEST_F(PresetsOnTheScreensTest, SelectedOnlyWithNothingSelectedListsTheWholePresetItSaved)
{
    struct Case
    {
        const char* name;
        Gui::Preset::PresetGuiOwner* owner;
        const PresetFolder* folder;
    };
    const Case cases[] = {
        {"computer keyboard", gui->getComputerInputPanelAsPresetGuiOwner(),
         &core.getComputerInputManager().getPresetFolder()},
        {"joystick", gui->getJoystickInputPanelAsPresetGuiOwner(),
         &core.getJoystickManager().getPresetFolder()},
        {"MIDI input", gui->getMidiInputPanelAsPresetGuiOwner(),
         &core.getMidiInputManager().getPresetFolder()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Nothing is selected on a fresh screen, so "Selected Only" still saves the whole preset,
        // and its merge flag is false both on the screen and in the core's folder.
        EXPECT_EQ(add(*c.owner, "Everything", true), std::vector<std::string>{"Everything"});
        ASSERT_EQ(c.owner->getPresetList().size(), 1u);
        EXPECT_FALSE(c.owner->getPresetList()[0].merge);
        ASSERT_EQ(c.folder->getList().size(), 1u);
        EXPECT_FALSE(c.folder->getList()[0].merge);
    }
    EXPECT_TRUE(DialogSeams::boxes().empty());
}
}  // namespace PresetsOnTheScreens

namespace RefusedPresetChanges
{
// Each screen with presets and its component's folder on the running core.
struct Screen
{
    // The name of the subfolder under dataFolder() that this screen's presets live in.
    const char* folderName;
    // A member-function pointer, called through ->* on the GUI, that returns the screen's preset
    // owner.
    Gui::Preset::PresetGuiOwner* (Gui::PelGuiIF::*owner)();
    // Maps the core to the component folder whose list must agree with the screen's.
    PresetFolder& (*folder)(Backend::Pel&);
};

const Screen SCREENS[] = {
    {"Oscillator Presets", &Gui::PelGuiIF::getOscillatorPanelAsPresetGuiOwner,
     [](Backend::Pel& pel) -> PresetFolder& { return pel.getOscManager().getPresetFolder(); }},
    {"Layer Presets", &Gui::PelGuiIF::getLayerPanelAsPresetGuiOwner,
     [](Backend::Pel& pel) -> PresetFolder& { return pel.getLayerManager().getPresetFolder(); }},
    {"Control Presets", &Gui::PelGuiIF::getControlPanelAsPresetGuiOwner,
     [](Backend::Pel& pel) -> PresetFolder& { return pel.getControlManager().getPresetFolder(); }},
    {"Joystick Presets", &Gui::PelGuiIF::getJoystickInputPanelAsPresetGuiOwner,
     [](Backend::Pel& pel) -> PresetFolder& { return pel.getJoystickManager().getPresetFolder(); }},
    {"Computer Input Presets", &Gui::PelGuiIF::getComputerInputPanelAsPresetGuiOwner,
     [](Backend::Pel& pel) -> PresetFolder& { return pel.getComputerInputManager().getPresetFolder(); }},
    {"Midi Input Presets", &Gui::PelGuiIF::getMidiInputPanelAsPresetGuiOwner,
     [](Backend::Pel& pel) -> PresetFolder& { return pel.getMidiInputManager().getPresetFolder(); }},
};

// Names with their merge flags, as "Name+" for a merging preset.
std::vector<std::string> entriesOf(const std::vector<PresetInfo>& presets)
{
    std::vector<std::string> entries;
    for (const PresetInfo& preset : presets)
        entries.push_back(preset.name + (preset.merge ? "+" : ""));
    return entries;
}

// The GUI on the running core, whose six folders each hold a preset saved from a selection ("Merged") and a
// whole one ("Whole") when the core lists them at its start.
class RefusedPresetChangesTest : public GuiOnCoreFixture
{
  protected:
    void SetUp() override
    {
        GuiOnCoreFixture::SetUp();
        for (const Screen& screen : SCREENS)
        {
            // The files are written before startGui, so the core lists both at its start. The
            // merge attribute in each file is what sets the "+" in entriesOf.
            const std::string folder = dataFolder() + "\\" + screen.folderName;
            WindowsLib::createFolders(folder);
            ScratchFolder::writeFile(folder + "\\Merged.pst", "<Section merge=\"true\">\n</Section>\n");
            ScratchFolder::writeFile(folder + "\\Whole.pst", "<Section merge=\"false\">\n</Section>\n");
        }
        startGui();
    }

    // What the open dialog lists once the core has handled the request and boxes message boxes were shown in
    // all; false when that many were not shown.
    bool listedOnceAnswered(HWND dialog, size_t boxes, std::vector<std::string>& names)
    {
        // barrier lets the core handle the request, and pumpUntil then waits for the boxes. The
        // names are read whether or not enough boxes came, and the result reports which case
        // happened.
        barrier();
        const bool answered = TestSupport::pumpUntil([&] { return DialogSeams::boxes().size() >= boxes; });
        names = listed(dialog);
        return answered;
    }

    DialogSeams seams;
};

TEST_F(RefusedPresetChangesTest, ARenameOrDeleteTheFolderRefusedIsUndoneOnTheScreenAndTheUserIsToldWhy)
{
    const std::vector<std::string> both = {"Merged", "Whole"};
    const std::vector<std::string> bothEntries = {"Merged+", "Whole"};
    for (const Screen& screen : SCREENS)
    {
        SCOPED_TRACE(screen.folderName);
        // Calls the stored member-function pointer on the raw GUI object.
        Gui::Preset::PresetGuiOwner& owner = *(gui.get()->*screen.owner)();
        const PresetFolder& folder = screen.folder(*pel);
        const std::string path = dataFolder() + "\\" + screen.folderName + "\\";
        ASSERT_EQ(entriesOf(owner.getPresetList()), bothEntries);
        // A file the core does not list holds the new name; the other preset's file may not be deleted.
        ScratchFolder::writeFile(path + "Taken.pst", "unlisted");
        SetFileAttributesA((path + "Whole.pst").c_str(), FILE_ATTRIBUTE_READONLY);
        DialogSeams::boxes().clear();

        std::vector<std::string> afterRename;
        std::vector<std::string> afterDelete;
        GuiTest::DuringDialog presets("Presets", [&](HWND dialog) {
            PresetListDriver::rename(dialog, "Merged", "Taken");
            const bool renameAnswered = listedOnceAnswered(dialog, 1, afterRename);
            select(dialog, "Whole");
            GuiTest::clickDialogButton(dialog, IDC_PRESET_DELETE);
            // The question, then the answer.
            listedOnceAnswered(dialog, renameAnswered ? 3 : 2, afterDelete);
            GuiTest::clickDialogButton(dialog, IDCANCEL);
        });
        Gui::Preset::PresetDialog(owner).run(gui->getWindowHandle());
        // The read-only attribute is taken off only after the dialog has closed, so the refused
        // delete was answered while the file was still protected.
        SetFileAttributesA((path + "Whole.pst").c_str(), FILE_ATTRIBUTE_NORMAL);

        EXPECT_EQ(afterRename, both);
        EXPECT_EQ(afterDelete, both);
        EXPECT_EQ(entriesOf(owner.getPresetList()), bothEntries);
        // The core keeps its folder list on its own thread, so its list is read only after a
        // barrier.
        barrier();
        EXPECT_EQ(entriesOf(folder.getList()), bothEntries);
        EXPECT_TRUE(ScratchFolder::isFile(path + "Merged.pst"));
        EXPECT_TRUE(ScratchFolder::isFile(path + "Whole.pst"));
        // The refused rename must not have overwritten the unlisted file.
        EXPECT_EQ(ScratchFolder::readFile(path + "Taken.pst"), "unlisted");
        EXPECT_EQ(
            DialogSeams::boxes(),
            (std::vector<std::string>{
                "Not Renamed: The preset \"Merged\" was not renamed.\nThe preset folder already holds a "
                "preset or file named \"Taken\".",
                "Delete Preset: Are you sure you want to delete?",
                "Not Deleted: The preset \"Whole\" was not deleted.\nIts file is in use by another program, "
                "or may not be changed."}));
        // Each screen takes the same path once the answer came: one failing screen tells enough.
        if (HasFailure())
            return;
    }
}

TEST_F(RefusedPresetChangesTest, AddAsksBeforeReplacingAPresetFileThatTheScreenDoesNotList)
{
    // Same content as the seeded Merged.pst, so a changed file after the second add shows that it
    // was rewritten.
    const std::string copied = "<Section merge=\"true\">\n</Section>\n";
    const std::string overwrite = "Confirm Overwrite: Preset already exists. Overwrite?";
    for (const Screen& screen : SCREENS)
    {
        SCOPED_TRACE(screen.folderName);
        Gui::Preset::PresetGuiOwner& owner = *(gui.get()->*screen.owner)();
        const PresetFolder& folder = screen.folder(*pel);
        const std::string path = dataFolder() + "\\" + screen.folderName;
        // Copied into the folder after the core listed it.
        ScratchFolder::writeFile(path + "\\Copied.pst", copied);
        DialogSeams::boxes().clear();
        const auto add = [&](const std::string& typed) {
            return addPreset(owner, gui->getWindowHandle(), typed, false, [this] { barrier(); });
        };

        DialogSeams::boxAnswers() = {IDNO};
        // "copied" matches the unlisted Copied.pst without regard to case, so the question is
        // asked. No leaves both the file and the list as they were.
        EXPECT_EQ(add("copied"), (std::vector<std::string>{"Merged", "Whole"}));
        EXPECT_EQ(ScratchFolder::readFile(path + "\\Copied.pst"), copied);
        // Confirmed, the file keeps its spelling and the lists show it once.
        DialogSeams::boxAnswers() = {IDYES};
        // Yes rewrites the file under its existing spelling. It is saved whole, so the lists show
        // "Copied" without a "+".
        EXPECT_EQ(add(" COPIED "), (std::vector<std::string>{"Copied", "Merged", "Whole"}));
        EXPECT_NE(ScratchFolder::readFile(path + "\\Copied.pst"), copied);
        EXPECT_EQ(presetFilesIn(path), (std::vector<std::string>{"Copied.pst", "Merged.pst", "Whole.pst"}));
        EXPECT_EQ(DialogSeams::boxes(), (std::vector<std::string>{overwrite, overwrite}));
        barrier();
        EXPECT_EQ(entriesOf(folder.getList()), (std::vector<std::string>{"Copied", "Merged+", "Whole"}));
        EXPECT_EQ(entriesOf(owner.getPresetList()), (std::vector<std::string>{"Copied", "Merged+", "Whole"}));
        if (HasFailure())
            return;
    }
}

TEST_F(RefusedPresetChangesTest, ARenameToANameTheScreenListsIsRefusedWithTheReason)
{
    for (const Screen& screen : SCREENS)
    {
        SCOPED_TRACE(screen.folderName);
        Gui::Preset::PresetGuiOwner& owner = *(gui.get()->*screen.owner)();
        const std::string path = dataFolder() + "\\" + screen.folderName;
        DialogSeams::boxes().clear();
        std::vector<std::string> names;
        GuiTest::DuringDialog presets("Presets", [&](HWND dialog) {
            // "whole" clashes with the listed Whole without regard to case. The refusal leaves the
            // names, both lists and the files unchanged.
            PresetListDriver::rename(dialog, "Merged", "whole");
            names = listed(dialog);
            GuiTest::clickDialogButton(dialog, IDCANCEL);
        });
        Gui::Preset::PresetDialog(owner).run(gui->getWindowHandle());

        EXPECT_EQ(
            DialogSeams::boxes(),
            std::vector<std::string>{"Not Renamed: The preset \"Merged\" was not renamed.\nThe preset folder "
                                     "already holds a preset or file named \"whole\"."});
        EXPECT_EQ(names, (std::vector<std::string>{"Merged", "Whole"}));
        EXPECT_EQ(entriesOf(owner.getPresetList()), (std::vector<std::string>{"Merged+", "Whole"}));
        barrier();
        EXPECT_EQ(entriesOf(screen.folder(*pel).getList()), (std::vector<std::string>{"Merged+", "Whole"}));
        EXPECT_EQ(presetFilesIn(path), (std::vector<std::string>{"Merged.pst", "Whole.pst"}));
        if (HasFailure())
            return;
    }
}
}  // namespace RefusedPresetChanges
}  // namespace ScreenPresetsDialogTest
