/*
 * Tests for sequence presets kept as files in a per-user data folder: the byte-ordered name list,
 * how a preset name maps to a path, seeding from the program's default folder, and saving,
 * renaming, deleting and loading steps by name. The fixture points the local data path at a
 * scratch folder and sets the registry's program-folder value to a scratch path, so both folders
 * are private to each test. It also starts COM before each test and stops it after. A manager's
 * list shows the folder as it was at its last refresh, so tests write files first and refresh
 * afterwards. Later changes on disk are used to check how saves, renames and deletes treat entries
 * the list does not know.
 */
#include "backend/sequences/SequencePresetManager.h"
#include "backend/sequences/SequencePresetSteps.h"
#include "backend/sequences/SequenceSetting.h"
#include "base/ComUtil.h"
#include "base/PelUtils.h"
#include "base/PresetChangeFailure.h"
#include "base/RegistryRedirect.h"
#include "base/SaveResult.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SequenceFilesTest
{
namespace
{
using Backend::PelUtils;
using Backend::SequenceManagement::SequencePresetList;
using Backend::SequenceManagement::SequencePresetManager;
using Reason = PresetChangeFailure::Reason;

// The exact bytes a save of "60|64, 67" writes: a declaration, CRLF line ends and a tab-indented
// Sequence element, with the blank after the comma gone. Tests compare files byte for byte against
// it and also seed folders with it.
const char* const SEQUENCE_FILE = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                  "\r\n"
                                  "\t<Sequence>60|64,67</Sequence>\r\n";

// Managers are passed here as well, so a SequencePresetManager can be used as a
// SequencePresetList.
std::vector<std::string> namesOf(const SequencePresetList& list)
{
    return list.getNames();
}

TEST(SequencePresetListTest, KeepsNamesWholeInByteOrder)
{
    SequencePresetList list;
    for (const char* name : {"b", "v1.2 arp", "Zebra", "10", "a.b", "b"})
        list.add(name);
    // Names sort by byte value, not alphabetically: '1' (0x31) comes before 'Z' (0x5A), which
    // comes before 'a' (0x61). The duplicate "b" is kept.
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"10", "Zebra", "a.b", "b", "b", "v1.2 arp"}));
    // Only one of the two "b" entries goes; removing an absent name changes nothing.
    list.remove("b");
    list.remove("missing");
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"10", "Zebra", "a.b", "b", "v1.2 arp"}));
    EXPECT_TRUE(list.contains("v1.2 arp"));
    // Matching is on whole names, so the part before the dot is no match.
    EXPECT_FALSE(list.contains("v1"));
}

// The data folder and the program folder in a scratch folder of the test's own.
class SequenceFilesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Setup stops here unless the redirect reports active, before any registry value is
        // written.
        ASSERT_TRUE(registry.isActive());
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // sequenceFolder() below is built on this scratch "AppData" path.
        PelUtils::setLocalAppDataPath(scratch / "AppData");
        // The value ends in a backslash; defaultFolder() appends "Default\\Sequences" to it.
        RegistryRedirect::setString(HKEY_CURRENT_USER, "Software\\Quenby Software\\Pelkora 3\\3.2", "ProgDir",
                                    scratch / "Program\\");
    }

    void TearDown() override
    {
        // The path is reset to empty so that no later test runs against this test's scratch
        // folder.
        PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    // The path the manager is expected to derive from the redirected data folder.
    std::string sequenceFolder() const { return scratch / "AppData\\Quenby Software\\Pelkora 3\\Sequences"; }
    std::string defaultFolder() const { return scratch / "Program\\Default\\Sequences"; }

    // A manager over a sequence folder that already holds these files.
    SequencePresetManager managerWith(const std::vector<std::string>& files)
    {
        // The folder exists before the first refresh, so no defaults are copied into it.
        WindowsLib::createFolders(sequenceFolder());
        for (const std::string& file : files)
            ScratchFolder::writeFileLiterally(sequenceFolder() + "\\" + file, SEQUENCE_FILE);
        SequencePresetManager manager;
        // The list is read from the folder here; later changes on disk are not in it.
        manager.refresh();
        return manager;
    }

    ScratchFolder scratch;
    RegistryRedirect registry;
};

