/*
 * Checks two start-up helpers of the host: how the command line picks the show command of the
 * first window, and how the program folder is read from the registry and added to PATH. The
 * registry tests each hold a RegistryRedirect and assert that it is active before they write any
 * value.
 */
#include "Host.h"

#include "ProgramDirectory.h"
#include "base/RegistryRedirect.h"

#include <gtest/gtest.h>

namespace HostTest
{
namespace
{
TEST(HostTest, OnlyTheExactWordHideStartsHidden)
{
    struct Case
    {
        const char* name;
        const char* commandLine;
        int expected;
    };
    const Case cases[] = {
        {"hide", "hide", SW_HIDE},
        {"empty", "", SW_SHOWDEFAULT},
        {"other case", "Hide", SW_SHOWDEFAULT},
        {"capitals", "HIDE", SW_SHOWDEFAULT},
        {"trailing space", "hide ", SW_SHOWDEFAULT},
        {"leading space", " hide", SW_SHOWDEFAULT},
        {"further word", "hide now", SW_SHOWDEFAULT},
        {"truncated", "hid", SW_SHOWDEFAULT},
        {"quoted", "\"hide\"", SW_SHOWDEFAULT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Only the exact string hide gives SW_HIDE; a change of case, spaces, quotes, extra words
        // or a prefix all fall back to the default passed in.
        EXPECT_EQ(c.expected, Host::showCommandFor(c.commandLine, SW_SHOWDEFAULT));
    }
    // The fallback is the caller's value, not a fixed one.
    EXPECT_EQ(SW_SHOWMINNOACTIVE, Host::showCommandFor("", SW_SHOWMINNOACTIVE));
}

TEST(HostTest, TheProgramFolderComesFromTheRegistryWithoutItsTrailingBackslash)
{
    RegistryRedirect registry;
    ASSERT_TRUE(registry.isActive());
    const std::string key = "Software\\Quenby Software\\Pelkora 3\\3.2";
    struct Case
    {
        const char* name;
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "C:\\Program Files\\Pelkora 3", "C:\\Program Files\\Pelkora 3"},
        {"one trailing backslash", "C:\\Pelkora\\", "C:\\Pelkora"},
        {"only one of two removed", "C:\\Pelkora\\\\", "C:\\Pelkora\\"},
        {"empty", "", ""},
        {"a lone backslash", "\\", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // At most one trailing backslash is removed: two stored leave one, and a lone backslash
        // becomes empty.
        RegistryRedirect::setString(HKEY_CURRENT_USER, key, "ProgDir", c.stored);
        EXPECT_EQ(c.expected, ProgramDirectory::readProgramDirectory());
    }
}

TEST(HostTest, WithoutProgDirTheFolderIsEmptyAndPathOnlyGainsASeparator)
{
    RegistryRedirect registry;
    ASSERT_TRUE(registry.isActive());
    EXPECT_EQ("", ProgramDirectory::readProgramDirectory());
    // A semicolon is added even when either side is empty.
    EXPECT_EQ("C:\\windows;", ProgramDirectory::appendToPath("C:\\windows", ""));
    EXPECT_EQ(";C:\\Pelkora", ProgramDirectory::appendToPath("", "C:\\Pelkora"));

    char before[4096] = {};
    GetEnvironmentVariableA("PATH", before, sizeof before);
    RegistryRedirect::setString(HKEY_CURRENT_USER, "Software\\Quenby Software\\Pelkora 3\\3.2", "ProgDir",
                                "C:\\Pelkora\\");
    ProgramDirectory::addProgramDirectoryToPath();
    char after[4096] = {};
    GetEnvironmentVariableA("PATH", after, sizeof after);
    // PATH is restored before the check, so later tests in this process see it unchanged.
    SetEnvironmentVariableA("PATH", before);
    EXPECT_EQ(std::string(before) + ";C:\\Pelkora", after);
}
}  // namespace
}  // namespace HostTest
