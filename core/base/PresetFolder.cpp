/*
 * Keeps one component's preset folder on disk and its sorted list in step. A name becomes a path
 * only through getPresetPath, which checks it with isValidPresetName, so an empty path means a
 * refused name everywhere below. Saves go through writeFile: the XML declaration and then the
 * caller's section are written into a scratch file of the data folder, which then replaces or
 * creates the target. Loads go through readPresetRoot, which checks that the file exists, its size
 * and its first bytes before parsing. Renames and deletes change the file first and the list only
 * after that succeeds; the window overloads post their answer through postWindowPayload.
 */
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
#include <utility>

namespace
{
// One for every preset save: all of them run on the backend thread, one at a time.
const char* const PRESET_SCRATCH = "_tmppreset.tmp";

// Whether the file's first bytes can begin an XML document: markup or blanks, after a UTF-8 mark, or UTF-16
// with or without its mark. Other bytes (a binary file) would cost the parser seconds to refuse.
bool beginsLikeXml(const std::string& path)
{
    // Sharing both read and write lets this check open a file that another handle holds open for
    // writing.
    const WindowsLib::UniqueFileHandle file(CreateFileA(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    // Four bytes are enough: the three-byte UTF-8 mark plus the first character after it.
    unsigned char bytes[4] = {};
    DWORD read = 0;
    // A file that cannot be opened or read counts as not XML.
    if (!file || !ReadFile(file.get(), bytes, sizeof(bytes), &read, nullptr))
        return false;
    // The two UTF-16 byte order marks, or '<' as a UTF-16 unit in little-endian (3C 00) or
    // big-endian (00 3C) order.
    if (read >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF) ||
                      (bytes[0] == '<' && bytes[1] == 0) || (bytes[0] == 0 && bytes[1] == '<')))
        return true;
    // Skips a UTF-8 mark: EF BB BF 3C gives at 3, so the test below looks at '<'.
    const DWORD at = read >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    // A file holding only the UTF-8 mark (read 3, at 3) passes and is left to the parser; an empty
    // file (read 0, at 0) gives false.
    if (at >= read)
        return at > 0;
    const unsigned char first = bytes[at];
    // Only markup or whitespace may start the text, so a file starting with a letter gives false.
    return first == '<' || first == ' ' || first == '\t' || first == '\r' || first == '\n';
}
}  // namespace

// The owner is only stored and handed back by getOwner; nothing is read from disk until refresh.
PresetFolder::PresetFolder(void* presetOwner, const std::string& presetFolderName)
    : owner(presetOwner)
    , folderName(presetFolderName)
{
}

// c > 0 keeps bytes of 0x80 and above, which are negative in a signed char, out of the control
// test. The length limit of 251 plus ".pst" gives 255 characters.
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
    // This check keeps a name with path characters, such as "..", from building a path outside the
    // folder.
    if (!isValidPresetName(name))
        return std::string();
    // For example, "Bass" in "Joystick Presets" gives the data folder, "\Joystick
    // Presets\Bass.pst".
    return WindowsLib::joinPath(getFolderPath(), name + ".pst");
}

std::string PresetFolder::presetPathIn(const std::string& presetFolderName, const std::string& name)
{
    // The temporary folder, which has no owner, only builds the path; its list is never filled.
    return PresetFolder(nullptr, presetFolderName).getPresetPath(name);
}

