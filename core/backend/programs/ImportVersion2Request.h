#pragma once

#include "base/Win32.h"

#include <string>

namespace Backend
{
// What a version-2 import is asked to do; travels to the backend thread as one heap payload.
struct ImportVersion2Request
{
    std::string oldFile;
    // Where the converted file goes.
    std::string newFile;
    // The window told when the import is done; may be null.
    HWND caller = nullptr;
};
}  // namespace Backend
