#include "base/PresetFolder.h"

#include "base/CppLib.h"
#include "base/PelUtils.h"
#include "base/SaveResult.h"
#include "base/UniqueHandle.h"
#include "base/WindowPost.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace
{
// One for every preset save: all of them run on the backend thread, one at a time.
const char* const PRESET_SCRATCH = "_tmppreset.tmp";
}  // namespace

PresetFolder::PresetFolder(void* presetOwner, const std::string& presetFolderName)
    : owner(presetOwner)
    , folderName(presetFolderName)
{
}

bool PresetFolder::isValidPresetName(const std::string& name)
{
    // Control characters are no file name's either.
    const bool control = std::any_of(name.begin(), name.end(),
                                     [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x20; });
    return CppLib::isValidFileName(name) && name != "." && name != ".." && name.size() <= MAX_NAME_LENGTH &&
           !control;
}

std::string PresetFolder::getFolderPath() const
{
    return WindowsLib::joinPath(Backend::PelUtils::getPelAppDataDir(), folderName);
}

std::string PresetFolder::getPresetPath(const std::string& name) const
{
    if (!isValidPresetName(name))
        return std::string();
    return WindowsLib::joinPath(getFolderPath(), name + ".pst");
}

void PresetFolder::ensureFolder() const
{
    const std::string path = getFolderPath();
    if (WindowsLib::folderExists(path))
        return;
    // Without installed defaults the folder stays missing, so a later installation still seeds it.
    const std::string defaults =
        WindowsLib::joinPath(WindowsLib::joinPath(Backend::PelUtils::getPelProgDir(), "Default"), folderName);
    if (WindowsLib::folderExists(defaults))
        WindowsLib::copyFolder(defaults, path);
}

void PresetFolder::refresh()
{
    list.clear();
    ensureFolder();

    const std::string path = getFolderPath();
    WIN32_FIND_DATAA entry;
    WindowsLib::UniqueFindHandle find(FindFirstFileA(WindowsLib::joinPath(path, "*").c_str(), &entry));
    if (!find)
        return;
    do
    {
        // Files, subfolders and other extensions alike; a name that could not be saved back is left out.
        const std::string name = entry.cFileName;
        if (name != "." && name != ".." && isValidPresetName(CppLib::getBaseName(name)))
            list.addOrUpdate(PresetInfo(WindowsLib::joinPath(path, name)));
    } while (FindNextFileA(find.get(), &entry));
}

bool PresetFolder::savePreset(const std::string& name, const std::function<void(std::ostream&)>& writeSection)
{
    const std::string path = getPresetPath(name);
    if (path.empty() || !writePresetFile(path, writeSection))
        return false;
    list.addOrUpdate(PresetInfo(path));
    return true;
}

bool PresetFolder::savePreset(const std::string& name, const std::function<void(std::ostream&)>& writeSection,
                              HWND window, UINT answer)
{
    const bool saved = savePreset(name, writeSection);
    if (window == nullptr)
        return saved;
    const int position = saved ? list.find(name) : -1;
    const int result = saved                     ? SaveResult::SAVED
                       : isValidPresetName(name) ? SaveResult::NOT_WRITTEN
                                                 : SaveResult::INVALID_NAME;
    WindowsLib::postWindowPayload(window, answer, static_cast<WPARAM>(result),
                                  std::make_unique<PresetInfo>(position >= 0
                                                                   ? list[static_cast<size_t>(position)]
                                                                   : PresetInfo(name, false)));
    return saved;
}

bool PresetFolder::loadPreset(const std::string& name,
                              const std::function<void(const XmlElement&)>& readSection) const
{
    const std::string path = getPresetPath(name);
    return !path.empty() && readPresetFile(path, readSection);
}

bool PresetFolder::writePresetFile(const std::string& path, const std::function<void(std::ostream&)>& writeContent)
{
    const std::string dataFolder = Backend::PelUtils::getPelAppDataDir();
    const size_t folderEnd = path.find_last_of("\\/");
    // Without installed defaults the folder may not exist yet; the user's preset must still be saved.
    if (folderEnd != std::string::npos)
        WindowsLib::createFolders(path.substr(0, folderEnd));
    WindowsLib::createFolders(dataFolder);
    return WindowsLib::replaceFileThroughScratch(WindowsLib::joinPath(dataFolder, PRESET_SCRATCH), path,
                                                 [&writeContent](std::ostream& out) {
                                                     out << xmlDeclaration() << std::endl << std::endl;
                                                     writeContent(out);
                                                 });
}

bool PresetFolder::readPresetFile(const std::string& path, const std::function<void(const XmlElement&)>& readRoot)
{
    const XmlDocument document(path, true);
    const XmlElement root = document.getRootElement();
    if (root.getTagName().empty())
        return false;
    readRoot(root);
    return true;
}

bool PresetFolder::renamePreset(const std::string& oldName, const std::string& newName)
{
    const int position = list.find(oldName);
    if (position < 0 || !isValidPresetName(oldName) || !isValidPresetName(newName))
        return false;
    // Names stay unique, also when the other entry has no file of its own (a subfolder).
    const int existing = list.find(newName);
    if (existing >= 0 && existing != position)
        return false;
    // MoveFileA never replaces a file, so a name in use elsewhere is refused here.
    if (!MoveFileA(getPresetPath(oldName).c_str(), getPresetPath(newName).c_str()))
        return false;
    list[static_cast<size_t>(position)].name = newName;
    list.sortByName();
    return true;
}

bool PresetFolder::deletePreset(const std::string& name)
{
    if (list.find(name) < 0 || !isValidPresetName(name))
        return false;
    // A file already gone counts as deleted, so its entry can always be removed.
    const std::string path = getPresetPath(name);
    if (!DeleteFileA(path.c_str()) && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    list.remove(name);
    return true;
}
