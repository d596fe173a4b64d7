#pragma once

#include <string>

// The program folder as the installer recorded it, and the PATH entry through which the core library is
// found.
namespace ProgramDirectory
{
// "ProgDir" of the program's key under HKEY_CURRENT_USER without a trailing backslash; empty when the key
// or the value cannot be read.
std::string readProgramDirectory();
// Appends ";" and the program folder (empty or not) to this process's PATH.
void addProgramDirectoryToPath();
// PATH with ";" and the folder appended.
std::string appendToPath(const std::string& path, const std::string& folder);
}  // namespace ProgramDirectory
