/*
 * Fills an OPENFILENAMEA from the public fields, shows the open or save dialog through PelUtils
 * and returns the trimmed path; hasExtension tests a path's extension.
 */
#include "gui/toolkit/FileDialog.h"

#include "base/CppLib.h"
#include "base/PelUtils.h"

#include <vector>

namespace Gui
{
std::string FileDialog::run(bool save, DWORD flags) const
{
    // The dialog wants the pairs separated by NULs and the list ended by two.
    std::string filterPairs = filter;
    for (char& c : filterPairs)
        if (c == '|')
            c = '\0';
    // "Text|*.txt" becomes Text, NUL, *.txt, then the two NULs that end the list.
    filterPairs.append(2, '\0');
    std::vector<char> path(PATH_BUFFER_SIZE, '\0');
    // Copies at most PATH_BUFFER_SIZE - 1 characters, so the buffer always ends in a NUL.
    initialName.copy(path.data(), PATH_BUFFER_SIZE - 1);

    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterPairs.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    // An empty title or extension is passed as null, leaving the dialog's own default.
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
    dialog.Flags = flags;
    const bool chosen =
        save ? Backend::PelUtils::showSaveFileDialog(dialog) : Backend::PelUtils::showOpenFileDialog(dialog);
    if (!chosen)
        return std::string();
    path.back() = '\0';
    std::string result(path.data());
    CppLib::trim(result);
    return result;
}

bool FileDialog::hasExtension(const std::string& path, const char* ext)
{
    const size_t dot = path.find_last_of('.');
    const size_t folderEnd = path.find_last_of("\\/");
    // A dot before the last separator belongs to a folder, so "a.b\\file" has no extension.
    if (dot == std::string::npos || (folderEnd != std::string::npos && dot < folderEnd))
        return false;
    return lstrcmpiA(path.c_str() + dot + 1, ext) == 0;
}
}  // namespace Gui
