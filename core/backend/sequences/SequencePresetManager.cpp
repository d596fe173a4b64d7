/*
 * Keeps a sorted list of step-sequence preset names in line with the files of a folder under the
 * application data directory, and seeds that folder from the program's defaults when it is
 * missing. Saving, renaming and deleting check the name and the list first, then change the file,
 * and change the list only when the file change worked. When a change fails, relist compares the
 * list with the folder for the names involved.
 */
#include "backend/sequences/SequencePresetManager.h"

#include "backend/sequences/Sequence.h"
#include "base/CppLib.h"
#include "base/PelUtils.h"
#include "base/PresetFolder.h"
#include "base/SaveResult.h"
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

void SequencePresetManager::forEachListedEntry(const std::function<void(const std::string&)>& take)
{
    WIN32_FIND_DATAA entry = {};
    // Every entry of the folder except "." and ".." is offered with its extension removed. A
    // folder that cannot be searched offers nothing, so the list stays empty.
    WindowsLib::UniqueFindHandle find(FindFirstFileA((getFolder() + "\\*").c_str(), &entry));
    if (!find)
        return;
    do
    {
        // A device name would open the device whenever a layer loads the sequence.
        const std::string name = entry.cFileName;
        if (name != "." && name != ".." && !CppLib::isDeviceName(name))
            take(CppLib::removeExtension(name));
    } while (FindNextFileA(find.get(), &entry));
}

void SequencePresetManager::refresh()
{
    clear();
    // The folder is seeded before it is listed, so a first run shows the default sequences.
    ensureFolder();
    forEachListedEntry([this](const std::string& name) { add(name); });
}

int SequencePresetManager::savePreset(const std::string& name, const std::string& sequenceText)
{
    if (!isValidPresetName(name))
        return SaveResult::INVALID_NAME;
    // A preset is never overwritten: the file may have come after the list was made.
    const std::string path = getPath(name);
    // The text passes through Sequence and its toString, so the file holds the normal form. For
    // example, "60 v0 L1920" is saved as "60". An empty text is saved as an empty element, which
    // loads back as one step with one rest.
    const Sequence sequence(sequenceText);
    // If the write fails and a file now exists at the path, another file came first and the result
    // is NAME_TAKEN; otherwise it is NOT_WRITTEN.
    if (!PresetFolder::writeNewPresetFile(path,
                                          [&sequence](std::ostream& out) { sequence.writeXml(out, 1); }))
        return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES ? SaveResult::NAME_TAKEN
                                                                           : SaveResult::NOT_WRITTEN;
    // A name that is listed but whose file was missing until now is not added a second time.
    if (!contains(name))
        add(name);
    return SaveResult::SAVED;
}

PresetChangeFailure::Reason SequencePresetManager::renamePreset(const std::string& oldName,
                                                                const std::string& newName)
{
    const PresetChangeFailure::Reason reason = moveEntry(oldName, newName);
    if (reason != PresetChangeFailure::Reason::NONE)
    {
        // After a failure, both names are checked against the folder, so the list again shows
        // which of the two files exist.
        relist(oldName);
        relist(newName);
    }
    return reason;
}

PresetChangeFailure::Reason SequencePresetManager::deletePreset(const std::string& name)
{
    // The list is checked before the name, so an unlisted name reports NO_PRESET even when it is
    // also invalid.
    if (!contains(name))
        return PresetChangeFailure::Reason::NO_PRESET;
    if (!isValidPresetName(name))
        return PresetChangeFailure::Reason::INVALID_NAME;
    const PresetChangeFailure::Reason reason = PresetFolder::deleteFile(getPath(name));
    if (reason == PresetChangeFailure::Reason::NONE)
        remove(name);
    else
        relist(name);
    return reason;
}

PresetChangeFailure::Reason SequencePresetManager::moveEntry(const std::string& oldName,
                                                             const std::string& newName)
{
    if (!contains(oldName))
        return PresetChangeFailure::Reason::NO_PRESET;
    if (!isValidPresetName(oldName) || !isValidPresetName(newName))
        return PresetChangeFailure::Reason::INVALID_NAME;
    // The dialog hands back the name unchanged when the user only confirms it.
    if (newName == oldName)
        return PresetChangeFailure::Reason::NONE;
    // NAME_TAKEN here comes from the list alone. A file under newName that is not listed is left
    // for moveFile to meet.
    if (contains(newName))
        return PresetChangeFailure::Reason::NAME_TAKEN;
    const PresetChangeFailure::Reason reason = PresetFolder::moveFile(getPath(oldName), getPath(newName));
    if (reason != PresetChangeFailure::Reason::NONE)
        return reason;
    remove(oldName);
    add(newName);
    return reason;
}

void SequencePresetManager::relist(const std::string& name)
{
    bool held = false;
    forEachListedEntry([&](const std::string& entry) { held = held || entry == name; });
    // Nothing changes when the list and the folder agree. Otherwise the name is added or removed,
    // and because it is added only when unlisted, relist never makes a duplicate.
    if (held == contains(name))
        return;
    if (held)
        add(name);
    else
        remove(name);
}

}  // namespace Backend::SequenceManagement
