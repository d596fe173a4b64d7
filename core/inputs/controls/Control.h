#pragma once

#include "base/Cell.h"
#include "inputs/controls/ControlFunction.h"
#include "inputs/controls/ControlType.h"

#include <iosfwd>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

namespace Controls
{
// One user control: a widget in a grid cell with a value in its own range and the messages it sends.
class Control
{
  public:
    Control() = default;
    virtual ~Control() = default;
    Control(const Control&) = default;
    Control& operator=(const Control&) = default;

    // A "Control" element; "Function" children become the functions, other children are ignored.
    explicit Control(const XmlElement& element);
    // A version-2 "C" line and the "c" lines after it; nextLine gets the first line that is not part of
    // the control, empty at the end of the input.
    Control(std::istream& in, const std::string& cLine, std::string& nextLine);

    void writeXml(std::ostream& out, int indent) const;

    // Clamps the value into the range (min and max in either order) and, when asked and the kind sends,
    // sends every function with it.
    void setValue(PelIF& pel, int newValue, bool send);
    // Every function with the current value, when the kind sends.
    void sendValue(PelIF& pel) const;

    bool isFunctionValid(int index) const;
    // Index equal to the count appends a function on the defaults; an index inside the list replaces the
    // message only; any other index does nothing.
    void setFunctionEvent(int index, const MidiMessage& event);
    std::string getName() const { return name; }
    // The first function, or null without one.
    const ControlFunction* firstFunction() const { return functions.empty() ? nullptr : &functions.front(); }

    Cell cell;
    std::string name;
    ControlType type;
    int value = 0;
    int min = 0;
    int max = 127;
    // -1: the widget does not return anywhere when let go.
    int release = -1;
    bool autoSend = false;
    int size = 1;
    std::vector<ControlFunction> functions;
    // Not stored in files.
    bool dataSelected = false;
};
}  // namespace Controls
}  // namespace Backend
