/*
 * Checks the backend helpers for the program folder, the data folders, the virtual MIDI port, the
 * manual and the driver registration and uninstall. The checks run against a redirected registry
 * and a scratch folder, with the message box, shell launch and MIDI input listing replaced by
 * recorders. The fixture clears the three records and installs the hooks and a scratch
 * local-app-data root before each test, then resets them all after it. Each test seeds registry
 * values or files, calls one helper, and compares the resulting registry keys, recorded calls or
 * file tree with exact expected values.
 */
#include "base/PelUtils.h"

#include "base/RegistryRedirect.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace PelUtilsTest
{
namespace
{
using Backend::PelUtils;
using Values = std::map<std::string, std::string>;

// Under HKEY_CURRENT_USER, this key's ProgDir value names the program folder that getPelProgDir
// and showManual read.
const char* const MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
// Key of the sibling edition: uninstall reads its ProgDir to decide whether the shared driver
// registration must stay.
const char* const SIBLING_KEY = "Software\\Quenby Software\\Pelkora 3 ZK\\3.2";
// Driver keys under HKEY_LOCAL_MACHINE: Drivers32 and userinstallable.drivers map entry names such
// as midi1 to a driver file, and drivers.desc maps the file to its port name.
const char* const DRIVERS32 = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32";
const char* const USER_INSTALLABLE =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\userinstallable.drivers";
const char* const DRIVERS_DESC = "Software\\Microsoft\\Windows NT\\CurrentVersion\\drivers.desc";

// One call seen by recordMessageBox, kept so tests can check both strings.
struct Shown
{
    std::string text;
    std::string caption;
};

// Records shared by the hooks and the tests; SetUp empties all three, so no test sees calls or
// devices left by another.
std::vector<Shown> shownMessages;
std::vector<std::string> midiInputs;
std::vector<std::string> shellCalls;

// Replaces the message box: it records the text and caption and answers IDOK without showing
// anything.
int WINAPI recordMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    shownMessages.push_back({text, caption});
    return IDOK;
}

HINSTANCE WINAPI recordShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder,
                                    INT show)
{
    // Flattens a call into verb|file|parameters|folder|show, with "null" for absent pointers, so a
    // whole call compares as one string, e.g. open|C:\Pel\Manual\index.htm|null|null|<show>.
    shellCalls.push_back(std::string(verb) + "|" + file + "|" + (parameters ? parameters : "null") + "|" +
                         (folder ? folder : "null") + "|" + std::to_string(show));
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

// MIDI input hook: returns whatever the test put in midiInputs, which is empty unless a test fills
// it.
std::vector<std::string> listMidiInputs()
{
    return midiInputs;
}

class PelUtilsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // Without an active redirection the helpers would write to the real registry, so the test
        // stops here.
        ASSERT_TRUE(registry.isActive());
        shownMessages.clear();
        shellCalls.clear();
        midiInputs.clear();
        PelUtils::setMessageBoxFunction(recordMessageBox);
        PelUtils::setShellExecuteFunction(recordShellExecute);
        PelUtils::setMidiInputNamesFunction(listMidiInputs);
        // The scratch AppData subfolder is not created here; DataFoldersJoinWithOneBackslash
        // relies on it still being missing.
        PelUtils::setLocalAppDataPath(scratch / "AppData");
    }

    void TearDown() override
    {
        // Resetting each hook to nullptr and the root to an empty path gives later tests the
        // default behaviour; an empty root falls back to the shell's folder, as
        // DataFoldersJoinWithOneBackslash checks.
        PelUtils::setMessageBoxFunction(nullptr);
        PelUtils::setShellExecuteFunction(nullptr);
        PelUtils::setMidiInputNamesFunction(nullptr);
        PelUtils::setLocalAppDataPath("");
    }

    // Deletes the three driver keys and both program keys, so a case starts with no earlier
    // numbers or ProgDir values; the results are ignored, so a key that is already missing causes
    // no error.
    static void clearKeys()
    {
        for (const char* key : {DRIVERS32, USER_INSTALLABLE, DRIVERS_DESC})
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
        for (const char* key : {MAIN_KEY, SIBLING_KEY})
            RegDeleteTreeA(HKEY_CURRENT_USER, key);
    }

    // Reads every string value of a driver key into a sorted map, so comparisons do not depend on
    // the order in which values are enumerated.
    static Values drivers(const char* key) { return RegistryRedirect::readStrings(HKEY_LOCAL_MACHINE, key); }

    // Creates the folder and its parents even when names is empty; each file gets its own name as
    // content.
    static void makeFiles(const std::string& folder, std::initializer_list<const char*> names)
    {
        WindowsLib::createFolders(folder);
        for (const char* name : names)
            ScratchFolder::writeFile(folder + "\\" + name, name);
    }

    // Both are per-test members, so every test gets a fresh scratch tree and a fresh registry
    // redirection.
    ScratchFolder scratch;
    RegistryRedirect registry;
};

