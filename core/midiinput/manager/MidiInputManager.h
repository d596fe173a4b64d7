#pragma once

#include "backend/zones/Zone.h"
#include "base/PelMidiMessage.h"
#include "base/PresetFolder.h"
#include "midiinput/events/MidiEventConfigurationMap.h"
#include "midiinput/manager/MidiInputMessageManager.h"

#include <iosfwd>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

namespace MidiInput
{

// The MIDI-input component: matches every event from an enabled input against its rules on the backend thread
// and runs their translations, or passes the event on. Keeps the "Midi Input Presets" folder.
class MidiInputManager
{
  public:
    static const char* const PRESET_FOLDER_NAME;

    explicit MidiInputManager(PelIF& core);
    MidiInputManager(const MidiInputManager&) = delete;
    MidiInputManager& operator=(const MidiInputManager&) = delete;

    // A translation may replace the rules (a preset, a program): the rule being run stays alive until its
    // event is done. A packed event allocates nothing.
    void processMidiInputEvent(const MidiEngine::PelMidiMessage& message);
    // A "MidiInput" element: without "merge" the rules are replaced, else merged by event. The zones are
    // rebuilt and the screen gets the whole map.
    void readXml(const XmlElement& section);
    void writeXml(std::ostream& out, int indent, const std::vector<MidiEvent>& selection) const;
    // For a program without a MIDI-input section: no rules, told as readXml tells it.
    void clear();
    // A missing or unreadable preset, or one that holds no "MidiInput" element, changes nothing; the screen
    // is told to refresh in every case.
    void loadPreset(const std::string& name);
    // A selection writes only the selected events (an empty rule for those without one), marked merge.
    void savePreset(const std::string& name, const std::vector<MidiEvent>& selection);
    // A refusal is answered to the screen, which changed its list when it asked.
    void renamePreset(const std::string& oldName, const std::string& newName);
    void deletePreset(const std::string& name);
    // Rules edited elsewhere, each replacing the rule of its event; they act through this core. With echo the
    // screen gets them back.
    void setConfigurations(const std::vector<MidiEventConfiguration>& configurations, bool echo);
    std::vector<Zones::Zone> getZones() const { return map.getZones(); }
    const MidiEventConfigurationMap& getMap() const { return map; }
    PresetFolder& getPresetFolder() { return presets; }
    std::string getPresetFolderPath() const { return presets.getFolderPath(); }
    MidiInputMessageManager& getMessageManager() { return messageManager; }

  private:
    void clearRules();
    void storeRule(MidiEventConfiguration configuration);
    // The zones are rebuilt only when the zones the rules play into changed: rebuilding drops every zone no
    // input plays into, and a program's zones must not go because the rules play into none.
    void refreshZonesIfChanged(const std::vector<Zones::Zone>& before);
    void rulesRead(const std::vector<Zones::Zone>& before);

    PelIF* pel;
    MidiEventConfigurationMap map;
    PresetFolder presets;
    MidiInputMessageManager messageManager;
    // Events being processed, and the rules taken out of the map meanwhile.
    int processing = 0;
    std::vector<MidiEventConfigurationMap::Map::node_type> retired;
};

}  // namespace MidiInput
}  // namespace Backend
