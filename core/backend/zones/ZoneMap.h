#pragma once

#include "backend/zones/Zone.h"
#include "base/ElementCollection.h"
#include "base/IteratorIF.h"

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <vector>

namespace Backend::Zones
{
// The zones of a program, each id at most once. Kept ordered by id, so that every walk, the written XML and
// the choice of "the selected zone" (the first zone with the flag) are the same from run to run. Copied by
// value for every post to the engine and the GUI.
class ZoneMap final : public Component::ElementCollection<ZoneId, Zone>
{
    using Map = std::map<ZoneId, Zone>;

  public:
    // Walks the zones by ascending id. The map must not gain or lose zones during the walk.
    class Iterator final : public IteratorIF<Zone>
    {
      public:
        explicit Iterator(ZoneMap& zoneMap)
            : current(zoneMap.zones.begin())
            , list(&zoneMap.zones)
        {
        }
        bool hasNext() override { return current != list->end(); }
        Zone* next() override { return current == list->end() ? nullptr : &(current++)->second; }

      private:
        Map::iterator current;
        Map* list;
    };

    // The same over a const map; built in the caller's storage, so a walk allocates nothing.
    class ConstIterator final : public ConstIteratorIF<Zone>
    {
      public:
        explicit ConstIterator(const ZoneMap& zoneMap)
            : current(zoneMap.zones.begin())
            , list(&zoneMap.zones)
        {
        }
        bool hasNext() override { return current != list->end(); }
        const Zone* next() override { return current == list->end() ? nullptr : &(current++)->second; }

      private:
        Map::const_iterator current;
        const Map* list;
    };

    ZoneMap() = default;
    // Each zone under its own id; a later zone with the same id replaces an earlier one.
    ZoneMap(std::initializer_list<Zone> initialZones);
    ZoneMap(const ZoneMap&) = default;
    ZoneMap& operator=(const ZoneMap&) = default;
    ~ZoneMap() = default;

    IteratorIF<Zone>* createIterator() override;
    Zone* find(const ZoneId& id) override;
    const Zone* find(const ZoneId& id) const;

    // The zone with that id; a missing id is added as a zone with that id, no notes, transposition 0 and
    // not selected.
    Zone& operator[](ZoneId id);

    // Keeps only the zones whose lowest and highest note are both notes.
    void removeEmptyZones();
    // Exactly the listed zones become selected; ids that are not in the map are skipped.
    void setSelected(const std::vector<ZoneId>& ids);
    void clearSelection();
    // The first zone by id with its selected flag set, or null.
    Zone* getSelected();

    // The "Zones" element at indent (merge "false"), one "Zone" per zone at indent + 1.
    void writeXml(std::ostream& out, int indent) const;

    // Copies in id order.
    std::vector<Zone> getZones() const;
    void clear() { zones.clear(); }
    int size() const { return static_cast<int>(zones.size()); }
    bool empty() const { return zones.empty(); }

    bool operator==(const ZoneMap& other) const { return zones == other.zones; }
    bool operator!=(const ZoneMap& other) const { return !(*this == other); }

  private:
    Map zones;
};
}  // namespace Backend::Zones