TEST_F(PelUtilsTest, ProgDirLosesOneTrailingBackslash)
{
    struct Case
    {
        const char* name;
        const char* stored;  // null: no value
        const char* expected;
    };
    const Case cases[] = {
        {"no value", nullptr, ""},
        {"empty", "", ""},
        {"plain", "C:\\Program Files\\Pelkora 3", "C:\\Program Files\\Pelkora 3"},
        {"one backslash", "C:\\Program Files\\Pelkora 3\\", "C:\\Program Files\\Pelkora 3"},
        {"two backslashes keep one", "C:\\Pel\\\\", "C:\\Pel\\"},
        {"only a backslash", "\\", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Deleting the key on every pass keeps a value from the previous case out of the current
        // one.
        RegDeleteTreeA(HKEY_CURRENT_USER, MAIN_KEY);
        if (c.stored != nullptr)
            RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "ProgDir", c.stored);
        EXPECT_EQ(PelUtils::getPelProgDir(), c.expected);
    }
    // The query creates the main key when it is missing.
    RegDeleteTreeA(HKEY_CURRENT_USER, MAIN_KEY);
    // The returned value is ignored; only the side effect of creating the key is checked.
    PelUtils::getPelProgDir();
    EXPECT_TRUE(RegistryRedirect::keyExists(HKEY_CURRENT_USER, MAIN_KEY));
}

TEST_F(PelUtilsTest, DataFoldersJoinWithOneBackslash)
{
    PelUtils::setLocalAppDataPath("C:\\Users\\me\\AppData\\Local");
    EXPECT_EQ(PelUtils::getCompanyAppDataDir(), "C:\\Users\\me\\AppData\\Local\\Quenby Software");
    EXPECT_EQ(PelUtils::getPelAppDataDir(), "C:\\Users\\me\\AppData\\Local\\Quenby Software\\Pelkora 3");

    PelUtils::setLocalAppDataPath("D:\\");
    EXPECT_EQ(PelUtils::getPelAppDataDir(), "D:\\Quenby Software\\Pelkora 3");

    // Neither query creates a folder.
    PelUtils::setLocalAppDataPath(scratch / "AppData");
    // The root set in SetUp was never created, so if it is still absent, the query made no folder.
    PelUtils::getPelAppDataDir();
    EXPECT_FALSE(ScratchFolder::isFolder(scratch / "AppData"));

    // Without the test's root, the shell's folder.
    PelUtils::setLocalAppDataPath("");
    EXPECT_EQ(PelUtils::getCompanyAppDataDir(), WindowsLib::getLocalAppDataPath() + "\\Quenby Software");
}

TEST_F(PelUtilsTest, PortNameAndModule)
{
    EXPECT_EQ(PelUtils::getPelPortName(), "Pelkora");
    EXPECT_EQ(PelUtils::PEL_PORT_FILE_NAME, "pelmidiport.dll");

    // Linked into the test program, the module is the program itself.
    EXPECT_EQ(PelUtils::getDllInstance(), GetModuleHandleA(nullptr));
    // Any non-null value will do: once set, it is returned instead of the module lookup until it
    // is reset.
    HINSTANCE stored = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(0x10000));
    PelUtils::setDllInstance(stored);
    EXPECT_EQ(PelUtils::getDllInstance(), stored);
    // Reset so later tests see the module of the program again.
    PelUtils::setDllInstance(nullptr);
}

