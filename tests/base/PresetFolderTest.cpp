/*
 * Checks the sorted preset list and the folder of preset files behind it, using a scratch tree and
 * a redirected registry whose ProgDir points at a scratch program folder that holds the defaults.
 * PresetList is tested alone for byte ordering, unique names, merge flags and rename rules.
 * PresetFolder is tested for path building and name checks, seeding from the defaults on refresh,
 * listing with merge flags, and rename, delete, save and load. It is also tested for the failure
 * records it posts to a window. Each folder test builds files, calls refresh (often through
 * makeLayerFolder), then acts and compares the list and the files.
 */
#include "base/PresetFolder.h"

#include "base/ComUtil.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/ScratchFolder.h"
#include "base/UniqueHandle.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlElement.h"
#include "fakes/GuiWindowSink.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace PresetFolderTest
{
namespace
{
using Backend::PelUtils;

// Builds a minimal preset with an optional merge attribute, omitted when merge is null; lines end
// in \n, while a saved file comes back with \r\n.
std::string presetText(const char* merge)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<LayerSection";
    if (merge != nullptr)
        text += std::string(" merge=\"") + merge + "\"";
    return text + ">\n</LayerSection>\n";
}

// Keeps list order, so expectations check the sorting too.
std::vector<std::string> namesOf(const PresetList& list)
{
    std::vector<std::string> names;
    for (const PresetInfo& info : list)
        names.push_back(info.name);
    return names;
}

TEST(PresetListTest, KeepsUniqueNamesInByteOrder)
{
    PresetList list;
    // Byte order puts digits first, then uppercase letters, then underscore, then lowercase
    // letters, and names with bytes above 0x7F last; "apple" and "Apple" are separate names.
    for (const char* name : {"apple", "Zebra", "10", "\xE9t\xE9", "Apple", "apple pie", "_x"})
        list.addOrUpdate(PresetInfo(name, false));
    EXPECT_EQ(namesOf(list),
              (std::vector<std::string>{"10", "Apple", "Zebra", "_x", "apple", "apple pie", "\xE9t\xE9"}));
    // find is case-sensitive and returns the index, or -1 when the name is absent.
    EXPECT_EQ(list.find("Zebra"), 2);
    EXPECT_EQ(list.find("zebra"), -1);

    // A preset saved from a selection, then the whole section under the same name: one entry, merge off.
    list.addOrUpdate(PresetInfo("Zebra", true));
    EXPECT_TRUE(list[2].merge);
    list.addOrUpdate(PresetInfo("Zebra", false));
    // Updating an existing name adds no entry; the count stays at seven.
    EXPECT_EQ(list.size(), 7u);
    EXPECT_FALSE(list[2].merge);

    list.remove("Apple");
    // Removing a name that is not in the list changes nothing.
    list.remove("not there");
    EXPECT_EQ(namesOf(list),
              (std::vector<std::string>{"10", "Zebra", "_x", "apple", "apple pie", "\xE9t\xE9"}));
}

TEST(PresetListTest, RenameRefusesAMissingEntryAnInvalidNameAndAnotherEntrysNameInAnyCase)
{
    struct Case
    {
        const char* from;
        const char* to;
        bool renamed;
        std::vector<std::string> names;
    };
    // A case change of the entry's own name is allowed (Bass to bass re-sorts it to the end).
    // Another entry's name in any case is refused (PAD, Lead), as are invalid names and a missing
    // source; a refusal leaves the list untouched.
    const Case cases[] = {
        {"Bass", "Alto", true, {"Alto", "Lead", "Pad"}},  {"Bass", "bass", true, {"Lead", "Pad", "bass"}},
        {"Bass", "PAD", false, {"Bass", "Lead", "Pad"}},  {"Bass", "Lead", false, {"Bass", "Lead", "Pad"}},
        {"Bass", "a\\b", false, {"Bass", "Lead", "Pad"}}, {"Bass", "", false, {"Bass", "Lead", "Pad"}},
        {"Drums", "Kit", false, {"Bass", "Lead", "Pad"}},
    };
    for (const Case& c : cases)
    {
        PresetList list;
        for (const char* name : {"Pad", "Bass", "Lead"})
            list.addOrUpdate(PresetInfo(name, false));
        EXPECT_EQ(list.rename(c.from, c.to), c.renamed) << c.from << " -> " << c.to;
        EXPECT_EQ(namesOf(list), c.names) << c.from << " -> " << c.to;
    }
}

class PresetFolderTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(registry.isActive());
        // COM is started for each test and stopped in TearDown, so the two calls stay paired.
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        PelUtils::setLocalAppDataPath(scratch / "AppData");
        // Default presets live under scratch\Program\Default, which defaultFolder builds.
        RegistryRedirect::setString(HKEY_CURRENT_USER, "Software\\Quenby Software\\Pelkora 3\\3.2", "ProgDir",
                                    scratch / "Program\\");
    }

    void TearDown() override
    {
        PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    std::string dataFolder(const std::string& name) const
    {
        return scratch / ("AppData\\Quenby Software\\Pelkora 3\\" + name);
    }

    std::string defaultFolder(const std::string& name) const
    {
        return scratch / ("Program\\Default\\" + name);
    }

    // A folder "Layer Presets" in the data folder holding the files a, b and the subfolder y.
    PresetFolder makeLayerFolder()
    {
        const std::string path = dataFolder("Layer Presets");
        WindowsLib::createFolders(path + "\\y");
        ScratchFolder::writeFile(path + "\\a.pst", presetText("true"));
        ScratchFolder::writeFile(path + "\\b.pst", presetText("false"));
        // The fixture is passed as the owner; refresh lists a, b and the subfolder y, with y's
        // merge flag false.
        PresetFolder folder(this, "Layer Presets");
        folder.refresh();
        return folder;
    }

    ScratchFolder scratch;
    RegistryRedirect registry;
};

