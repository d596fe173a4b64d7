#pragma once

#include "backend/zones/Zone.h"
#include "base/Key.h"
#include "base/PresetFolder.h"
#include "inputs/buttons/HeldButtons.h"
#include "inputs/keyboard/ComputerInputMessageManager.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

#include <iosfwd>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

namespace ComputerInput
{
// The computer-keyboard component of the core object: the function entries of every configured key, run
// when the key goes down, repeats and comes up; the "ComputerInput" section and the computer-input presets.
// Everything runs on the backend thread; the screen and the GUI root reach it by thread messages.
class ComputerInputManager
{
  public:
    static const char* const PRESET_FOLDER_NAME;
    // The keys a first start plays, and the base of every version-2 conversion.
    static const char* const DEFAULT_PRESET;

    // Asks the core for its MessageManagerMaster; the core registers the message manager.
    explicit ComputerInputManager(PelIF* core);

    ComputerInputManager(const ComputerInputManager&) = delete;
    ComputerInputManager& operator=(const ComputerInputManager&) = delete;

    std::string getPresetFolderPath() const { return presets.getFolderPath(); }

    // A preset that is missing, too large, no XML or holds no "ComputerInput" element changes nothing, its
    // name included, and the display says why; false then. COM must be initialised on the calling thread (as
    // for every reader here).
    bool loadPreset(const std::string& name);
    // Reads a preset into keys and flag and changes nothing else; left unchanged when it cannot be read.
    void readPresetFile(const std::string& name, KeyConfigurationMap& keys, bool& useKeyUpMod) const;
    // A program's section: its "preset" loads that preset instead of the section's own keys. A preset that
    // cannot be loaded leaves no keys, and the name stays for the program's next save.
    void readXml(const XmlElement& computerInput);
    // Any other element than "ComputerInput" changes nothing.
    void readElement(const XmlElement& element, KeyConfigurationMap& keys, bool& useKeyUpMod) const;
    // A program without a "ComputerInput" section.
    void clear();
    // Whether the keys or the flag no longer equal the preset's file; true when that file cannot be read,
    // so that a program never refers to keys it cannot get back.
    bool presetDiffers(const std::string& name) const;
    void writeXml(std::ostream& out, int indent, const std::vector<Key>& selection, bool forPresetFile) const;
    // Configurations edited in the screen, each in place of the one of its key; the name of the current
    // preset stays.
    void setKeyConfigurations(const std::vector<KeyConfiguration>& list, bool echoToGui);
    void setUseKeyUpMod(bool use) { useKeyUpMod = use; }
    // Writes the preset file (only the selected keys, then marked "merge", for a selection) and lists it; a
    // file that cannot be written is not listed.
    void savePreset(const std::string& name, const std::vector<Key>& selection);
    // A refusal is answered to the screen, which changed its list when it asked.
    void renamePreset(const std::string& oldName, const std::string& newName);
    void deletePreset(const std::string& name);

    // A press runs every down function, an auto-repeat those of the keep-sending entries. A press also
    // keeps the up functions its release will run: with useKeyUpMod those of the key with the modifiers held
    // at the press, without it those of the plain key; in either case from the keys in force at the press.
    void keyDown(const Key& key, bool repeat);
    // Runs, once, the up functions the key's press kept, whatever modifiers are held now and whatever keys
    // are in force; a key whose press was not seen runs nothing.
    void keyUp(const Key& key);

    std::vector<Zones::Zone> getZones() const { return keys.getZones(); }

    ComputerInputMessageManager& getMessageManager() { return messages; }
    PresetFolder& getPresetFolder() { return presets; }
    const KeyConfigurationMap& getKeys() const { return keys; }
    bool getUseKeyUpMod() const { return useKeyUpMod; }
    const std::string& getCurrentPreset() const { return currentPreset; }

  private:
    static int physicalKey(const Key& key);
    // The map and flag to the screen, and the hook's control keys brought up to date.
    void postMapToGui() const;
    // The zones are rebuilt only when the zones the keys play into changed: rebuilding drops every zone no
    // input plays into, and a program's zones must not go because its keys play into none.
    void refreshZonesIfChanged(const std::vector<Zones::Zone>& before);

    PelIF* pel;
    KeyConfigurationMap keys;
    bool useKeyUpMod = false;
    PresetFolder presets;
    ComputerInputMessageManager messages;
    std::string currentPreset;
    // The program named currentPreset, whose file could not be read: the (empty) keys are none of its own.
    bool presetUnread = false;
    HeldButtons held;
};
}  // namespace ComputerInput
}  // namespace Backend
