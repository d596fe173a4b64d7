/*
 * Reads the program folder recorded in the per-user registry key and appends it to this process's
 * PATH. readProgramDirectory supplies the folder and appendToPath joins it with ";".
 */
#include "ProgramDirectory.h"

#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <vector>

namespace ProgramDirectory
{
namespace
{
const char* const PROGRAM_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
const DWORD PROG_DIR_BUFFER_SIZE = 1000;
const DWORD PATH_BUFFER_SIZE = 100000;
}  // namespace

std::string readProgramDirectory()
{
    HKEY opened = nullptr;
    // RegCreateKeyExA opens the key and creates it when it is missing; any failure gives an empty
    // folder.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, PROGRAM_KEY, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return "";
    // The wrapper closes the key on each return below.
    WindowsLib::UniqueRegKey key(opened);
    std::vector<char> buffer(PROG_DIR_BUFFER_SIZE, 0);
    // One byte stays zero, so a value without its terminator still ends.
    DWORD size = PROG_DIR_BUFFER_SIZE - 1;
    // A value of 999 bytes or more fails with ERROR_MORE_DATA, which also gives "".
    if (RegQueryValueExA(key.get(), "ProgDir", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return "";
    std::string folder(buffer.data());
    // Only one backslash goes: "C:\P\" becomes "C:\P".
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

std::string appendToPath(const std::string& path, const std::string& folder)
{
    return path + ";" + folder;
}

void addProgramDirectoryToPath()
{
    std::vector<char> buffer(PATH_BUFFER_SIZE, 0);
    const DWORD length = GetEnvironmentVariableA("PATH", buffer.data(), PATH_BUFFER_SIZE);
    // GetEnvironmentVariableA returns 0 when PATH is unset. When PATH doesn't fit, it returns the
    // size it needs, which is at least the buffer's. In both cases the new PATH starts from an
    // empty string.
    const std::string path = length < PATH_BUFFER_SIZE ? std::string(buffer.data(), length) : std::string();
    SetEnvironmentVariableA("PATH", appendToPath(path, readProgramDirectory()).c_str());
}
}  // namespace ProgramDirectory