TEST_F(PresetFolderTest, PathsJoinTheDataFolderAndTheName)
{
    PresetFolder folder(this, "Oscillator Presets");
    EXPECT_EQ(folder.getOwner(), this);
    EXPECT_EQ(folder.getFolderName(), "Oscillator Presets");
    EXPECT_EQ(folder.getFolderPath(), dataFolder("Oscillator Presets"));
    // .pst is always appended, even to a name that already contains a dot.
    EXPECT_EQ(folder.getPresetPath("Slow Sweep"), dataFolder("Oscillator Presets\\Slow Sweep.pst"));
    EXPECT_EQ(folder.getPresetPath("My.Preset"), dataFolder("Oscillator Presets\\My.Preset.pst"));

    // A name that is no file name gives no path at all, never one outside the folder.
    const std::string longest(PresetFolder::MAX_NAME_LENGTH, 'x');
    // Rejected names: empty or blank names, dot names, path separators, a colon, wildcard and
    // quote characters, device names with or without an extension, a tab, and one character over
    // MAX_NAME_LENGTH.
    for (const std::string& name :
         {std::string(), std::string("   "), std::string("."), std::string(".."),
          std::string("..\\..\\Banks\\Default Bank"), std::string("a/b"), std::string("c:x"),
          std::string("a*"), std::string("a?"), std::string("\"q\""), std::string("<"), std::string(">"),
          std::string("a|b"), std::string("CON"), std::string("nul"), std::string("COM1"),
          std::string("LPT9.old"), std::string("tab\tin"), longest + "x"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.getPresetPath(name), "");
        EXPECT_FALSE(PresetFolder::isValidPresetName(name));
    }
    // The longest name still makes a file name the file system takes.
    EXPECT_TRUE(PresetFolder::isValidPresetName(longest));
    // Three dots are valid even though "." and ".." are not.
    EXPECT_TRUE(PresetFolder::isValidPresetName("..."));
}

