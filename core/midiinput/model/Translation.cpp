/*
 * Supplies the base translation's default target zone and its entry-element name. It writes a
 * translation as a Translation element carrying the condition text, with the kind's own element
 * nested one indent deeper.
 */
#include "midiinput/model/Translation.h"

#include "base/XmlWriter.h"

#include <ostream>

namespace Backend::MidiInput::TranslationManagement
{

Zones::Zone Translation::getTargetZone(const MidiEvent&) const
{
    return Zones::Zone();
}

void Translation::writeEntryXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    // The condition texts hold nothing that needs escaping.
    out << tabs << xmlTagStart(entryName()) << " condition=\"" << condition.toXmlString() << "\""
        << xmlTagClose() << std::endl;
    writeXml(out, indent + 1);
    out << tabs << xmlEndTag(entryName()) << std::endl;
}

const std::string& Translation::entryName()
{
    // Built on first call and kept for the whole process, so the returned reference never dangles.
    static const std::string name("Translation");
    return name;
}

}  // namespace Backend::MidiInput::TranslationManagement