TEST_F(PelUtilsTest, VirtualPortIsFoundByItsExactName)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> inputs;
        bool expected;
    };
    // Matching is exact and case-sensitive ("pelkora" and a trailing blank both fail), and the
    // port may appear anywhere in the list.
    const Case cases[] = {
        {"no devices", {}, false},
        {"other devices", {"USB MIDI", "Pelkora 2"}, false},
        {"case differs", {"pelkora"}, false},
        {"trailing blank", {"Pelkora "}, false},
        {"after another device", {"USB MIDI", "Pelkora"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        midiInputs = c.inputs;
        EXPECT_EQ(PelUtils::virtualMidiPortExists(), c.expected);
    }
}

TEST_F(PelUtilsTest, ShowManualOpensIndexOrPage)
{
    RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "ProgDir", "C:\\Pel\\");
    // An empty page and an all-blank page both open index.htm.
    PelUtils::showManual("");
    PelUtils::showManual("   ");
    PelUtils::showManual("setup.htm");
    const std::string show = std::to_string(SW_SHOWDEFAULT);
    EXPECT_EQ(shellCalls, (std::vector<std::string>{"open|C:\\Pel\\Manual\\index.htm|null|null|" + show,
                                                    "open|C:\\Pel\\Manual\\index.htm|null|null|" + show,
                                                    "open|C:\\Pel\\Manual\\setup.htm|null|null|" + show}));
}

TEST_F(PelUtilsTest, CommitPortRegistersTheDriverOnce)
{
    // With no MIDI inputs listed, the port counts as missing: the first free number midi1 goes
    // into both driver keys, the file is described with the port name, and one restart message is
    // shown.
    EXPECT_EQ(commitPort(), 0);
    EXPECT_EQ(drivers(DRIVERS32), (Values{{"midi1", "pelmidiport.dll"}}));
    EXPECT_EQ(drivers(USER_INSTALLABLE), (Values{{"midi1", "pelmidiport.dll"}}));
    EXPECT_EQ(drivers(DRIVERS_DESC), (Values{{"pelmidiport.dll", "Pelkora"}}));
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0].text, "You must restart Windows before using the virtual midi port");
    EXPECT_EQ(shownMessages[0].caption, "Pelkora 3 Install");

    // Before a restart the device is not listed yet: a second call must not register it twice.
    EXPECT_EQ(commitPort(), 0);
    EXPECT_EQ(drivers(DRIVERS32), (Values{{"midi1", "pelmidiport.dll"}}));
    EXPECT_EQ(drivers(USER_INSTALLABLE), (Values{{"midi1", "pelmidiport.dll"}}));
    EXPECT_EQ(drivers(DRIVERS_DESC), (Values{{"pelmidiport.dll", "Pelkora"}}));
    // The second call shows the restart message again but writes no second entry.
    EXPECT_EQ(shownMessages.size(), 2u);
}