TEST_F(PresetFolderTest, FirstRefreshSeedsTheFolderFromTheDefaults)
{
    // The nested subfolder in the defaults is not copied, as checked below.
    WindowsLib::createFolders(defaultFolder("Layer Presets\\nested"));
    ScratchFolder::writeFile(defaultFolder("Layer Presets\\Strings.pst"), presetText("true"));
    // A missing merge attribute reads as false.
    ScratchFolder::writeFile(defaultFolder("Layer Presets\\Bass.pst"), presetText(nullptr));
    ScratchFolder::writeFile(defaultFolder("Layer Presets\\Split.pst"), presetText("false"));

    PresetFolder folder(this, "Layer Presets");
    // The first refresh copies each default .pst file byte for byte into the data folder, then
    // lists them sorted.
    folder.refresh();
    const PresetList& list = folder.getList();
    ASSERT_EQ(namesOf(list), (std::vector<std::string>{"Bass", "Split", "Strings"}));
    EXPECT_FALSE(list[0].merge);
    EXPECT_FALSE(list[1].merge);
    EXPECT_TRUE(list[2].merge);
    EXPECT_EQ(ScratchFolder::readFile(dataFolder("Layer Presets\\Strings.pst")), presetText("true"));
    EXPECT_FALSE(ScratchFolder::isFolder(dataFolder("Layer Presets\\nested")));

    // A folder that exists, even empty, is never seeded again.
    for (const char* name : {"Strings.pst", "Bass.pst", "Split.pst"})
        DeleteFileA(dataFolder(std::string("Layer Presets\\") + name).c_str());
    // Only the files were deleted; the folder remains, so refresh lists nothing and copies
    // nothing.
    folder.refresh();
    EXPECT_TRUE(folder.getList().empty());
    EXPECT_FALSE(ScratchFolder::isFile(dataFolder("Layer Presets\\Bass.pst")));
}

TEST_F(PresetFolderTest, MissingDefaultsLeaveTheFolderMissing)
{
    PresetFolder folder(this, "Joystick Presets");
    // With neither a data folder nor defaults, refresh lists nothing and creates no folder.
    folder.refresh();
    EXPECT_TRUE(folder.getList().empty());
    EXPECT_FALSE(ScratchFolder::isFolder(folder.getFolderPath()));

    // Installed later, the defaults arrive at the next start.
    WindowsLib::createFolders(defaultFolder("Joystick Presets"));
    // The value "yes" counts as merge on.
    ScratchFolder::writeFile(defaultFolder("Joystick Presets\\Pad.pst"), presetText("yes"));
    folder.refresh();
    ASSERT_EQ(folder.getList().size(), 1u);
    EXPECT_EQ(folder.getList()[0].name, "Pad");
    EXPECT_TRUE(folder.getList()[0].merge);
}

