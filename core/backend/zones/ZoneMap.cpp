/*
 * Holds zones in a std::map keyed by id and offers lookup, insertion with the id filled in,
 * selection by flag, pruning of zones without notes and XML output in id order.
 */
#include "backend/zones/ZoneMap.h"

#include "base/XmlWriter.h"

#include <iterator>
#include <ostream>
#include <string>

namespace Backend::Zones
{
ZoneMap::ZoneMap(std::initializer_list<Zone> initialZones)
{
    for (const Zone& zone : initialZones)
    {
        zones[zone.id] = zone;
    }
}

IteratorIF<Zone>* ZoneMap::createIterator()
{
    // The iterator is allocated with new, so the caller owns it and must delete it.
    return new Iterator(*this);
}

Zone* ZoneMap::find(const ZoneId& id)
{
    auto it = zones.find(id);
    // The pointer stays valid until that zone is erased or the map is cleared.
    return it == zones.end() ? nullptr : &it->second;
}

const Zone* ZoneMap::find(const ZoneId& id) const
{
    auto it = zones.find(id);
    return it == zones.end() ? nullptr : &it->second;
}

Zone& ZoneMap::operator[](ZoneId id)
{
    auto it = zones.find(id);
    if (it == zones.end())
    {
        // The id is set so the stored zone matches its key; a default Zone would carry NO_ZONE.
        Zone zone;
        zone.id = id;
        it = zones.emplace(id, zone).first;
    }
    return it->second;
}

void ZoneMap::removeEmptyZones()
{
    for (auto it = zones.begin(); it != zones.end();)
    {
        // erase returns the following entry, so the walk goes on without using an erased iterator.
        it = it->second.hasNotes() ? std::next(it) : zones.erase(it);
    }
}

void ZoneMap::setSelected(const std::vector<ZoneId>& ids)
{
    // Cleared first, so zones not listed end unselected; duplicate ids do no harm.
    clearSelection();
    for (ZoneId id : ids)
    {
        if (Zone* zone = find(id))
        {
            zone->selected = true;
        }
    }
}

void ZoneMap::clearSelection()
{
    for (auto& entry : zones)
    {
        entry.second.selected = false;
    }
}

Zone* ZoneMap::getSelected()
{
    for (auto& entry : zones)
    {
        if (entry.second.selected)
        {
            return &entry.second;
        }
    }
    return nullptr;
}

void ZoneMap::writeXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlTagStart("Zones") << xmlBoolAttribute("merge", false) << xmlTagClose() << std::endl;
    for (const auto& entry : zones)
    {
        entry.second.writeXml(out, indent + 1);
    }
    out << tabs << xmlEndTag("Zones") << std::endl;
}

std::vector<Zone> ZoneMap::getZones() const
{
    std::vector<Zone> copies;
    copies.reserve(zones.size());
    for (const auto& entry : zones)
    {
        copies.push_back(entry.second);
    }
    return copies;
}
}  // namespace Backend::Zones