TEST_F(PelUtilsTest, CommitPortNumbersAfterTheHighestDriver)
{
    struct Case
    {
        const char* name;
        Values drivers32;
        Values userInstallable;
        Values expectedDrivers32;
        Values expectedUserInstallable;
    };
    // The new number is one above the highest counted number across both keys. Case one: midi9 and
    // midi12 give midi13. Case two: MIDI7 is not counted but midi2x counts as 2, so the result is
    // midi3. Case three: midi4 gives midi5, written only into the key that lacks the driver file.
    const Case cases[] = {
        {"midi alone and midimapper do not count",
         {{"midi", "a.drv"}, {"midi1", "b.drv"}, {"midi9", "c.drv"}, {"midimapper", "midimap.dll"}},
         {{"midi12", "d.drv"}},
         {{"midi", "a.drv"},
          {"midi1", "b.drv"},
          {"midi9", "c.drv"},
          {"midimapper", "midimap.dll"},
          {"midi13", "pelmidiport.dll"}},
         {{"midi12", "d.drv"}, {"midi13", "pelmidiport.dll"}}},
        {"other names and cases",
         {{"MIDI7", "x.drv"}, {"wave3", "w.drv"}, {"midi2x", "y.drv"}},
         {},
         {{"MIDI7", "x.drv"}, {"wave3", "w.drv"}, {"midi2x", "y.drv"}, {"midi3", "pelmidiport.dll"}},
         {{"midi3", "pelmidiport.dll"}}},
        {"registered in one key only",
         {{"midi4", "pelmidiport.dll"}},
         {{"midi1", "e.drv"}},
         {{"midi4", "pelmidiport.dll"}},
         {{"midi1", "e.drv"}, {"midi5", "pelmidiport.dll"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without clearing, numbers from the previous case would raise this case's result.
        clearKeys();
        for (const auto& value : c.drivers32)
            RegistryRedirect::setString(HKEY_LOCAL_MACHINE, DRIVERS32, value.first, value.second);
        for (const auto& value : c.userInstallable)
            RegistryRedirect::setString(HKEY_LOCAL_MACHINE, USER_INSTALLABLE, value.first, value.second);
        // The return value is checked in CommitPortRegistersTheDriverOnce; here only the keys
        // matter.
        commitPort();
        EXPECT_EQ(drivers(DRIVERS32), c.expectedDrivers32);
        EXPECT_EQ(drivers(USER_INSTALLABLE), c.expectedUserInstallable);
        EXPECT_EQ(drivers(DRIVERS_DESC), (Values{{"pelmidiport.dll", "Pelkora"}}));
    }
}

TEST_F(PelUtilsTest, CommitPortDoesNothingWhenThePortIsListed)
{
    // The port is already listed, so commitPort creates no driver key and shows no message.
    midiInputs = {"Pelkora"};
    EXPECT_EQ(commitPort(), 0);
    EXPECT_FALSE(RegistryRedirect::keyExists(HKEY_LOCAL_MACHINE, DRIVERS32));
    EXPECT_FALSE(RegistryRedirect::keyExists(HKEY_LOCAL_MACHINE, DRIVERS_DESC));
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(PelUtilsTest, UninstallRemovesOnlyOurDriverEntries)
{
    struct Case
    {
        const char* name;
        const char* siblingProgDir;  // null: sibling edition not installed
        bool registrationStays;
    };
    // A ProgDir that is blank counts as no sibling installation; only a non-blank folder keeps the
    // shared registration.
    const Case cases[] = {
        {"sibling not installed", nullptr, false},
        {"sibling key with a blank folder", "   ", false},
        {"sibling installed", "C:\\Sibling\\", true},
    };
    // The driver file appears under two numbered entries and under the bare name midi, so
    // uninstall must remove every numbered entry for it while leaving the rest.
    const Values drivers32 = {{"midi1", "pelmidiport.dll"},
                              {"midi2", "other.dll"},
                              {"midi5", "pelmidiport.dll"},
                              {"midi", "pelmidiport.dll"},
                              {"midimapper", "midimap.dll"}};
    const Values userInstallable = {
        {"midi1", "pelmidiport.dll"}, {"midi2", "other.dll"}, {"midi7", "pelmidiport.dll"}};
    const Values desc = {{"pelmidiport.dll", "Pelkora"}, {"other.dll", "Other"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        clearKeys();
        for (const auto& value : drivers32)
            RegistryRedirect::setString(HKEY_LOCAL_MACHINE, DRIVERS32, value.first, value.second);
        for (const auto& value : userInstallable)
            RegistryRedirect::setString(HKEY_LOCAL_MACHINE, USER_INSTALLABLE, value.first, value.second);
        for (const auto& value : desc)
            RegistryRedirect::setString(HKEY_LOCAL_MACHINE, DRIVERS_DESC, value.first, value.second);
        if (c.siblingProgDir != nullptr)
            RegistryRedirect::setString(HKEY_CURRENT_USER, SIBLING_KEY, "ProgDir", c.siblingProgDir);

        EXPECT_EQ(uninstall(), 0);
        if (c.registrationStays)
        {
            EXPECT_EQ(drivers(DRIVERS32), drivers32);
            EXPECT_EQ(drivers(USER_INSTALLABLE), userInstallable);
            EXPECT_EQ(drivers(DRIVERS_DESC), desc);
        }
        else
        {
            // "midi" alone is no numbered driver entry and stays, as does every other driver's.
            EXPECT_EQ(
                drivers(DRIVERS32),
                (Values{{"midi2", "other.dll"}, {"midi", "pelmidiport.dll"}, {"midimapper", "midimap.dll"}}));
            EXPECT_EQ(drivers(USER_INSTALLABLE), (Values{{"midi2", "other.dll"}}));
            EXPECT_EQ(drivers(DRIVERS_DESC), (Values{{"other.dll", "Other"}}));
        }
        // Uninstall shows no message in any case.
        EXPECT_TRUE(shownMessages.empty());
    }
}

TEST_F(PelUtilsTest, UninstallRemovesInstalledFilesAndKeepsTheUsers)
{
    const std::string prog = scratch / "Program";
    // The stored folder ends in a backslash, as the installer writes it.
    RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "ProgDir", prog + "\\");
    makeFiles(prog + "\\Default\\Layer Presets", {"Bass.pst", "Pads.pst"});
    makeFiles(prog + "\\Default\\Banks", {"Default Bank.bnk"});
    makeFiles(prog + "\\Default\\Sequences", {"Walk.seq"});

    const std::string company = scratch / "AppData\\Quenby Software";
    const std::string data = company + "\\Pelkora 3";
    // Builds the data folder with the same preset names as the program's defaults; withUserFiles
    // adds Mine.pst and My Walk.seq, which uninstall must keep.
    const auto install = [&](bool withUserFiles) {
        makeFiles(data + "\\Layer Presets", {"Bass.pst", "Pads.pst"});
        makeFiles(data + "\\Banks", {"Default Bank.bnk"});
        makeFiles(data + "\\Sequences", {"Walk.seq"});
        makeFiles(data + "\\Control Presets", {});
        makeFiles(data + "\\Retrospective Record", {"port0.buf", "port1.buf"});
        makeFiles(data, {"Midi Inputs.txt", "Midi Outputs.txt"});
        if (withUserFiles)
        {
            makeFiles(data + "\\Layer Presets", {"Mine.pst"});
            makeFiles(data + "\\Sequences", {"My Walk.seq"});
        }
    };

    // With user files present, only those files and the folders above them remain: the installed
    // presets and MIDI lists are removed, along with the Banks, Control Presets and Retrospective
    // Record folders.
    install(true);
    uninstall();
    EXPECT_TRUE(ScratchFolder::isFile(data + "\\Layer Presets\\Mine.pst"));
    EXPECT_FALSE(ScratchFolder::isFile(data + "\\Layer Presets\\Bass.pst"));
    EXPECT_FALSE(ScratchFolder::isFile(data + "\\Layer Presets\\Pads.pst"));
    EXPECT_TRUE(ScratchFolder::isFile(data + "\\Sequences\\My Walk.seq"));
    EXPECT_FALSE(ScratchFolder::isFile(data + "\\Sequences\\Walk.seq"));
    EXPECT_FALSE(ScratchFolder::isFolder(data + "\\Banks"));
    EXPECT_FALSE(ScratchFolder::isFolder(data + "\\Control Presets"));
    EXPECT_FALSE(ScratchFolder::isFolder(data + "\\Retrospective Record"));
    EXPECT_FALSE(ScratchFolder::isFile(data + "\\Midi Inputs.txt"));
    EXPECT_FALSE(ScratchFolder::isFile(data + "\\Midi Outputs.txt"));
    EXPECT_TRUE(ScratchFolder::isFolder(data));
    EXPECT_TRUE(ScratchFolder::isFolder(company));

    // Without files of the user nothing is left, not even the company folder.
    ScratchFolder::removeTree(company);
    install(false);
    uninstall();
    EXPECT_FALSE(ScratchFolder::isFolder(company));
    // Only the company folder goes; the AppData root above it stays.
    EXPECT_TRUE(ScratchFolder::isFolder(scratch / "AppData"));
    // The installation itself is the installer's: the program folder stays as it was.
    EXPECT_TRUE(ScratchFolder::isFile(prog + "\\Default\\Layer Presets\\Bass.pst"));
}
}  // namespace
}  // namespace PelUtilsTest