TEST_F(PresetFolderTest, RefreshListsEveryEntrySortedWithItsMergeFlag)
{
    const std::string path = dataFolder("Control Presets");
    WindowsLib::createFolders(path + "\\y");
    struct File
    {
        const char* name;
        std::string content;
    };
    // Merge values: TRUE and yes read as on; false, NO and maybe read as off. Broken, truncated
    // and empty files are still listed, with merge off. The file without an extension is listed
    // under its whole name, and the subfolder y is listed too.
    const File files[] = {
        {"apple.pst", presetText("TRUE")},
        {"Zebra.pst", presetText("false")},
        {"10.pst", presetText("yes")},
        {"My.Preset.pst", presetText("NO")},
        {"noext", presetText("true")},
        {"broken.pst", "<unclosed"},
        {"truncated.pst", presetText("true").substr(0, 30)},
        {"odd.pst", presetText("maybe")},
        {"empty.pst", ""},
        {".pst", presetText("true")},
        {"..pst", presetText("true")},
        {"NUL.pst", presetText("true")},
        {"aux.old.pst", presetText("true")},
    };
    for (const File& file : files)
        ScratchFolder::writeFileLiterally(path + "\\" + file.name, file.content);

    PresetFolder folder(this, "Control Presets");
    folder.refresh();
    struct Expected
    {
        const char* name;
        bool merge;
    };
    // ".pst" and "..pst" give names that are no file names and are left out, and so do device names: reading
    // them would open the device.
    const Expected expected[] = {
        {"10", true},     {"My.Preset", false}, {"Zebra", false}, {"apple", true},      {"broken", false},
        {"empty", false}, {"noext", true},      {"odd", false},   {"truncated", false}, {"y", false}};
    const PresetList& list = folder.getList();
    // The size is checked first, so the loop below cannot index past either array.
    ASSERT_EQ(list.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(list[i].name, expected[i].name);
        EXPECT_EQ(list[i].merge, expected[i].merge);
    }

    // A second refresh starts from an empty list.
    folder.refresh();
    // Same count after the second refresh: entries are not added twice.
    EXPECT_EQ(folder.getList().size(), list.size());
}

TEST_F(PresetFolderTest, RenameMovesTheFileAndTheEntry)
{
    PresetFolder folder = makeLayerFolder();
    // The subfolder y is listed like a preset.
    ASSERT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"a", "b", "y"}));

    EXPECT_TRUE(folder.renamePreset("a", "c"));
    EXPECT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"b", "c", "y"}));
    // The entry keeps its merge flag and moves to its sorted place, index 1.
    EXPECT_TRUE(folder.getList()[1].merge);
    EXPECT_FALSE(ScratchFolder::isFile(folder.getFolderPath() + "\\a.pst"));
    EXPECT_EQ(ScratchFolder::readFile(folder.getPresetPath("c")), presetText("true"));
}

TEST_F(PresetFolderTest, RefusedOrFailedRenameLeavesListAndFiles)
{
    struct Case
    {
        const char* name;
        const char* oldName;
        const char* newName;
    };
    // Each case must change neither the list nor either file, and must write nothing inside the
    // folder or in the data folder above it.
    const Case cases[] = {
        {"not in the list", "x", "c"},
        {"file of the new name exists", "a", "b"},
        {"new name held by a subfolder entry", "a", "y"},
        {"entry without a file", "y", "z"},
        {"slash", "a", "sub/c"},
        {"backslash leaves the folder", "a", "..\\c"},
        {"dot dot", "a", ".."},
        {"blank", "a", "  "},
        {"colon", "a", "c:d"},
        {"old name is no file name", "..\\Layer Presets\\a", "c"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The tree is removed so each case starts from exactly the files makeLayerFolder writes.
        ScratchFolder::removeTree(dataFolder("Layer Presets"));
        PresetFolder folder = makeLayerFolder();
        EXPECT_FALSE(folder.renamePreset(c.oldName, c.newName));
        EXPECT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"a", "b", "y"}));
        EXPECT_EQ(ScratchFolder::readFile(folder.getPresetPath("a")), presetText("true"));
        EXPECT_EQ(ScratchFolder::readFile(folder.getPresetPath("b")), presetText("false"));
        EXPECT_FALSE(ScratchFolder::isFile(folder.getFolderPath() + "\\c.pst"));
        // The data folder above Layer Presets is where ..\c would have landed.
        EXPECT_FALSE(ScratchFolder::isFile(dataFolder("c.pst")));
    }

    // A file that went missing since the refresh: the move fails and the entry stays.
    PresetFolder folder = makeLayerFolder();
    DeleteFileA(folder.getPresetPath("a").c_str());
    EXPECT_FALSE(folder.renamePreset("a", "c"));
    EXPECT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"a", "b", "y"}));
}

