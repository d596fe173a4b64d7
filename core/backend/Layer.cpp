/*
 * Holds one layer's settings, reads them from a Layer XML element, writes them back, and builds a
 * one-line summary for display. The optional arpeggio is owned through a unique_ptr, so copies
 * clone it while moves hand it over. Copy assignment makes a full copy first and then moves it in,
 * which leaves the target unchanged if the copy throws.
 */
#include "backend/Layer.h"

#include "backend/Arpeggio.h"
#include "backend/ArpeggioFactory.h"
#include "base/MidiNames.h"
#include "base/PelGuiIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <ostream>

namespace Backend
{
namespace Layers
{
namespace
{
std::string tabs(int indent)
{
    // Negative indents give an empty string.
    return std::string(static_cast<size_t>(indent > 0 ? indent : 0), '\t');
}

std::unique_ptr<ArpeggioManagement::Arpeggio> cloneOf(const ArpeggioManagement::Arpeggio* source)
{
    // No arpeggio stays no arpeggio; otherwise the unique_ptr takes over the new object that clone
    // returns.
    if (source == nullptr)
    {
        return nullptr;
    }
    return std::unique_ptr<ArpeggioManagement::Arpeggio>(source->clone());
}
}  // namespace

Layer::Layer() = default;
// Missing attributes fall back to these defaults: no zone or output (-1), velocities 0 to 127,
// channel 0 and the note stack on. selected and solo are not read from the element.
Layer::Layer(const XmlElement& element, int layerId)
    : id(layerId)
    , mute(element.getBoolAttribute("mute", false))
    , mono(element.getBoolAttribute("mono", false))
    , useNoteStack(element.getBoolAttribute("useNoteStack", true))
    , minNote(element.getAttribute("minNote"))
    , maxNote(element.getAttribute("maxNote"))
    , minVelocity(static_cast<char>(element.getIntAttribute("minVelocity", 0)))
    , maxVelocity(static_cast<char>(element.getIntAttribute("maxVelocity", 127)))
    , zone(static_cast<char>(element.getIntAttribute("zone", -1)))
    , output(static_cast<char>(element.getIntAttribute("output", -1)))
    , channel(static_cast<char>(element.getIntAttribute("channel", 0)))
    , transpose(element.getAttribute("transpose"))
    , key(element.getAttribute("key"))
    , velocity(element.getAttribute("velocity"))
    , compress(element.getAttribute("compress"))
    , toggle(element.getAttribute("toggle"))
{
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        const std::string name = child.getTagName();
        // Only the first Arpeggio child is used, and it is built from that child's first inner
        // element, which matches the extra level that writeXml adds.
        if (name == "Arpeggio" && !arpeggio)
        {
            arpeggio = ArpeggioManagement::createArpeggio(child.begin());
        }
        else if (name == "SequenceSetting")
        {
            // A later SequenceSetting replaces an earlier one; other tags are ignored.
            sequenceSetting = SequenceSetting(child);
        }
    }
}

Layer::~Layer() = default;
Layer::Layer(Layer&& other) noexcept = default;
Layer& Layer::operator=(Layer&& other) noexcept = default;

// Every field is listed by hand, so a new member must be added here or copies will lose it.
Layer::Layer(const Layer& other)
    : id(other.id)
    , selected(other.selected)
    , mute(other.mute)
    , mono(other.mono)
    , solo(other.solo)
    , useNoteStack(other.useNoteStack)
    , minNote(other.minNote)
    , maxNote(other.maxNote)
    , minVelocity(other.minVelocity)
    , maxVelocity(other.maxVelocity)
    , zone(other.zone)
    , output(other.output)
    , channel(other.channel)
    , transpose(other.transpose)
    , key(other.key)
    , velocity(other.velocity)
    , compress(other.compress)
    , toggle(other.toggle)
    , sequenceSetting(other.sequenceSetting)
    , arpeggio(cloneOf(other.arpeggio.get()))
{
}

Layer& Layer::operator=(const Layer& other)
{
    // Self-assignment returns without change.
    if (this != &other)
    {
        // Copying into a local first means a throwing clone leaves this layer as it was; the move
        // then puts the result in place.
        Layer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Layer::writeXml(std::ostream& out, int indent) const
{
    // selected and solo are not written. Attributes are read back by name, so their order here
    // does not matter to the constructor.
    out << tabs(indent) << xmlTagStart("Layer") << xmlBoolAttribute("mute", mute)
        << xmlBoolAttribute("mono", mono) << xmlItemAttribute("toggle", toggle)
        << xmlBoolAttribute("useNoteStack", useNoteStack) << xmlItemAttribute("minNote", minNote)
        << xmlItemAttribute("maxNote", maxNote) << xmlCharAttribute("minVelocity", minVelocity)
        << xmlCharAttribute("maxVelocity", maxVelocity) << xmlCharAttribute("zone", zone)
        << xmlCharAttribute("output", output) << xmlCharAttribute("channel", channel)
        << xmlItemAttribute("transpose", transpose) << xmlItemAttribute("key", key)
        << xmlItemAttribute("velocity", velocity) << xmlItemAttribute("compress", compress) << xmlTagClose()
        << std::endl;
    if (arpeggio)
    {
        // The arpeggio is wrapped in its own Arpeggio element with its content one level deeper,
        // as the constructor expects.
        out << tabs(indent + 1) << xmlStartTag("Arpeggio") << std::endl;
        arpeggio->writeXml(out, indent + 2);
        out << tabs(indent + 1) << xmlEndTag("Arpeggio") << std::endl;
    }
    // An empty sequence setting is left out, so reading the file back keeps the default.
    if (!sequenceSetting.isEmpty())
    {
        sequenceSetting.writeXml(out, indent + 1);
    }
    out << tabs(indent) << xmlEndTag("Layer") << std::endl;
}

std::string Layer::getSummary(Gui::PelGuiIF& gui) const
{
    // Numbers are shown from 1: id 0 on channel 0 reads "L:1  Ch:1".
    std::string text = "L:" + std::to_string(id + 1) + "  Ch:" + std::to_string(channel + 1);
    // A zone of -1 means none, and the field is hidden.
    if (zone >= 0)
    {
        text += "  Z:" + std::to_string(zone + 1);
    }
    if (hasVelocityRange())
    {
        // The char values are promoted to int, so they print as numbers, for example "VR:20-100".
        text += "  VR:" + std::to_string(minVelocity) + "-" + std::to_string(maxVelocity);
    }
    if (output >= 0)
    {
        text += "  O:" + gui.getMidiOutputName(output);
    }
    // Transpose shows when it is absolute or nonzero, and the key shows only along with it.
    if (!transpose.isRelative() || transpose.getValue() != 0)
    {
        text += "  T:" + transpose.toString();
        if (key.isNote())
        {
            text += "  K:" + noteToString(key.getNumber(), false);
        }
    }
    if (!velocity.isRelative() || velocity.getValue() != 0)
    {
        text += "  V:" + velocity.toString();
    }
    if (!compress.isOne())
    {
        text += "  Comp:" + compress.toString();
    }
    if (toggle.getMode() == NoteToggle::TYPE1)
    {
        text += "  TOGGLE1";
    }
    else if (toggle.getMode() == NoteToggle::TYPE2)
    {
        text += "  TOGGLE2";
    }
    if (mono)
    {
        text += "  MONO";
    }
    if (!useNoteStack)
    {
        text += "  STACK OFF";
    }
    if (arpeggio)
    {
        text += "  " + arpeggio->toString();
    }
    return text;
}

void Layer::setArpeggio(std::unique_ptr<ArpeggioManagement::Arpeggio> newArpeggio)
{
    // Takes ownership; a null pointer removes the arpeggio, and the old one is destroyed.
    arpeggio = std::move(newArpeggio);
}

}  // namespace Layers
}  // namespace Backend
