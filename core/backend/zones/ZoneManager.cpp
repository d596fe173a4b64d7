/*
 * Keeps the program's zone map on the backend thread and keeps the engine and the GUI in step with
 * it. refreshZones rebuilds note ranges from the three inputs through addZone, readXml restores
 * transpositions from a program, and both end by choosing a selection and posting the whole map.
 * Single changes post less: a transposition goes to both as one zone, a selection change only as
 * select messages to the GUI, and setSelectedZones posts nothing.
 */
#include "backend/zones/ZoneManager.h"

#include "backend/protocol/MidiEnginePostIF.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "base/PelIF.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"

#include <ostream>

namespace Backend::Zones
{
ZoneManager::ZoneManager(PelIF& pelIF)
    : pel(pelIF)
{
}

void ZoneManager::refreshZones()
{
    const Zone* selected = zones.getSelected();
    // The id, not the pointer, is kept, since zones left without notes are erased below.
    const ZoneId remembered = selected != nullptr ? selected->id : Zone::NO_ZONE;

    // Notes are cleared but zones kept, so transpositions survive for zones an input still uses.
    ZoneMap::Iterator it(zones);
    while (Zone* zone = it.next())
    {
        zone->lowestNote = Note(Note::NONE);
        zone->highestNote = Note(Note::NONE);
    }
    for (const Zone& zone : pel.getComputerInputZones())
    {
        addZone(zone);
    }
    for (const Zone& zone : pel.getMidiInputZones())
    {
        addZone(zone);
    }
    for (const Zone& zone : pel.getJoystickZones())
    {
        addZone(zone);
    }
    // Zones no input uses are dropped here, and their transposition with them.
    zones.removeEmptyZones();

    if (Zone* kept = zones.find(remembered))
    {
        kept->selected = true;
    }
    else
    {
        selectLowestZone();
    }
    postZoneMap();
}

void ZoneManager::addZone(const Zone& zone)
{
    // A zone with id 255 would transpose every message that plays into no zone.
    if (!Zone::isValidId(zone.id) || !zone.hasNotes())
    {
        return;
    }
    Zone* existing = zones.find(zone.id);
    if (existing == nullptr)
    {
        zones[zone.id] = zone;
        return;
    }
    // Merge example: existing 40..52 and a record 36..48 give 36..52; a range cleared by
    // refreshZones simply takes the record's notes.
    if (!existing->lowestNote.isNote() || zone.lowestNote.getNumber() < existing->lowestNote.getNumber())
    {
        existing->lowestNote = zone.lowestNote;
    }
    if (!existing->highestNote.isNote() || zone.highestNote.getNumber() > existing->highestNote.getNumber())
    {
        existing->highestNote = zone.highestNote;
    }
}

void ZoneManager::setZoneTranspose(ZoneId id, char transpose)
{
    Zone* zone = zones.find(id);
    if (zone == nullptr)
    {
        return;
    }
    zone->transpose = transpose;
    pel.getMidiEngineMessageManager().postSetZone(*zone);
    ZoneGuiMessages::postUpdateZone(pel.getGuiWindowHandle(), *zone);
}

void ZoneManager::selectZone(const SelectType& which)
{
    Zone* current = zones.getSelected();
    Zone* target = nullptr;
    switch (which.getKind())
    {
    case SelectType::BY_INDEX:
        target = zones.find(static_cast<ZoneId>(which.getIndex()));
        break;
    case SelectType::UP:
    case SelectType::DOWN: {
        const int step = which.getKind() == SelectType::UP ? 1 : -1;
        // Example: zones 3 and 9 with 3 selected; UP tries 4 to 9 and selects 9, DOWN tries 2, 1,
        // 0 and stops at -1 without change. With nothing selected the search starts from -1, so UP
        // finds the lowest zone.
        ZoneId id = current != nullptr ? current->id : Zone::NO_ZONE;
        // No wrapping: leaving 0..127 ends the search, and then nothing changes.
        while (target == nullptr)
        {
            id = static_cast<ZoneId>(id + step);
            if (!Zone::isValidId(id))
            {
                return;
            }
            target = zones.find(id);
        }
        break;
    }
    default:
        if (current == nullptr)
        {
            return;
        }
        target = current;
        break;
    }

    // The old zone is cleared before the new one is set, so a target equal to the current zone
    // ends selected and both posts go out; a BY_INDEX miss leaves no zone selected.
    if (current != nullptr)
    {
        current->selected = false;
        postDataSelectZone(current->id, false);
    }
    if (target != nullptr)
    {
        target->selected = true;
        postDataSelectZone(target->id, true);
    }
}

void ZoneManager::changeZoneTranspose(const SelectType& which, const RelativeFixedValue& value)
{
    auto change = [&](const Zone& zone) {
        // Example: transposition 3 with a relative -5 gives -2; an absolute 7 gives 7.
        const int transpose = value.isRelative() ? zone.transpose + value.getValue() : value.getValue();
        setZoneTranspose(zone.id, static_cast<char>(transpose));
    };
    switch (which.getKind())
    {
    case SelectType::ALL:
        // Walks copies, so setZoneTranspose finds and changes the zone in the map itself and posts
        // once per zone.
        for (const Zone& zone : zones.getZones())
        {
            change(zone);
        }
        break;
    case SelectType::BY_INDEX:
        // Checked before the cast so that an index such as 255 cannot turn into a negative id.
        if (which.getIndex() >= 0 && which.getIndex() <= 127)
        {
            if (const Zone* zone = zones.find(static_cast<ZoneId>(which.getIndex())))
            {
                change(*zone);
            }
        }
        break;
    default:
        if (const Zone* zone = zones.getSelected())
        {
            change(*zone);
        }
        break;
    }
}

void ZoneManager::setSelectedZones(const std::vector<ZoneId>& ids)
{
    zones.setSelected(ids);
}

void ZoneManager::clear()
{
    zones.clear();
    postZoneMap();
}

void ZoneManager::readXml(const XmlElement& element)
{
    // Every existing zone is reset first, so a zone the section does not name ends with
    // transposition 0.
    ZoneMap::Iterator it(zones);
    while (Zone* zone = it.next())
    {
        zone->transpose = 0;
    }
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        if (child.getTagName() != "Zone")
        {
            continue;
        }
        // A missing id attribute reads as zone 0; zones named here but absent from the map are
        // added by operator[] without notes.
        const ZoneId id = static_cast<ZoneId>(child.getIntAttribute("id", 0));
        // Only a hand-made file names a zone outside 0..127; as zone 255 it would catch every message.
        if (Zone::isValidId(id))
        {
            zones[id].transpose = static_cast<char>(child.getIntAttribute("transpose", 0));
        }
    }
    selectLowestZone();
    postZoneMap();
}

void ZoneManager::writeXml(std::ostream& out) const
{
    zones.writeXml(out, 1);
}

void ZoneManager::selectLowestZone()
{
    zones.clearSelection();
    ZoneMap::Iterator it(zones);
    // The map is ordered by id, so the first valid id is the lowest; negative ids would sort first
    // and are skipped.
    while (Zone* zone = it.next())
    {
        if (Zone::isValidId(zone->id))
        {
            zone->selected = true;
            return;
        }
    }
}

void ZoneManager::postZoneMap()
{
    pel.getMidiEngineMessageManager().postSetZoneMap(zones);
    ZoneGuiMessages::postZoneMap(pel.getGuiWindowHandle(), zones);
}

void ZoneManager::postDataSelectZone(ZoneId id, bool selected)
{
    ZoneGuiMessages::postDataSelectZone(pel.getGuiWindowHandle(), id, selected);
}
}  // namespace Backend::Zones