TEST_F(SequenceFilesTest, PathsLieInTheDataFolder)
{
    EXPECT_EQ(SequencePresetManager::getFolder(), sequenceFolder());
    // The whole name gets ".seq", even one that contains a dot.
    EXPECT_EQ(SequencePresetManager::getPath("001 - Oct 1 Up"), sequenceFolder() + "\\001 - Oct 1 Up.seq");
    EXPECT_EQ(SequencePresetManager::getPath("v1.2 arp"), sequenceFolder() + "\\v1.2 arp.seq");
    // Each of these yields an empty path: empty or blank names, dot names, separators, a drive
    // colon, a wildcard, and device names in any case, even with an extension such as "Lpt1.x".
    for (const char* name : {"", " ", ".", "..", "..\\Banks\\x", "a/b", "c:x", "a?", "COM1", "con", "Lpt1.x"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(SequencePresetManager::getPath(name), "");
    }
}

TEST_F(SequenceFilesTest, FirstRefreshSeedsTheFolderFromTheDefaults)
{
    WindowsLib::createFolders(defaultFolder());
    // "noext" checks that a default file without an extension is copied and listed too.
    for (const char* file : {"b.seq", "Zebra.seq", "a.b.seq", "noext"})
        ScratchFolder::writeFile(defaultFolder() + "\\" + file, SEQUENCE_FILE);

    SequencePresetManager manager;
    manager.refresh();
    // Names lose their ".seq"; "noext" stays as it is; the order is byte order.
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"Zebra", "a.b", "b", "noext"}));
    // The default files are copied unchanged.
    EXPECT_EQ(ScratchFolder::readFile(sequenceFolder() + "\\a.b.seq"), SEQUENCE_FILE);

    // An existing folder is never seeded again, not even when it is empty.
    for (const char* file : {"b.seq", "Zebra.seq", "a.b.seq", "noext"})
        DeleteFileA((sequenceFolder() + "\\" + file).c_str());
    // The folder exists now, so an empty folder stays empty.
    manager.refresh();
    EXPECT_TRUE(manager.empty());
    EXPECT_FALSE(ScratchFolder::isFile(sequenceFolder() + "\\b.seq"));
}

TEST_F(SequenceFilesTest, WithoutDefaultsTheFolderStartsEmpty)
{
    SequencePresetManager manager;
    // Without a default folder the refresh still creates the data folder.
    manager.refresh();
    EXPECT_TRUE(manager.empty());
    EXPECT_TRUE(ScratchFolder::isFolder(sequenceFolder()));
}

TEST_F(SequenceFilesTest, ListsEveryEntryByItsBaseName)
{
    // A subfolder is an entry too; it is listed as "sub".
    WindowsLib::createFolders(sequenceFolder() + "\\sub");
    // Files named after devices are left out: a layer loading one would open the device (a serial port
    // blocks the start for ever).
    const SequencePresetManager manager =
        managerWith({"a.b.seq", "noext", "v1.2 arp.seq", "x.txt", "COM1.seq", "nul", "aux.old.seq"});
    // Worked: "a.b.seq" lists as "a.b" and "x.txt" as "x", so only the last extension is dropped,
    // whatever it is. "COM1.seq", "nul" and "aux.old.seq" are left out because their first part is
    // a device name.
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a.b", "noext", "sub", "v1.2 arp", "x"}));
}