TEST_F(PresetFolderTest, DeleteRemovesFileAndEntryOnlyTogether)
{
    PresetFolder folder = makeLayerFolder();
    // Deleting b removes both the entry and the file.
    EXPECT_TRUE(folder.deletePreset("b"));
    EXPECT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"a", "y"}));
    EXPECT_FALSE(ScratchFolder::isFile(folder.getFolderPath() + "\\b.pst"));

    // Not in the list: no file is touched, even one that exists.
    ScratchFolder::writeFile(folder.getFolderPath() + "\\other.pst", "keep");
    EXPECT_FALSE(folder.deletePreset("other"));
    EXPECT_TRUE(ScratchFolder::isFile(folder.getFolderPath() + "\\other.pst"));

    // The subfolder entry has no preset file: deleting it drops the entry and leaves the folder alone.
    EXPECT_TRUE(folder.deletePreset("y"));
    EXPECT_TRUE(ScratchFolder::isFolder(folder.getFolderPath() + "\\y"));

    // A file that cannot be deleted keeps its entry.
    SetFileAttributesA(folder.getPresetPath("a").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(folder.deletePreset("a"));
    EXPECT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(ScratchFolder::isFile(folder.getPresetPath("a")));
    // The normal attribute is restored so the DeleteFileA below can succeed.
    SetFileAttributesA(folder.getPresetPath("a").c_str(), FILE_ATTRIBUTE_NORMAL);

    // A file removed outside the program leaves an entry that can still be deleted.
    DeleteFileA(folder.getPresetPath("a").c_str());
    EXPECT_TRUE(folder.deletePreset("a"));
    EXPECT_TRUE(folder.getList().empty());
    // The file is written again, now unlisted, to show that the path-like name below does not
    // reach it.
    ScratchFolder::writeFile(folder.getPresetPath("a"), "restored");

    // Names from a message are not trusted as paths.
    EXPECT_FALSE(folder.deletePreset("..\\Layer Presets\\a"));
    EXPECT_TRUE(ScratchFolder::isFile(folder.getPresetPath("a")));
}

