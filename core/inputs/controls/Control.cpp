/*
 * Builds a user control either from a "Control" XML element or from the old line format, which is
 * a "C" line followed by "c" function lines. It writes the control back as XML and keeps its value
 * inside its range whenever it is set. A value set with sending asked goes through sendValue,
 * which hands it to each ControlFunction in list order. The function list can also be edited in
 * place by index. The file-local helpers turn the old format's numeric codes into a control type
 * and a MIDI message, and read its fields leniently so that a damaged line still yields a control.
 */
#include "inputs/controls/Control.h"

#include "base/CppLib.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

namespace Backend::Controls
{
namespace
{
// The next blank-separated field as a number limited to [low, high]; 0 (limited) when missing or no number.
int field(std::istream& tokens, int low, int high)
{
    long long number = 0;
    // A failed read leaves the stream failed; clearing it and discarding the offending word keeps
    // the later fields aligned. For example, "x 5" read as two fields in [0,15] gives 0 and then
    // 5.
    if (!(tokens >> number))
    {
        tokens.clear();
        std::string skipped;
        tokens >> skipped;
        number = 0;
    }
    // The clamp is done on long long before the cast, so 200 in a [0,127] field becomes 127.
    return static_cast<int>(std::clamp<long long>(number, low, high));
}

ControlType typeOfCode(int code)
{
    // Codes outside 1..4, including 0, give a control of type none.
    switch (code)
    {
    case 1:
        return ControlType(ControlType::EDIT);
    case 2:
        return ControlType(ControlType::VFADER);
    case 3:
        return ControlType(ControlType::KNOB);
    case 4:
        return ControlType(ControlType::LABEL);
    default:
        return ControlType(ControlType::NONE);
    }
}

MidiMessage messageOfCode(int code)
{
    switch (code)
    {
    case 0:
        return MidiMessage();
    case 1:
        return MidiMessage(MidiMessage::KEY_PRESSURE, 0, 0, 0);
    case 2:
        return MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0);
    case 3:
        return MidiMessage(MidiMessage::CHANNEL_PRESSURE, 0, 0, 0);
    case 4:
        return MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0);
    default:
        // Codes 5 and above are controller changes numbered from 0, so code 12 gives controller 7.
        // The caller limits the code to 132, which keeps controller numbers within 0..127.
        return MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(code - 5), 0, 0);
    }
}
}  // namespace

// Missing attributes fall back to the same defaults as the member initialisers.
Control::Control(const XmlElement& element)
    : cell(element.getAttribute("cell"))
    , name(element.getAttribute("name"))
    , type(element.getAttribute("type"))
    , value(element.getIntAttribute("value", 0))
    , min(element.getIntAttribute("min", 0))
    , max(element.getIntAttribute("max", 127))
    , release(element.getIntAttribute("release", -1))
    , autoSend(element.getBoolAttribute("autoSend", false))
    , size(element.getIntAttribute("size", 1))
{
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        if (child.getTagName() == "Function")
        {
            functions.emplace_back(child);
        }
    }
}

Control::Control(std::istream& in, const std::string& cLine, std::string& nextLine)
{
    std::istringstream tokens(cLine);
    std::string word;
    // The first word is the line's "C" tag and is dropped. The name is a single word with
    // underscores standing for spaces, and a lone underscore means no name.
    tokens >> word >> name;
    name = name == "_" ? std::string() : name;
    std::replace(name.begin(), name.end(), '_', ' ');
    type = typeOfCode(field(tokens, 0, 127));
    // The old format names the row first; a cell holds the column in x.
    cell.y = field(tokens, 0, 15);
    cell.x = field(tokens, 0, 15);
    // The zone is read from the C line but belongs to the functions: each "c" line below is given
    // it.
    const int zone = field(tokens, -1, 9);
    value = field(tokens, 0, 16383);
    min = field(tokens, 0, 127);
    max = field(tokens, 0, 127);
    autoSend = field(tokens, 0, 1) != 0;

    // Cleared first so that reaching the end of the input leaves it empty, which tells the caller
    // that no further line is waiting.
    nextLine.clear();
    std::string line;
    while (std::getline(in, line))
    {
        if (CppLib::isBlank(line))
        {
            continue;
        }
        // Any non-blank line not starting with a lower-case c ends this control, including the
        // next control's upper-case C line. That line is handed back through nextLine because the
        // stream has already moved past it.
        if (line[0] != 'c')
        {
            nextLine = line;
            break;
        }
        std::istringstream functionTokens(line);
        functionTokens >> word;
        // Each c line holds a message code, an output (-1..19) and a channel (-1..15), where -1
        // keeps the default.
        const int code = field(functionTokens, 0, 132);
        const int output = field(functionTokens, -1, 19);
        const int channel = field(functionTokens, -1, 15);
        functions.emplace_back(messageOfCode(code), static_cast<char>(output), static_cast<char>(channel),
                               static_cast<char>(zone));
    }

    // The old format kept pitch bend in 0..127 with 63 as its centre.
    if (functions.size() == 1 && functions.front().midiEvent.isPitchBend())
    {
        // 8192 is the 14-bit centre, so the widget returns there when let go; only a control whose
        // sole function is pitch bend is converted.
        release = 8192;
        if (value == 63)
        {
            value = 8192;
        }
        // A range changed from the old default is left as written; only the default 0..127 widens
        // to the full 14 bits.
        if (min == 0 && max == 127)
        {
            max = 16383;
        }
    }
}

void Control::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("Control") << xmlItemAttribute("cell", cell)
        << xmlItemAttribute("type", type) << xmlStringAttribute("name", name)
        << xmlIntAttribute("value", value) << xmlIntAttribute("min", min) << xmlIntAttribute("max", max)
        << xmlIntAttribute("release", release) << xmlBoolAttribute("autoSend", autoSend)
        << xmlIntAttribute("size", size) << xmlTagClose() << std::endl;
    for (const ControlFunction& function : functions)
    {
        function.writeXml(out, indent + 1);
    }
    out << xmlIndent(indent) << xmlEndTag("Control") << std::endl;
}

void Control::setValue(PelIF& pel, int newValue, bool send)
{
    // When min is above max the range is read backwards: with min 127 and max 0, a request of 200
    // becomes 127.
    value = max >= min ? std::clamp(newValue, min, max) : std::clamp(newValue, max, min);
    if (send)
    {
        sendValue(pel);
    }
}

void Control::sendValue(PelIF& pel) const
{
    // Whether a kind sends is ControlType's decision; a non-sending kind sends nothing here even
    // when sending was asked.
    if (!type.sends())
    {
        return;
    }
    for (const ControlFunction& function : functions)
    {
        function.send(pel, value, cell);
    }
}

bool Control::isFunctionValid(int index) const
{
    // The bounds are checked before indexing, so a negative or too-large index gives false.
    return index >= 0 && static_cast<size_t>(index) < functions.size() &&
           functions[static_cast<size_t>(index)].midiEvent.isValid();
}

void Control::setFunctionEvent(int index, const MidiMessage& event)
{
    // Indices above the count are rejected; an index equal to the count falls through to the
    // append below.
    if (index < 0 || static_cast<size_t>(index) > functions.size())
    {
        return;
    }
    if (static_cast<size_t>(index) == functions.size())
    {
        functions.emplace_back(event, -1, -1, -1);
        return;
    }
    functions[static_cast<size_t>(index)].midiEvent = event;
}
}  // namespace Backend::Controls
