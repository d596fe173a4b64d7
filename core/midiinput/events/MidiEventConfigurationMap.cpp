/*
 * Keeps the MIDI-input rules in an unordered map keyed by event and resolves an incoming message
 * to one rule by probing exact keys before wildcard keys in a fixed order. Writing XML either
 * sorts the non-default rules by key or follows a caller's selection. Version-2 import reads input
 * blocks whose event lines each become a rule, stored so that it replaces any earlier rule of the
 * same key. The remaining members hand map nodes, zones and the core to or from every rule.
 */
#include "midiinput/events/MidiEventConfigurationMap.h"

#include "base/HashMapIterator.h"
#include "midiinput/events/Version2Lines.h"

#include <algorithm>

namespace Backend::MidiInput
{

IteratorIF<MidiEventConfiguration>* MidiEventConfigurationMap::createIterator()
{
    return new HashMapIterator<MidiEvent, MidiEventConfiguration, MidiEvent::Hash>(&configurations);
}

MidiEventConfiguration* MidiEventConfigurationMap::find(const MidiEvent& event)
{
    const auto found = configurations.find(event);
    // The pointer goes into the map's node, so it survives rehashing when other rules are added
    // and lasts until this key is erased, extracted or the map is cleared.
    return found == configurations.end() ? nullptr : &found->second;
}

MidiEventConfiguration& MidiEventConfigurationMap::getOrCreate(const MidiEvent& event)
{
    // try_emplace builds MidiEventConfiguration(event) only when the key is absent; an existing
    // rule is returned as it is, translations kept.
    return configurations.try_emplace(event, event).first->second;
}

void MidiEventConfigurationMap::store(MidiEventConfiguration configuration)
{
    // The key is copied before the configuration is moved below, so it is never read from a
    // moved-from object.
    const MidiEvent event = configuration.getEvent();
    // Erase first: emplace alone leaves an existing entry in place and drops the new rule, so a
    // duplicate key would keep the old rule.
    configurations.erase(event);
    configurations.emplace(event, std::move(configuration));
}

MidiEventConfiguration* MidiEventConfigurationMap::findForMessage(const MidiEngine::PelMidiMessage& message)
{
    // The probe keeps only the message type and first data byte, with 0 for the last two
    // arguments, so messages that differ only beyond these share one key.
    const MidiEngine::MidiMessage probe(message.getMessageType(), message.getD1(), 0, 0);
    const char input = message.getInput();
    if (probe.isSystemMessage())
        return findForSystemMessage(input, probe);
    const char channel = message.getChannel();
    // Example: input 2, channel 5 probes (2,5), (2,any), (any,5), (any,any) and the first rule
    // found wins; a fixed array keeps the search free of allocation.
    const char tries[4][2] = {{input, channel},
                              {input, MidiEvent::ANY_CHANNEL},
                              {MidiEvent::ANY_INPUT, channel},
                              {MidiEvent::ANY_INPUT, MidiEvent::ANY_CHANNEL}};
    for (const auto& keys : tries)
    {
        if (MidiEventConfiguration* found = find(MidiEvent(keys[0], keys[1], probe)))
            return found;
    }
    return nullptr;
}

MidiEventConfiguration* MidiEventConfigurationMap::findForSystemMessage(char input,
                                                                        const MidiEngine::MidiMessage& probe)
{
    // A system message has no channel (the low nibble of its status belongs to its type), so a rule for it
    // matches whatever channel it names: the named channels in order, then any channel; the message's input
    // before any input.
    for (const char in : {input, MidiEvent::ANY_INPUT})
    {
        // At most 34 lookups: for each of the two inputs, channels 0 to 15, then any channel.
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
        {
            if (MidiEventConfiguration* found = find(MidiEvent(in, static_cast<char>(channel), probe)))
                return found;
        }
        if (MidiEventConfiguration* found = find(MidiEvent(in, MidiEvent::ANY_CHANNEL, probe)))
            return found;
    }
    return nullptr;
}

void MidiEventConfigurationMap::writeXml(std::ostream& out, int indent,
                                         const std::vector<MidiEvent>& selection) const
{
    // In the order of the events' keys, so that a file saved again unchanged stays the same.
    if (selection.empty())
    {
        // Pointers into the map stay valid for the call because the method is const.
        std::vector<const MidiEventConfiguration*> written;
        for (const auto& entry : configurations)
        {
            if (!entry.second.isDefault())
                written.push_back(&entry.second);
        }
        // The unordered map's iteration order follows hashing, so sorting by the events' operator<
        // is what makes the output repeatable.
        std::sort(written.begin(), written.end(),
                  [](const MidiEventConfiguration* a, const MidiEventConfiguration* b) {
                      return a->getEvent() < b->getEvent();
                  });
        for (const MidiEventConfiguration* configuration : written)
            configuration->writeXml(out, indent + 1);
        return;
    }
    // In the order of the selection; an event selected twice is written once, or its empty second copy would
    // replace its rule when read.
    std::vector<MidiEvent> done;
    for (const MidiEvent& event : selection)
    {
        // A linear search over the events already written, so the cost grows with the square of
        // the selection's size.
        if (std::find(done.begin(), done.end(), event) != done.end())
            continue;
        done.push_back(event);
        const auto found = configurations.find(event);
        if (found != configurations.end())
            found->second.writeXml(out, indent + 1);
        else
            MidiEventConfiguration(event).writeXml(out, indent + 1);
    }
}

void MidiEventConfigurationMap::extractAll(std::vector<Map::node_type>& into)
{
    // Each pass removes the first node until the map is empty; each node handle keeps its
    // configuration alive at the same address.
    while (!configurations.empty())
        into.push_back(configurations.extract(configurations.begin()));
}

std::vector<Zones::Zone> MidiEventConfigurationMap::getZones() const
{
    std::vector<Zones::Zone> zones;
    for (const auto& entry : configurations)
        entry.second.addZones(zones);
    return zones;
}

void MidiEventConfigurationMap::setPelIF(PelIF* core)
{
    for (auto& entry : configurations)
        entry.second.setPelIF(core);
}

std::string MidiEventConfigurationMap::importV2(std::istream& in, const std::string& firstLine)
{
    std::string line = firstLine;
    for (;;)
    {
        // A blank line is replaced by the next non-blank one; at the end of the stream the result
        // is empty text. After this check line is non-blank, so line[0] exists.
        if (Version2Lines::isBlank(line) && !Version2Lines::readNonBlank(in, line))
            return std::string();
        // Any line that does not start with 'I' ends the import and goes back to the caller.
        if (line[0] != 'I')
            return line;
        line = importV2Block(in, line);
    }
}

std::string MidiEventConfigurationMap::importV2Block(std::istream& in, const std::string& header)
{
    // Fields skip the tag: "I 3 7" gives input 3 and channel 7; a field that is missing reads as
    // 0.
    const std::vector<int> fields = Version2Lines::fields(header);
    const int input = fields.size() > 0 ? fields[0] : 0;
    const int channel = fields.size() > 1 ? fields[1] : 0;
    std::string line;
    // The result is ignored; at the end of the stream line is empty and the loop below does not
    // run.
    Version2Lines::readNonBlank(in, line);
    while (!line.empty() && line[0] == 'E')
    {
        MidiEventConfiguration configuration;
        std::string next;
        // The configuration reads its event line and its translation line, if any, and puts the
        // first line after them into next.
        configuration.importV2(in, line, next, input, channel);
        store(std::move(configuration));
        line = next;
    }
    return line;
}

}  // namespace Backend::MidiInput
