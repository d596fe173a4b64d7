#pragma once

#include "base/Cell.h"
#include "base/ElementCollection.h"
#include "base/HashMapIterator.h"
#include "inputs/controls/Control.h"

#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace Backend::Controls
{
// Every user control keyed by its grid cell. The controls component keeps one, the controls screen its own.
class ControlMap final : public Component::ElementCollection<Cell, Control>
{
  public:
    // A hash map from cell to control whose operator[] makes a control of that cell.
    class ControlHashMap
    {
      public:
        using Map = std::unordered_map<Cell, Control>;

        Map::iterator find(const Cell& cell) { return map.find(cell); }
        Map::const_iterator find(const Cell& cell) const { return map.find(cell); }
        Map::iterator begin() { return map.begin(); }
        Map::iterator end() { return map.end(); }
        Map::const_iterator begin() const { return map.begin(); }
        Map::const_iterator end() const { return map.end(); }
        int erase(const Cell& cell) { return static_cast<int>(map.erase(cell)); }
        // The control of the cell; a default control of that cell is inserted when there is none.
        Control& operator[](const Cell& cell);
        void clear() { map.clear(); }
        size_t size() const { return map.size(); }
        bool empty() const { return map.empty(); }
        Map& getMap() { return map; }

      private:
        Map map;
    };

    using Iterator = HashMapIterator<Cell, Control>;

    ControlMap() = default;
    ControlMap(const ControlMap&) = default;
    ControlMap& operator=(const ControlMap&) = default;

    IteratorIF<Control>* createIterator() override { return new Iterator(&controls.getMap()); }
    Control* find(const Cell& cell) override;
    const Control* find(const Cell& cell) const;
    Iterator getIterator() { return Iterator(&controls.getMap()); }

    // Inserts the control under its cell or overwrites every field of the one there.
    void setControl(const Control& control) { controls[control.cell] = control; }

    ControlHashMap& getControls() { return controls; }
    const ControlHashMap& getControls() const { return controls; }

    // Every control (selection empty) or those whose cells are listed, each at indent + 1, in reading order
    // (row by row) so that files do not depend on the hash order.
    void writeXml(std::ostream& out, int indent, const std::vector<Cell>& selection) const;

    // The "C" lines of a version-2 file and their "c" lines, from firstLine on; answers the first line after
    // them, empty at the end of the input.
    std::string importV2(std::istream& in, const std::string& firstLine);

    // The controls in reading order: by row (y), then column (x).
    std::vector<const Control*> inReadingOrder() const;
    std::vector<Control*> inReadingOrder();

  private:
    ControlHashMap controls;
};
}  // namespace Backend::Controls
