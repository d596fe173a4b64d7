#pragma once

#include "backend/zones/Zone.h"
#include "base/PelMidiMessage.h"
#include "midiinput/events/MidiEventConfigurationMap.h"

#include <iosfwd>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

namespace MidiInput
{

// The MIDI-input component: matches every event from an enabled input against its rules on the backend thread
// and runs their translations, or passes the event on.
class MidiInputManager
{
  public:
    explicit MidiInputManager(PelIF& core);
    MidiInputManager(const MidiInputManager&) = delete;
    MidiInputManager& operator=(const MidiInputManager&) = delete;

    // A translation may replace the rules (a preset, a program): the rule being run stays alive until its
    // event is done. A packed event allocates nothing.
    void processMidiInputEvent(const MidiEngine::PelMidiMessage& message);
    // A "MidiInput" element: without "merge" the rules are replaced, else merged by event.
    void readXml(const XmlElement& section);
    void writeXml(std::ostream& out, int indent, const std::vector<MidiEvent>& selection) const;
    // Rules edited elsewhere, each replacing the rule of its event; they act through this core.
    void setConfigurations(const std::vector<MidiEventConfiguration>& configurations);
    std::vector<Zones::Zone> getZones() const { return map.getZones(); }
    const MidiEventConfigurationMap& getMap() const { return map; }

  private:
    void clearRules();
    void storeRule(MidiEventConfiguration configuration);

    PelIF* pel;
    MidiEventConfigurationMap map;
    // Events being processed, and the rules taken out of the map meanwhile.
    int processing = 0;
    std::vector<MidiEventConfigurationMap::Map::node_type> retired;
};

}  // namespace MidiInput
}  // namespace Backend
