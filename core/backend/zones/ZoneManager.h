#pragma once

#include "backend/zones/Zone.h"
#include "backend/zones/ZoneMap.h"
#include "base/Win32.h"

#include <iosfwd>
#include <vector>

class RelativeFixedValue;
class SelectType;
class XmlElement;

namespace Backend
{
class PelIF;

namespace Zones
{
// The zones component: the zones that the inputs play into, their transpositions and which of them is
// selected. Runs on the backend thread; the engine and the zones screen get copies of every change.
class ZoneManager
{
  public:
    explicit ZoneManager(PelIF& pelIF);

    ZoneManager(const ZoneManager&) = delete;
    ZoneManager& operator=(const ZoneManager&) = delete;

    // Rebuilds the map from what the computer keyboard, MIDI input and joystick play: transpositions of
    // zones still in use stay, the selected zone stays or the lowest zone is chosen; then the engine and the
    // GUI get the map.
    void refreshZones();
    // Widens the note range of the zone with the record's id, or adds the record as a new zone. Records
    // without a zone number or without both notes are ignored.
    void addZone(const Zone& zone);
    // Nothing happens for an id that is not in the map.
    void setZoneTranspose(ZoneId id, char transpose);
    void selectZone(const SelectType& which);
    void changeZoneTranspose(const SelectType& which, const RelativeFixedValue& value);
    // The data selection of the zones screen; nothing is posted.
    void setSelectedZones(const std::vector<ZoneId>& ids);
    // Empties the map and tells the engine and the GUI: a program without zones.
    void clear();

    // The "Zones" section of a program. Zones it names that no input uses stay, without notes, until the
    // next refresh.
    void readXml(const XmlElement& element);
    void writeXml(std::ostream& out) const;

    ZoneMap& getZoneMap() { return zones; }
    const ZoneMap& getZoneMap() const { return zones; }

  private:
    void selectLowestZone();
    // The whole map to the engine and the GUI.
    void postZoneMap();
    void postDataSelectZone(ZoneId id, bool selected);

    PelIF& pel;
    ZoneMap zones;
};
}  // namespace Zones
}  // namespace Backend