std::string PresetFolder::nameOfFileAt(const std::string& path)
{
    // The empty path that getPresetPath gives for a refused name answers empty without touching
    // the file system.
    if (path.empty())
        return std::string();
    WIN32_FIND_DATAA entry;
    // FindFirstFileA reports the name as it is stored, so asking for "bass.pst" when the file is
    // "Bass.pst" answers "Bass".
    const WindowsLib::UniqueFindHandle find(FindFirstFileA(path.c_str(), &entry));
    // A folder of that name is no preset: writing over it fails, and the user is told so.
    if (!find || (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::string();
    return CppLib::getBaseName(entry.cFileName);
}

void PresetFolder::ensureFolder() const
{
    const std::string path = getFolderPath();
    // An existing folder is never reseeded, so defaults the user deleted stay deleted.
    if (WindowsLib::folderExists(path))
        return;
    // Without installed defaults the folder stays missing, so a later installation still seeds it.
    const std::string defaults =
        WindowsLib::joinPath(WindowsLib::joinPath(Backend::PelUtils::getPelProgDir(), "Default"), folderName);
    // A folder seeded in part still serves: the list shows the presets it holds.
    if (WindowsLib::folderExists(defaults))
        (void)WindowsLib::copyFolder(defaults, path);
}

void PresetFolder::refresh()
{
    // Cleared first, so a folder that cannot be listed leaves an empty list instead of stale
    // entries.
    list.clear();
    // Seeding before listing makes a first run show the installed defaults.
    ensureFolder();

    const std::string path = getFolderPath();
    WIN32_FIND_DATAA entry;
    // "*" also returns "." and "..", which the loop drops.
    WindowsLib::UniqueFindHandle find(FindFirstFileA(WindowsLib::joinPath(path, "*").c_str(), &entry));
    if (!find)
        return;
    // do-while, because FindFirstFileA already filled entry with the first match.
    do
    {
        // Files, subfolders and other extensions alike; a name that could not be saved back is left out.
        const std::string name = entry.cFileName;
        // PresetInfo(path) parses each file for its merge flag; a file that does not parse lists
        // with merge false.
        if (name != "." && name != ".." && isValidPresetName(CppLib::getBaseName(name)))
            list.addOrUpdate(PresetInfo(WindowsLib::joinPath(path, name)));
    } while (FindNextFileA(find.get(), &entry));
}

bool PresetFolder::savePreset(const std::string& name, const std::function<void(std::ostream&)>& writeSection)
{
    const std::string path = getPresetPath(name);
    // A refused name and a failed write both return before the list is touched.
    if (path.empty() || !writePresetFile(path, writeSection))
        return false;
    // The entry is built from the written file, so its merge flag is read back from disk.
    list.addOrUpdate(PresetInfo(path));
    return true;
}

void PresetFolder::savePreset(const std::string& name, const std::function<void(std::ostream&)>& writeSection,
                              HWND window, UINT answer)
{
    const bool saved = savePreset(name, writeSection);
    if (window == nullptr)
        return;
    // Looked up after addOrUpdate, so the answer carries the entry exactly as the list holds it.
    const int position = saved ? list.find(name) : -1;
    // Separates a valid name whose file was not written (NOT_WRITTEN) from a refused name
    // (INVALID_NAME).
    const int result = saved                     ? SaveResult::SAVED
                       : isValidPresetName(name) ? SaveResult::NOT_WRITTEN
                                                 : SaveResult::INVALID_NAME;
    WindowsLib::postWindowPayload(window, answer, static_cast<WPARAM>(result),
                                  std::make_unique<PresetInfo>(position >= 0
                                                                   ? list[static_cast<size_t>(position)]
                                                                   : PresetInfo(name, false)));
}

bool PresetFolder::loadPreset(const std::string& name,
                              const std::function<void(const XmlElement&)>& readSection) const
{
    const std::string path = getPresetPath(name);
    // Short-circuits, so a refused name never reaches the file system; the root element may have
    // any name here.
    return !path.empty() && readPresetFile(path, readSection);
}

PresetFolder::Refusal PresetFolder::loadSection(
    const std::string& name, const std::string& sectionName,
    const std::function<void(const XmlElement&)>& readSection) const
{
    const std::string path = getPresetPath(name);
    // A refused name is reported as NO_FILE, the same as a missing file.
    if (path.empty())
        return Refusal::NO_FILE;
    return readPresetRoot(path, sectionName, readSection);
}

std::string PresetFolder::refusalText(const std::string& name, Refusal why,
                                      const std::string& sectionName) const
{
    std::string reason;
    switch (why)
    {
    case Refusal::NONE:
        return std::string();
    case Refusal::NO_FILE:
        reason = "there is no such preset file";
        break;
    case Refusal::TOO_LARGE:
        // Shifting by 20 turns bytes into MB: 16 MiB >> 20 gives "larger than 16 MB".
        reason = "the file is larger than " + CppLib::intToString(static_cast<int>(MAX_PRESET_BYTES >> 20)) +
                 " MB";
        break;
    case Refusal::NOT_XML:
        reason = "the file is not well-formed XML";
        break;
    case Refusal::OTHER_SECTION:
        reason = "the file holds no \"" + sectionName + "\" section";
        break;
    }
    // "Joystick Presets" names the kind: "Joystick".
    std::string kind = folderName;
    const std::string suffix = " Presets";
    // The size test keeps a folder named exactly " Presets" from becoming an empty kind.
    if (kind.size() > suffix.size() && kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0)
        kind.erase(kind.size() - suffix.size());
    // For example: Joystick preset "Bass" not loaded: there is no such preset file., followed by
    // CRLF to end the display line.
    return kind + " preset \"" + name + "\" not loaded: " + reason + ".\r\n";
}

bool PresetFolder::writePresetFile(const std::string& path,
                                   const std::function<void(std::ostream&)>& writeContent)
{
    return writeFile(path, writeContent, true);
}

bool PresetFolder::writeNewPresetFile(const std::string& path,
                                      const std::function<void(std::ostream&)>& writeContent)
{
    return writeFile(path, writeContent, false);
}

bool PresetFolder::writeFile(const std::string& path, const std::function<void(std::ostream&)>& writeContent,
                             bool replace)
{
    const std::string dataFolder = Backend::PelUtils::getPelAppDataDir();
    // Either separator is accepted; a bare file name with no folder part skips creating the target
    // folder.
    const size_t folderEnd = path.find_last_of("\\/");
    // Without installed defaults the folder may not exist yet; the user's preset must still be saved.
    if (folderEnd != std::string::npos)
        WindowsLib::createFolders(path.substr(0, folderEnd));
    // Created on its own because the scratch file lives in the data folder, even when path lies in
    // another folder.
    WindowsLib::createFolders(dataFolder);
    const std::string scratch = WindowsLib::joinPath(dataFolder, PRESET_SCRATCH);
    // Captures writeContent by reference; this is sound because the lambda runs inside the scratch
    // write, before writeFile returns.
    const auto write = [&writeContent](std::ostream& out) {
        // Two endl calls leave the empty line between the declaration and the section.
        out << xmlDeclaration() << std::endl << std::endl;
        writeContent(out);
    };
    // The results of createFolders are ignored; a folder that could not be made shows up here as a
    // failed write.
    return replace ? WindowsLib::replaceFileThroughScratch(scratch, path, write)
                   : WindowsLib::writeNewFileThroughScratch(scratch, path, write);
}

bool PresetFolder::readPresetFile(const std::string& path,
                                  const std::function<void(const XmlElement&)>& readRoot)
{
    // An empty sectionName accepts any root; every refusal becomes false.
    return readPresetRoot(path, std::string(), readRoot) == Refusal::NONE;
}

PresetFolder::Refusal PresetFolder::readPresetRoot(const std::string& path, const std::string& sectionName,
                                                   const std::function<void(const XmlElement&)>& readRoot)
{
    WIN32_FILE_ATTRIBUTE_DATA file = {};
    // Device names are refused before any file call touches them; a directory counts as no file.
    if (CppLib::isDeviceName(path) || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file) ||
        (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Refusal::NO_FILE;
    // Joins the two 32-bit halves: high 1 and low 0 give 4 GiB.
    const unsigned long long size =
        static_cast<unsigned long long>(file.nFileSizeHigh) << 32 | file.nFileSizeLow;
    if (size > MAX_PRESET_BYTES)
        return Refusal::TOO_LARGE;
    // The cheap first-bytes check runs before the parser, which is slow to reject binary data.
    if (!beginsLikeXml(path))
        return Refusal::NOT_XML;
    const XmlDocument document(path, true);
    const XmlElement root = document.getRootElement();
    // An empty tag name is taken as a document that did not parse.
    if (root.getTagName().empty())
        return Refusal::NOT_XML;
    // An exact string comparison, so a root name in other letter case is OTHER_SECTION.
    if (!sectionName.empty() && root.getTagName() != sectionName)
        return Refusal::OTHER_SECTION;
    // readRoot runs only after every check has passed.
    readRoot(root);
    return Refusal::NONE;
}

PresetChangeFailure::Reason PresetFolder::fileRefusal(DWORD error)
{
    switch (error)
    {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return PresetChangeFailure::Reason::NAME_TAKEN;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return PresetChangeFailure::Reason::FILE_MISSING;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    // Access denied also covers a read-only file, so it is reported as FILE_IN_USE.
    case ERROR_ACCESS_DENIED:
        return PresetChangeFailure::Reason::FILE_IN_USE;
    default:
        return PresetChangeFailure::Reason::OTHER;
    }
}

PresetChangeFailure::Reason PresetFolder::moveFile(const std::string& from, const std::string& to)
{
    // MoveFileA never replaces a file, so a name in use elsewhere is refused here.
    if (!MoveFileA(from.c_str(), to.c_str()))
        return fileRefusal(GetLastError());
    return PresetChangeFailure::Reason::NONE;
}

PresetChangeFailure::Reason PresetFolder::deleteFile(const std::string& path)
{
    // A file already gone counts as deleted, so its entry can always be removed.
    if (!DeleteFileA(path.c_str()))
    {
        // Read at once, because the GetFileAttributesA call below may overwrite the last error.
        const DWORD error = GetLastError();
        // Only a file that still exists makes the failure a refusal; INVALID_FILE_ATTRIBUTES means
        // it is gone.
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return fileRefusal(error);
    }
    return PresetChangeFailure::Reason::NONE;
}

PresetChangeFailure::Reason PresetFolder::moveEntry(const std::string& oldName, const std::string& newName)
{
    // The list is checked first, so an unlisted name gives NO_PRESET even when it is also invalid.
    const int position = list.find(oldName);
    if (position < 0)
        return PresetChangeFailure::Reason::NO_PRESET;
    if (!isValidPresetName(oldName) || !isValidPresetName(newName))
        return PresetChangeFailure::Reason::INVALID_NAME;
    // The dialog hands back the name unchanged when the user only confirms it.
    if (newName == oldName)
        return PresetChangeFailure::Reason::NONE;
    // Names stay unique, also when the other entry has no file of its own (a subfolder).
    const int existing = list.find(newName);
    // The entry's own position is allowed, in case find matches newName to the entry being
    // renamed.
    if (existing >= 0 && existing != position)
        return PresetChangeFailure::Reason::NAME_TAKEN;
    // The file moves before the list changes, so a refused move leaves the list as it was.
    const PresetChangeFailure::Reason moved = moveFile(getPresetPath(oldName), getPresetPath(newName));
    if (moved != PresetChangeFailure::Reason::NONE)
        return moved;
    list[static_cast<size_t>(position)].name = newName;
    // Sorting again after the rename keeps the list ordered by name.
    list.sortByName();
    return PresetChangeFailure::Reason::NONE;
}

PresetChangeFailure::Reason PresetFolder::deleteEntry(const std::string& name)
{
    if (list.find(name) < 0)
        return PresetChangeFailure::Reason::NO_PRESET;
    if (!isValidPresetName(name))
        return PresetChangeFailure::Reason::INVALID_NAME;
    // An invalid name never gets here, so getPresetPath cannot give the empty path.
    const PresetChangeFailure::Reason deleted = deleteFile(getPresetPath(name));
    if (deleted != PresetChangeFailure::Reason::NONE)
        return deleted;
    // The entry is removed only once its file is deleted or already gone.
    list.remove(name);
    return PresetChangeFailure::Reason::NONE;
}

bool PresetFolder::renamePreset(const std::string& oldName, const std::string& newName)
{
    // The bool overloads drop the reason; only the window overloads report it.
    return moveEntry(oldName, newName) == PresetChangeFailure::Reason::NONE;
}

bool PresetFolder::deletePreset(const std::string& name)
{
    return deleteEntry(name) == PresetChangeFailure::Reason::NONE;
}

void PresetFolder::renamePreset(const std::string& oldName, const std::string& newName, HWND window,
                                UINT answer)
{
    PresetChangeFailure failure;
    failure.reason = moveEntry(oldName, newName);
    // A rename that succeeds needs no answer, because the screen already shows the new name.
    if (failure.reason == PresetChangeFailure::Reason::NONE)
        return;
    failure.rename = true;
    failure.name = oldName;
    failure.newName = newName;
    answerRefusal(std::move(failure), window, answer);
}

void PresetFolder::deletePreset(const std::string& name, HWND window, UINT answer)
{
    PresetChangeFailure failure;
    failure.reason = deleteEntry(name);
    // A rename of an unlisted name is answered, but a delete of one is not, because both lists
    // lack it.
    if (failure.reason == PresetChangeFailure::Reason::NONE ||
        failure.reason == PresetChangeFailure::Reason::NO_PRESET)
        return;
    failure.name = name;
    answerRefusal(std::move(failure), window, answer);
}

void PresetFolder::answerRefusal(PresetChangeFailure failure, HWND window, UINT answer) const
{
    if (window == nullptr)
        return;
    // After a refused rename the list is unchanged, so held gets the old entry, plus the other
    // entry when the reason is NAME_TAKEN.
    for (const std::string* name : {&failure.name, &failure.newName})
    {
        const int position = list.find(*name);
        if (position >= 0)
            failure.held.push_back(list[static_cast<size_t>(position)]);
    }
    // wParam is 0 because the reason travels inside the payload.
    WindowsLib::postWindowPayload(window, answer, 0,
                                  std::make_unique<PresetChangeFailure>(std::move(failure)));
}