TEST_F(SequenceFilesTest, SavedPresetIsFormattedAndLoadsByName)
{
    SequencePresetManager manager = managerWith({"b.seq"});
    // The file must then equal SEQUENCE_FILE, so the steps are written normalized, without the
    // blank.
    EXPECT_EQ(manager.savePreset("a", "60|64, 67"), SaveResult::SAVED);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ScratchFolder::readFile(sequenceFolder() + "\\a.seq"), SEQUENCE_FILE);

    // A setting built from a preset name reads its steps from that preset's file.
    const Backend::SequenceManagement::SequenceSetting byName("a");
    EXPECT_EQ(byName.getPreset(), "a");
    EXPECT_EQ(byName.getSequence().toString(), "60|64,67");

    // From a layer: the name's blanks go, and the preset wins over an embedded sequence.
    const Backend::SequenceManagement::SequenceSetting fromXml(
        XmlDocument(
            "<SequenceSetting preset=\" a \" useNote=\"false\"><Sequence>1</Sequence></SequenceSetting>",
            false)
            .getRootElement());
    // " a " is trimmed to "a", and the file's steps replace the embedded "1".
    EXPECT_EQ(fromXml.getPreset(), "a");
    EXPECT_EQ(fromXml.getSequence().toString(), "60|64,67");
    EXPECT_FALSE(fromXml.getUseNote());

    // A preset is never overwritten.
    EXPECT_EQ(manager.savePreset("a", "0|12"), SaveResult::NAME_TAKEN);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "b"}));
    // The refused save leaves the first file byte for byte as it was.
    EXPECT_EQ(ScratchFolder::readFile(sequenceFolder() + "\\a.seq"), SEQUENCE_FILE);

    // A name with a dot stays whole.
    manager.savePreset("v1.2 arp", "0,7");
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "b", "v1.2 arp"}));
    EXPECT_EQ(Backend::SequenceManagement::SequenceSetting("v1.2 arp").getSequence().toString(), "0,7");
    // A refresh gives the same list, so the list kept after a save matches the disk.
    manager.refresh();
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "b", "v1.2 arp"}));

    // The build checks the file with an independent parser when it names a folder for that.
    if (const char* folder = std::getenv("PEL_XML_CHECK_DIR"))
    {
        const std::string copy = std::string(folder) + "\\sequence-preset.xml";
        CopyFileA((sequenceFolder() + "\\v1.2 arp.seq").c_str(), copy.c_str(), FALSE);
        ScratchFolder::writeFile(copy + ".expect", "string(/Sequence)\n0,7");
    }
}

TEST_F(SequenceFilesTest, FailedSaveKeepsTheOldFileAndTheList)
{
    SequencePresetManager manager = managerWith({"a.seq"});
    // The scratch file every save goes through cannot be made.
    WindowsLib::createFolders(scratch / "AppData\\Quenby Software\\Pelkora 3\\_tmppreset.tmp");
    // An already listed name is refused as taken before the scratch file comes into play.
    EXPECT_EQ(manager.savePreset("a", "1,2,3"), SaveResult::NAME_TAKEN);
    // A new name reaches the write, which fails; neither the folder nor the list changes.
    EXPECT_EQ(manager.savePreset("b", "1"), SaveResult::NOT_WRITTEN);
    EXPECT_EQ(ScratchFolder::readFile(sequenceFolder() + "\\a.seq"), SEQUENCE_FILE);
    EXPECT_FALSE(ScratchFolder::isFile(sequenceFolder() + "\\b.seq"));
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a"}));
}

TEST_F(SequenceFilesTest, NamesOutsideTheFolderAreNeverWritten)
{
    SequencePresetManager manager = managerWith({});
    for (const char* name : {"..\\escaped", "..", "", "a/b", "NUL", "com2"})
    {
        SCOPED_TRACE(name);
        // Every such name is refused, and nothing is written beside the data folder.
        EXPECT_EQ(manager.savePreset(name, "60"), SaveResult::INVALID_NAME);
    }
    EXPECT_TRUE(manager.empty());
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "AppData\\Quenby Software\\Pelkora 3\\escaped.seq"));
}