TEST_F(PresetFolderTest, OnlyARefusedRenameOrDeleteIsAnsweredWithTheFoldersEntriesOfItsNamesAndWhy)
{
    using Reason = PresetChangeFailure::Reason;
    // The message number the folder posts failures with; the sink's callback passes each payload
    // with this number to takeWindowPayload.
    const UINT answer = WM_APP + 3001;
    struct Case
    {
        const char* name;
        const char* oldName;
        // Null for a delete.
        const char* newName;
        bool answered;
        Reason reason;
        std::vector<std::string> held;
    };
    // No answer for successes, for deleting a file that is already gone, or for deleting an
    // unlisted name. Otherwise the answer names the refusal and the listed entries among the names
    // involved. Example: a to b holds a and b; a to other holds only a, because other.pst is
    // unlisted; x holds nothing. A read-only file and an open file both give FILE_IN_USE.
    const Case cases[] = {
        {"renamed", "a", "c", false, Reason::NONE, {}},
        {"renamed to its own name", "a", "a", false, Reason::NONE, {}},
        {"new name listed", "a", "b", true, Reason::NAME_TAKEN, {"a", "b"}},
        {"new name held by an unlisted file", "a", "other", true, Reason::NAME_TAKEN, {"a"}},
        {"not listed", "x", "c", true, Reason::NO_PRESET, {}},
        {"no file name", "a", "c:d", true, Reason::INVALID_NAME, {"a"}},
        {"file gone", "gone", "c", true, Reason::FILE_MISSING, {"gone"}},
        {"deleted", "b", nullptr, false, Reason::NONE, {}},
        {"file gone, deleted", "gone", nullptr, false, Reason::NONE, {}},
        {"read-only file", "locked", nullptr, true, Reason::FILE_IN_USE, {"locked"}},
        {"open file", "open", nullptr, true, Reason::FILE_IN_USE, {"open"}},
        // Both lists lack it: nothing to mend.
        {"delete not listed", "other", nullptr, false, Reason::NONE, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::removeTree(dataFolder("Layer Presets"));
        const std::string path = dataFolder("Layer Presets");
        WindowsLib::createFolders(path);
        // These files come before makeLayerFolder, which adds b and y and rewrites a, so the
        // refresh lists all six names.
        for (const char* name : {"a", "gone", "locked", "open"})
            ScratchFolder::writeFile(path + "\\" + name + ".pst", presetText("true"));
        ScratchFolder::writeFile(path + "\\b.pst", presetText("false"));
        PresetFolder folder = makeLayerFolder();
        // Written after the refresh, so other exists on disk but not in the list.
        ScratchFolder::writeFile(path + "\\other.pst", "unlisted");
        DeleteFileA(folder.getPresetPath("gone").c_str());
        SetFileAttributesA(folder.getPresetPath("locked").c_str(), FILE_ATTRIBUTE_READONLY);
        // The handle is opened with share mode 0 and stays open for the whole pass, so the folder
        // cannot delete open.pst.
        const WindowsLib::UniqueFileHandle open(CreateFileA(
            folder.getPresetPath("open").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(open);

        std::vector<PresetChangeFailure> answers;
        GuiWindowSink gui{[](UINT message, WPARAM, LPARAM lParam) {
            if (message == WM_APP + 3001)
                WindowsLib::takeWindowPayload<PresetChangeFailure>(lParam);
        }};
        if (c.newName != nullptr)
            folder.renamePreset(c.oldName, c.newName, gui.get(), answer);
        else
            folder.deletePreset(c.oldName, gui.get(), answer);
        // Collects only posts with the answer number; the record is copied out of lParam before
        // the sink releases it.
        gui.take(answer, answer, [&](const GuiWindowSink::Post& post) {
            answers.push_back(*reinterpret_cast<const PresetChangeFailure*>(post.lParam));
        });
        // The normal attribute is restored so the next pass's removeTree can delete locked.pst.
        SetFileAttributesA(folder.getPresetPath("locked").c_str(), FILE_ATTRIBUTE_NORMAL);

        ASSERT_EQ(answers.size(), c.answered ? 1u : 0u);
        if (!c.answered)
            continue;
        const PresetChangeFailure& failure = answers[0];
        EXPECT_EQ(failure.rename, c.newName != nullptr);
        EXPECT_EQ(failure.name, c.oldName);
        EXPECT_EQ(failure.newName, c.newName != nullptr ? c.newName : "");
        EXPECT_EQ(failure.reason, c.reason);
        std::vector<std::string> held;
        for (const PresetInfo& info : failure.held)
        {
            held.push_back(info.name);
            // Held entries carry their merge flags from the list: every file except b was written
            // with merge true.
            EXPECT_EQ(info.merge, info.name != "b") << info.name;
        }
        EXPECT_EQ(held, c.held);
        // The folder's own list is as before.
        EXPECT_EQ(namesOf(folder.getList()),
                  (std::vector<std::string>{"a", "b", "gone", "locked", "open", "y"}));
    }
}

TEST_F(PresetFolderTest, SaveWritesTheWholeFileIntoAMissingFolderAndListsIt)
{
    PresetFolder folder(this, "Layer Presets");
    folder.refresh();
    // The folder does not exist yet; savePreset must create it.
    ASSERT_FALSE(ScratchFolder::isFolder(folder.getFolderPath()));

    EXPECT_TRUE(
        folder.savePreset("Pads", [](std::ostream& out) { out << "<Any merge=\"true\">\n</Any>\n"; }));
    EXPECT_EQ(ScratchFolder::readFile(folder.getPresetPath("Pads")),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Any merge=\"true\">\r\n</Any>\r\n");
    ASSERT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"Pads"}));
    EXPECT_TRUE(folder.getList()[0].merge);

    // Saved again whole under the same name: one entry, its flag from the new file.
    EXPECT_TRUE(folder.savePreset("Pads", [](std::ostream& out) { out << "<Any merge=\"false\"/>\n"; }));
    ASSERT_EQ(folder.getList().size(), 1u);
    EXPECT_FALSE(folder.getList()[0].merge);
    // The scratch file is gone.
    EXPECT_FALSE(ScratchFolder::isFile(dataFolder("_tmppreset.tmp")));
}

