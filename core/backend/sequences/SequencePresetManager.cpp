#include "backend/sequences/SequencePresetManager.h"

#include "backend/sequences/Sequence.h"
#include "base/CppLib.h"
#include "base/PelUtils.h"
#include "base/PresetFolder.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"
#include "base/WindowsLibFiles.h"

#include <ostream>

namespace Backend::SequenceManagement
{

std::string SequencePresetManager::getFolder()
{
    return PelUtils::getPelAppDataDir() + "\\Sequences";
}

std::string SequencePresetManager::getPath(const std::string& name)
{
    // Never a path outside the folder.
    if (!isValidPresetName(name))
        return std::string();
    return getFolder() + "\\" + name + ".seq";
}

bool SequencePresetManager::isValidPresetName(const std::string& name)
{
    return PresetFolder::isValidPresetName(name);
}

void SequencePresetManager::ensureFolder() const
{
    const std::string folder = getFolder();
    if (WindowsLib::folderExists(folder))
        return;
    // A folder seeded in part still serves: the list shows the sequences it holds.
    (void)WindowsLib::copyFolder(PelUtils::getPelProgDir() + "\\Default\\Sequences", folder);
}

void SequencePresetManager::refresh()
{
    clear();
    ensureFolder();

    WIN32_FIND_DATAA entry = {};
    WindowsLib::UniqueFindHandle find(FindFirstFileA((getFolder() + "\\*").c_str(), &entry));
    if (!find)
        return;
    do
    {
        // A device name would open the device whenever a layer loads the sequence.
        const std::string name = entry.cFileName;
        if (name != "." && name != ".." && !CppLib::isDeviceName(name))
            add(CppLib::removeExtension(name));
    } while (FindNextFileA(find.get(), &entry));
}

void SequencePresetManager::savePreset(const std::string& name, const std::string& sequenceText)
{
    if (!isValidPresetName(name))
        return;
    const Sequence sequence(sequenceText);
    if (!PresetFolder::writePresetFile(getPath(name),
                                       [&sequence](std::ostream& out) { sequence.writeXml(out, 1); }))
        return;
    // Saving over a listed preset replaces its file; the name stays listed once.
    if (!contains(name))
        add(name);
}

void SequencePresetManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    if (!contains(oldName) || contains(newName) || !isValidPresetName(newName))
        return;
    // The list follows the disk: a failed move keeps the old entry.
    if (!MoveFileA(getPath(oldName).c_str(), getPath(newName).c_str()))
        return;
    remove(oldName);
    add(newName);
}

void SequencePresetManager::deletePreset(const std::string& name)
{
    if (!contains(name))
        return;
    // A file already gone counts as deleted; any other failure keeps the entry.
    const std::string path = getPath(name);
    if (!DeleteFileA(path.c_str()) && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return;
    remove(name);
}

}  // namespace Backend::SequenceManagement
