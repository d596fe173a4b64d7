#pragma once

#include "backend/zones/Zone.h"
#include "base/ElementCollection.h"
#include "base/PelMidiMessage.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/model/MidiEvent.h"

#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace Backend::MidiInput
{

// Every MIDI-input rule, by event key. A value: copies are deep.
class MidiEventConfigurationMap final : public Component::ElementCollection<MidiEvent, MidiEventConfiguration>
{
  public:
    using Map = std::unordered_map<MidiEvent, MidiEventConfiguration, MidiEvent::Hash>;

    MidiEventConfigurationMap() = default;
    MidiEventConfigurationMap(const MidiEventConfigurationMap&) = default;
    MidiEventConfigurationMap& operator=(const MidiEventConfigurationMap&) = default;
    ~MidiEventConfigurationMap() = default;

    IteratorIF<MidiEventConfiguration>* createIterator() override;
    MidiEventConfiguration* find(const MidiEvent& event) override;

    MidiEventConfiguration& getOrCreate(const MidiEvent& event);
    // Replaces any rule of the same key.
    void store(MidiEventConfiguration configuration);
    // The rule for an incoming message: its input and channel first, then any channel, any input, both any.
    // A system message matches a rule of its input (then of any input) whatever channel the rule names.
    // Allocates nothing.
    MidiEventConfiguration* findForMessage(const MidiEngine::PelMidiMessage& message);
    // Every rule that is not default, or, with a selection, the selected events (an empty rule for those
    // without one), each at indent + 1.
    void writeXml(std::ostream& out, int indent, const std::vector<MidiEvent>& selection) const;
    std::vector<Zones::Zone> getZones() const;
    void setPelIF(PelIF* core);
    // Version-2 input blocks; answers the first line that belongs to none.
    std::string importV2(std::istream& in, const std::string& firstLine);
    void clear() { configurations.clear(); }
    // Takes rules out of the map with their addresses kept, for a holder that frees them later.
    Map::node_type extract(const MidiEvent& event) { return configurations.extract(event); }
    void extractAll(std::vector<Map::node_type>& into);
    size_t size() const { return configurations.size(); }
    const Map& getConfigurations() const { return configurations; }

  private:
    static constexpr int CHANNEL_COUNT = 16;

    MidiEventConfiguration* findForSystemMessage(char input, const MidiEngine::MidiMessage& probe);
    std::string importV2Block(std::istream& in, const std::string& header);

    Map configurations;
};

}  // namespace Backend::MidiInput
