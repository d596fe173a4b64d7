#pragma once

#include "base/PresetChangeFailure.h"
#include "base/PresetList.h"
#include "base/Win32.h"

#include <functional>
#include <iosfwd>
#include <string>

class XmlElement;

// The preset folder of one component: a folder of the data folder holding one ".pst" file per preset,
// seeded from the program folder's "Default" folder, and the sorted list of its presets.
// Used on the backend thread only.
class PresetFolder
{
  public:
    PresetFolder(void* presetOwner, const std::string& presetFolderName);

    void* getOwner() const { return owner; }
    const std::string& getFolderName() const { return folderName; }
    const PresetList& getList() const { return list; }
    // The component adds the entry of each preset it saves.
    PresetList& getList() { return list; }

    std::string getFolderPath() const;
    // The folder path, a backslash, the name and ".pst"; empty for a name that is no file name, so that
    // no file outside the folder is ever opened through it.
    std::string getPresetPath(const std::string& name) const;
    // The same for the folder of that name, for those who keep no folder of their own (the screens).
    static std::string presetPathIn(const std::string& presetFolderName, const std::string& name);
    // The name that the folder's file at path goes by, in its own letter case, or empty when the folder holds
    // no such file: file names ignore case, so a name in other case would replace that file.
    static std::string nameOfFileAt(const std::string& path);

    // Copies the folder from the program folder's "Default" folder when it is missing.
    void ensureFolder() const;
    // Rebuilds the list from the folder's entries.
    void refresh();
    // Writes the preset's file, creating a missing folder: the declaration, an empty line, then the section
    // that writeSection writes at indent 0. The list takes the entry only when the file was written whole; a
    // failed write leaves an existing file as it was. False for a name that is no file name.
    [[nodiscard]] bool savePreset(const std::string& name,
                                  const std::function<void(std::ostream&)>& writeSection);
    // The same, then the answer to the GUI window (nothing for a null window): message with wParam the
    // SaveResult and lParam a heap PresetInfo, the entry listed, or the name asked for when nothing was
    // written. The screen lists a preset only from this answer, so it never shows one the folder lacks: the
    // answer is the result.
    void savePreset(const std::string& name, const std::function<void(std::ostream&)>& writeSection,
                    HWND window, UINT answer);
    // Hands the root element of the preset's file to readSection; false, without calling it, when the name is
    // no file name or the file gives no root element (missing, too large, unreadable, not well-formed).
    bool loadPreset(const std::string& name, const std::function<void(const XmlElement&)>& readSection) const;

    // Why a preset gave no section.
    enum class Refusal
    {
        NONE,
        NO_FILE,
        TOO_LARGE,
        NOT_XML,
        OTHER_SECTION,
    };
    // Files past this are refused unread: reading and parsing one held the backend thread for seconds.
    static const unsigned long long MAX_PRESET_BYTES = 16ull * 1024 * 1024;
    // Hands the root element to readSection only when it is named sectionName (any root when sectionName is
    // empty); otherwise reads nothing and answers why.
    Refusal loadSection(const std::string& name, const std::string& sectionName,
                        const std::function<void(const XmlElement&)>& readSection) const;
    // The line the display shows for a preset that was not loaded: the folder's kind, the name and why.
    std::string refusalText(const std::string& name, Refusal why, const std::string& sectionName) const;

    // The same for a preset file of any folder (step sequences keep theirs apart). The file is written into a
    // scratch file of the data folder first and replaces the old one only when that write succeeded.
    [[nodiscard]] static bool writePresetFile(const std::string& path,
                                              const std::function<void(std::ostream&)>& writeContent);
    // The same, but never over an existing file: false when the path names one, also one made meanwhile.
    [[nodiscard]] static bool writeNewPresetFile(const std::string& path,
                                                 const std::function<void(std::ostream&)>& writeContent);
    static bool readPresetFile(const std::string& path,
                               const std::function<void(const XmlElement&)>& readRoot);
    // The same, answering why nothing was read (NOT_XML also for a root of any name when sectionName is
    // empty).
    static Refusal readPresetRoot(const std::string& path, const std::string& sectionName,
                                  const std::function<void(const XmlElement&)>& readRoot);

    // The list changes only when the file was moved or deleted; false otherwise.
    bool renamePreset(const std::string& oldName, const std::string& newName);
    bool deletePreset(const std::string& name);
    // The same, answering a refusal to the GUI window (nothing for a null window): message with lParam a heap
    // PresetChangeFailure. The screen changed its list when it asked, so only a refusal needs an answer; a
    // delete of a name the folder does not list needs none either, as both lists lack it.
    void renamePreset(const std::string& oldName, const std::string& newName, HWND window, UINT answer);
    void deletePreset(const std::string& name, HWND window, UINT answer);

    // A preset's file moved without replacing another, or deleted (a file already gone counts as deleted):
    // NONE when done, else why the file system refused, for any folder's preset files.
    static PresetChangeFailure::Reason moveFile(const std::string& from, const std::string& to);
    static PresetChangeFailure::Reason deleteFile(const std::string& path);

    // The longest name whose file name (the name and ".pst") a folder can hold.
    static constexpr size_t MAX_NAME_LENGTH = 251;
    // The one rule for a preset's name, in the dialogs and in the core: a name that can stand as a file name
    // in the folder (not blank, none of the characters a file name cannot hold, no device name, not "." or
    // "..", at most MAX_NAME_LENGTH characters).
    static bool isValidPresetName(const std::string& name);

  private:
    static bool writeFile(const std::string& path, const std::function<void(std::ostream&)>& writeContent,
                          bool replace);
    static PresetChangeFailure::Reason fileRefusal(DWORD error);
    PresetChangeFailure::Reason moveEntry(const std::string& oldName, const std::string& newName);
    PresetChangeFailure::Reason deleteEntry(const std::string& name);
    void answerRefusal(PresetChangeFailure failure, HWND window, UINT answer) const;

    void* owner;
    PresetList list;
    std::string folderName;
};
