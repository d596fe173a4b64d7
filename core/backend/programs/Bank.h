#pragma once

#include "base/CppLib.h"
#include "base/XmlElement.h"

#include <string>
#include <vector>

namespace Backend
{
// The current bank as the core and the GUI know it: its file and the names of its programs.
struct Bank
{
    // As it was given when the bank was loaded; not normalised.
    std::string path;
    // One per program of the file, in file order; its size is the bank's program count.
    std::vector<std::string> names;

    // The file name without folder and extension.
    std::string getName() const { return CppLib::getBaseName(path); }

    // Fills names from the file at path: none when the file is missing or not well-formed.
    void loadProgramNames();
    // Fills names from the root element of the bank file, already read.
    void readProgramNames(const XmlElement& root);
    // True when the file reads as a bank: well-formed XML whose root is a "Bank" element (a device is never
    // read). COM must be initialised on the calling thread.
    static bool isBankFile(const std::string& file);

    bool operator==(const Bank& other) const { return path == other.path && names == other.names; }
    bool operator!=(const Bank& other) const { return !(*this == other); }
};
}  // namespace Backend
