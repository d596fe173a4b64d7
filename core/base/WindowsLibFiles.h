#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// Folders and files through the Windows file interfaces; paths are 8-bit, joined with backslashes.
namespace WindowsLib
{
// The user's local application-data folder, created when missing; empty when the shell cannot say.
std::string getLocalAppDataPath();

// folder + "\" + name, without doubling a backslash that folder already ends with.
std::string joinPath(const std::string& folder, const std::string& name);

bool folderExists(const std::string& path);

// Creates the folder and every missing folder above it; true when the folder exists afterwards.
bool createFolders(const std::string& path);

// Creates the destination (and the folders above it) and copies every file of from into it,
// overwriting files of the same name; subfolders are not copied. True when every file was copied.
[[nodiscard]] bool copyFolder(const std::string& from, const std::string& to);

// Deletes the files of the folder, then the folder itself; a folder that still holds anything
// (a subfolder, a file that could not be deleted) stays. True when the folder is gone.
bool deleteFolder(const std::string& folder);

// Writes the whole text into the scratch file first and renames it over the target only when that write
// succeeded and check (when given) accepts the written scratch file, so a failure never leaves the target
// half written or wrong. The scratch file is deleted in every case. A target or scratch file named after a
// device (CppLib::isDeviceName) is refused, and so is a read-only target.
[[nodiscard]] bool replaceFileThroughScratch(const std::string& scratch, const std::string& target,
                                             const std::function<void(std::ostream&)>& write,
                                             const std::function<bool()>& check = {});
// The same, but an existing target is never replaced: false when a file or folder of that name exists, also
// one made while the scratch file was written.
[[nodiscard]] bool writeNewFileThroughScratch(const std::string& scratch, const std::string& target,
                                              const std::function<void(std::ostream&)>& write);
}  // namespace WindowsLib