TEST_F(PresetFolderTest, FailedSaveLeavesTheOldFileAndTheListAsTheyWere)
{
    PresetFolder folder = makeLayerFolder();
    const std::string old = ScratchFolder::readFile(folder.getPresetPath("a"));

    // A write that breaks off half-way (a full disk, a failing device).
    EXPECT_FALSE(folder.savePreset("a", [](std::ostream& out) {
        out << "<Layers merge=\"false\">\n\t<Layer";
        // Setting badbit simulates a write that fails partway; the save must fail and leave the
        // old a.pst intact.
        out.setstate(std::ios::badbit);
    }));
    EXPECT_EQ(ScratchFolder::readFile(folder.getPresetPath("a")), old);
    EXPECT_FALSE(ScratchFolder::isFile(dataFolder("_tmppreset.tmp")));

    // A new name whose write fails is neither written nor listed.
    EXPECT_FALSE(folder.savePreset("new", [](std::ostream& out) { out.setstate(std::ios::failbit); }));
    EXPECT_FALSE(ScratchFolder::isFile(folder.getPresetPath("new")));

    // The scratch file cannot be made: nothing is written.
    WindowsLib::createFolders(dataFolder("_tmppreset.tmp"));
    EXPECT_FALSE(folder.savePreset("a", [](std::ostream& out) { out << "<Layers/>\n"; }));
    EXPECT_EQ(ScratchFolder::readFile(folder.getPresetPath("a")), old);

    // Names that are no file names write nothing anywhere.
    for (const char* name : {"", "..\\b", "CON", "com1"})
        EXPECT_FALSE(folder.savePreset(name, [](std::ostream& out) { out << "<Layers/>\n"; })) << name;

    // After all these failures, the list and a's merge flag are unchanged.
    EXPECT_EQ(namesOf(folder.getList()), (std::vector<std::string>{"a", "b", "y"}));
    EXPECT_TRUE(folder.getList()[0].merge);
}