// The list was made at the start: a file may have come since, or a second request for the same name.
TEST_F(SequenceFilesTest, ASaveNeverReplacesAnEntryOfTheFolderItDoesNotList)
{
    SequencePresetManager manager = managerWith({});
    // These three entries appear after the refresh: a plain file, a read-only file and a folder
    // with a ".seq" name.
    ScratchFolder::writeFile(sequenceFolder() + "\\copied.seq", "unlisted");
    ScratchFolder::writeFile(sequenceFolder() + "\\locked.seq", "read-only");
    SetFileAttributesA((sequenceFolder() + "\\locked.seq").c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryA((sequenceFolder() + "\\folder.seq").c_str(), nullptr);
    const struct
    {
        const char* name;
        const char* content;
    } cases[] = {{"copied", "unlisted"}, {"locked", "read-only"}, {"folder", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An unlisted entry on disk still counts as taken, and its content is left as it was.
        EXPECT_EQ(manager.savePreset(c.name, "1,2"), SaveResult::NAME_TAKEN);
        const std::string path = sequenceFolder() + "\\" + c.name + ".seq";
        if (c.content != nullptr)
            EXPECT_EQ(ScratchFolder::readFile(path), c.content);
        else
            EXPECT_TRUE(ScratchFolder::isFolder(path));
    }
    // A refused save does not add the name it found to the list.
    EXPECT_TRUE(manager.empty());
    // No scratch file is left behind after the refusals.
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "AppData\\Quenby Software\\Pelkora 3\\_tmppreset.tmp"));
}

TEST_F(SequenceFilesTest, PresetFilesThatGiveNoSteps)
{
    WindowsLib::createFolders(sequenceFolder());
    const struct
    {
        const char* name;
        const char* content;
        const char* expected;
    } cases[] = {
        {"empty root", "<Sequence></Sequence>", ""},
        {"not well-formed", "<Sequence>60,64", ""},
        {"other root name", "<Steps>12,-</Steps>", "12,-"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::writeFile(sequenceFolder() + "\\" + c.name + ".seq", c.content);
        // A file that is malformed or empty gives no steps rather than failing.
        EXPECT_EQ(Backend::SequenceManagement::SequenceSetting(c.name).getSequence().toString(), c.expected);
    }
    // A name with no file gives an empty setting.
    EXPECT_TRUE(Backend::SequenceManagement::SequenceSetting("missing").isEmpty());
}

// An import asks for the same presets thousands of times: each file is read once, until cleared.
TEST_F(SequenceFilesTest, PresetStepsAreReadOncePerPreset)
{
    // Only the folder and its file are wanted here; the manager is dropped.
    managerWith({"kept.seq"});
    // This file lies beside the sequence folder, where "..\\escaped" would point.
    ScratchFolder::writeFile(scratch / "AppData\\Quenby Software\\Pelkora 3\\escaped.seq", SEQUENCE_FILE);
    Backend::SequenceManagement::SequencePresetSteps presets;
    EXPECT_EQ(presets.get("kept").toString(), "60|64,67");
    // A name outside the folder gives no steps.
    EXPECT_FALSE(presets.get("missing").hasSteps());
    EXPECT_FALSE(presets.get("..\\escaped").hasSteps());

    ScratchFolder::writeFile(sequenceFolder() + "\\kept.seq", "<Sequence>1,2,3</Sequence>");
    ScratchFolder::writeFile(sequenceFolder() + "\\missing.seq", SEQUENCE_FILE);
    // The changed file is not read again: the steps from the first read are kept.
    EXPECT_EQ(presets.get("kept").toString(), "60|64,67");
    // A miss is kept as well, even though the file exists now.
    EXPECT_FALSE(presets.get("missing").hasSteps());

    // After clear, each preset is read again from disk.
    presets.clear();
    EXPECT_EQ(presets.get("kept").toString(), "1,2,3");
    EXPECT_EQ(presets.get("missing").toString(), "60|64,67");
}

TEST_F(SequenceFilesTest, RenamesOnlyFromAListedToAnUnlistedName)
{
    SequencePresetManager manager = managerWith({"a.seq", "b.seq"});

    // Each refusal leaves both the list and the files as they were.
    EXPECT_EQ(manager.renamePreset("a", "b"), Reason::NAME_TAKEN);
    EXPECT_EQ(manager.renamePreset("x", "y"), Reason::NO_PRESET);
    EXPECT_EQ(manager.renamePreset("a", "..\\y"), Reason::INVALID_NAME);
    // Renaming to the same name succeeds and changes nothing.
    EXPECT_EQ(manager.renamePreset("a", "a"), Reason::NONE);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ScratchFolder::isFile(sequenceFolder() + "\\a.seq"));

    // The file is moved with its content, and the list is sorted again.
    EXPECT_EQ(manager.renamePreset("a", "c"), Reason::NONE);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(ScratchFolder::isFile(sequenceFolder() + "\\a.seq"));
    EXPECT_EQ(ScratchFolder::readFile(sequenceFolder() + "\\c.seq"), SEQUENCE_FILE);
}

