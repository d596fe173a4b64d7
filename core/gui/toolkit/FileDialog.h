#pragma once

#include "base/Win32.h"

#include <commdlg.h>
#include <string>

namespace Gui
{
// One run of the common open or save dialog through PelUtils' replaceable functions. The filter is given as
// pairs "Name", "*.ext" separated by '|'.
class FileDialog
{
  public:
    static constexpr DWORD OPEN_FLAGS =
        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    static constexpr DWORD SAVE_FLAGS = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    static constexpr size_t PATH_BUFFER_SIZE = 2000;

    HWND owner = nullptr;
    std::string title;
    std::string filter;
    std::string defaultExtension;
    std::string initialName;

    // The chosen path without leading and trailing blanks; empty when cancelled or blank.
    std::string open() const { return run(false, OPEN_FLAGS); }
    std::string save() const { return run(true, SAVE_FLAGS); }

    // Whether path's extension is ext (without the dot), in any letter case.
    static bool hasExtension(const std::string& path, const char* ext);

  private:
    std::string run(bool save, DWORD flags) const;
};
}  // namespace Gui