TEST_F(PresetFolderTest, LoadHandsTheRootOfAnyNameToTheReader)
{
    PresetFolder folder = makeLayerFolder();
    // Both files are written after the refresh and cannot be parsed as XML.
    ScratchFolder::writeFile(folder.getFolderPath() + "\\broken.pst", "<Layers merge=\"true\"");
    ScratchFolder::writeFile(folder.getFolderPath() + "\\empty.pst", "");

    std::vector<std::string> roots;
    // The reader records each root tag it receives; the final count shows it ran only for a.
    const auto read = [&roots](const XmlElement& root) { roots.push_back(root.getTagName()); };
    EXPECT_TRUE(folder.loadPreset("a", read));
    EXPECT_EQ(roots, (std::vector<std::string>{"LayerSection"}));

    // Missing, broken and empty files, a subfolder, a path out of the folder, and empty or device
    // names all fail without calling the reader.
    for (const char* name : {"missing", "broken", "empty", "y", "..\\Layer Presets\\a", "", "NUL"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.loadPreset(name, read));
    }
    EXPECT_EQ(roots.size(), 1u);
}
TEST_F(PresetFolderTest, ASectionIsReadOnlyFromAnXmlFileOfItsKindAndNoLargerThanTheLimitAndTheRefusalSaysWhy)
{
    PresetFolder folder = makeLayerFolder();
    const std::string path = folder.getFolderPath();
    // Past the limit: files with a hole, so that making them writes nothing.
    ASSERT_TRUE(ScratchFolder::writeFileOfSize(path + "\\huge.pst", "<LayerSection>", 20ull * 1024 * 1024));
    ASSERT_TRUE(ScratchFolder::writeFileOfSize(path + "\\just past.pst", "<LayerSection>",
                                               PresetFolder::MAX_PRESET_BYTES + 1));
    WindowsLib::createFolders(path + "\\folder.pst");
    // At the limit: a section padded with blanks.
    std::string limit = "<LayerSection merge=\"true\">";
    // 15 is the length of </LayerSection>, so this file is exactly MAX_PRESET_BYTES long.
    limit += std::string(PresetFolder::MAX_PRESET_BYTES - limit.size() - 15, ' ') + "</LayerSection>";
    ScratchFolder::writeFile(path + "\\at limit.pst", limit);
    ScratchFolder::writeFile(path + "\\truncated.pst",
                             "<?xml version=\"1.0\"?>\n<LayerSection merge=\"true\"><La");
    ScratchFolder::writeFile(path + "\\binary.pst",
                             std::string("\0\x01\xFF\x7FPK\x03\x04", 8) + std::string(4096, '\xAB'));
    ScratchFolder::writeFile(path + "\\other kind.pst",
                             "<?xml version=\"1.0\"?>\n\n<Controls merge=\"false\"/>\n");
    ScratchFolder::writeFile(path + "\\utf16.pst",
                             std::string("\xFF\xFE<\0L\0a\0y\0e\0r\0S\0e\0c\0t\0i\0o\0n\0/\0>\0", 32));

    using Refusal = PresetFolder::Refusal;
    struct Case
    {
        const char* name;
        Refusal refusal;
        const char* reason;
    };
    // A folder named folder.pst, a device name and a path out of the folder all count as NO_FILE;
    // the size check rejects even a file one byte over the limit.
    const Case cases[] = {
        {"a", Refusal::NONE, ""},
        {"at limit", Refusal::NONE, ""},
        {"utf16", Refusal::NONE, ""},
        {"missing", Refusal::NO_FILE, "there is no such preset file"},
        {"folder", Refusal::NO_FILE, "there is no such preset file"},
        {"NUL", Refusal::NO_FILE, "there is no such preset file"},
        {"..\\Layer Presets\\a", Refusal::NO_FILE, "there is no such preset file"},
        {"huge", Refusal::TOO_LARGE, "the file is larger than 16 MB"},
        {"just past", Refusal::TOO_LARGE, "the file is larger than 16 MB"},
        {"truncated", Refusal::NOT_XML, "the file is not well-formed XML"},
        {"binary", Refusal::NOT_XML, "the file is not well-formed XML"},
        {"other kind", Refusal::OTHER_SECTION, "the file holds no \"LayerSection\" section"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int read = 0;
        // loadSection returns the refusal and calls the reader exactly once, and only when the
        // refusal is NONE.
        EXPECT_EQ(c.refusal,
                  folder.loadSection(c.name, "LayerSection", [&read](const XmlElement&) { ++read; }));
        EXPECT_EQ(c.refusal == Refusal::NONE ? 1 : 0, read);
        // The text is empty for NONE; otherwise it is one line naming the preset and the reason,
        // ending in \r\n.
        const std::string text = folder.refusalText(c.name, c.refusal, "LayerSection");
        EXPECT_EQ(c.refusal == Refusal::NONE
                      ? std::string()
                      : "Layer preset \"" + std::string(c.name) + "\" not loaded: " + c.reason + ".\r\n",
                  text);
    }
    // The reader of any root refuses the same files.
    EXPECT_FALSE(folder.loadPreset("huge", [](const XmlElement&) { FAIL() << "read"; }));
    // loadPreset applies the same size and XML checks, so the reader is never called for these
    // files.
    EXPECT_FALSE(folder.loadPreset("binary", [](const XmlElement&) { FAIL() << "read"; }));
}
}  // namespace
}  // namespace PresetFolderTest
