// The keyboard-hook library is loaded from the program folder only, and a library without its entry points
// leaves them null.

#include "gui/framework/BraskProxy.h"

#include "base/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace BraskProxyTest
{
namespace
{
std::string thisProgramsFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path);
    return file.substr(0, file.find_last_of('\\'));
}

void expectNoEntryPoints(const Gui::BraskProxy& proxy)
{
    EXPECT_EQ(nullptr, proxy.setWindowHandle);
    EXPECT_EQ(nullptr, proxy.setEnabled);
    EXPECT_EQ(nullptr, proxy.setExcludeKey);
    EXPECT_EQ(nullptr, proxy.clearExclude);
    EXPECT_EQ(nullptr, proxy.clearControlKeys);
    EXPECT_EQ(nullptr, proxy.addControlKey);
}

TEST(BraskProxyTest, WithoutAProgramFolderOrALibraryInItNothingIsLoaded)
{
    // The library is where the search path would find it: an empty folder must still load nothing.
    ScratchFolder onPath;
    ASSERT_TRUE(CopyFileA((thisProgramsFolder() + "\\libwinpthread-1.dll").c_str(),
                          (onPath / Gui::BraskProxy::LIBRARY_NAME).c_str(), FALSE));
    SetDllDirectoryA(onPath.getPath().c_str());
    const Gui::BraskProxy noFolder("");
    SetDllDirectoryA(nullptr);
    EXPECT_FALSE(noFolder.isLoaded());
    expectNoEntryPoints(noFolder);

    ScratchFolder empty;
    const Gui::BraskProxy noLibrary(empty.getPath());
    EXPECT_FALSE(noLibrary.isLoaded());
    expectNoEntryPoints(noLibrary);
}

TEST(BraskProxyTest, ALibraryWithoutTheEntryPointsLeavesThemNull)
{
    ScratchFolder folder;
    ASSERT_TRUE(CopyFileA((thisProgramsFolder() + "\\libwinpthread-1.dll").c_str(),
                          (folder / Gui::BraskProxy::LIBRARY_NAME).c_str(), FALSE));
    {
        const Gui::BraskProxy proxy(folder.getPath());
        EXPECT_TRUE(proxy.isLoaded());
        expectNoEntryPoints(proxy);
    }
    // Freed with the proxy: the file can go.
    EXPECT_TRUE(DeleteFileA((folder / Gui::BraskProxy::LIBRARY_NAME).c_str()));
}
}  // namespace
}  // namespace BraskProxyTest