TEST_F(SequenceFilesTest, DeletesOnlyListedPresets)
{
    SequencePresetManager manager = managerWith({"a.seq", "b.seq"});
    ScratchFolder::writeFile(sequenceFolder() + "\\unlisted.seq", SEQUENCE_FILE);

    // A file on disk is never deleted unless the list holds its name.
    EXPECT_EQ(manager.deletePreset("unlisted"), Reason::NO_PRESET);
    EXPECT_TRUE(ScratchFolder::isFile(sequenceFolder() + "\\unlisted.seq"));

    EXPECT_EQ(manager.deletePreset("a"), Reason::NONE);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(ScratchFolder::isFile(sequenceFolder() + "\\a.seq"));

    // A file held open cannot be deleted: the entry stays with it.
    HANDLE lock = CreateFileA((sequenceFolder() + "\\b.seq").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_EQ(manager.deletePreset("b"), Reason::FILE_IN_USE);
    CloseHandle(lock);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"b"}));
    // So can a read-only one.
    SetFileAttributesA((sequenceFolder() + "\\b.seq").c_str(), FILE_ATTRIBUTE_READONLY);
    // A read-only file is also refused as in use, and its entry stays.
    EXPECT_EQ(manager.deletePreset("b"), Reason::FILE_IN_USE);
    SetFileAttributesA((sequenceFolder() + "\\b.seq").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"b"}));

    // A file already gone outside the program: its entry can still be removed.
    DeleteFileA((sequenceFolder() + "\\b.seq").c_str());
    // The deletion succeeds and the entry goes, even though the file was already gone.
    EXPECT_EQ(manager.deletePreset("b"), Reason::NONE);
    EXPECT_TRUE(namesOf(manager).empty());
}

// A refused rename lists both names as the folder holds them, as a new look at the folder would.
TEST_F(SequenceFilesTest, ARenameRefusedOnDiskListsBothNamesAsTheFolderHoldsThem)
{
    SequencePresetManager manager = managerWith({"a.seq", "b.seq"});
    // Entries that came after the list was made hold the new names.
    CreateDirectoryA((sequenceFolder() + "\\c.seq").c_str(), nullptr);
    ScratchFolder::writeFile(sequenceFolder() + "\\d.seq", "unlisted");
    // Both targets are taken on disk, so both renames are refused.
    EXPECT_EQ(manager.renamePreset("a", "c"), Reason::NAME_TAKEN);
    EXPECT_EQ(manager.renamePreset("a", "d"), Reason::NAME_TAKEN);
    // The refusals add "c" and "d" to the list, as they stand in the folder.
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(ScratchFolder::isFile(sequenceFolder() + "\\a.seq"));
    EXPECT_EQ(ScratchFolder::readFile(sequenceFolder() + "\\d.seq"), "unlisted");

    // A file gone outside the program goes from the list.
    DeleteFileA((sequenceFolder() + "\\b.seq").c_str());
    // The source file is gone, so the rename fails and "b" leaves the list.
    EXPECT_EQ(manager.renamePreset("b", "e"), Reason::FILE_MISSING);
    EXPECT_EQ(namesOf(manager), (std::vector<std::string>{"a", "c", "d"}));
    SequencePresetManager again;
    again.refresh();
    // The list after these refusals matches one from a fresh refresh.
    EXPECT_EQ(namesOf(manager), namesOf(again));
    // Removes the folder made above under a ".seq" name.
    RemoveDirectoryA((sequenceFolder() + "\\c.seq").c_str());
}
}  // namespace
}  // namespace SequenceFilesTest
