/*
 * Defines the note-toggle translation's constructors, its XML output and a translate that ignores
 * the event and passes the stored layers and mode to the core.
 */
#include "midiinput/switches/ChangeLayerNoteToggle.h"

#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

// Editor defaults: the selected layers with mode OFF.
ChangeLayerNoteToggle::ChangeLayerNoteToggle()
    : TranslationKind(nullptr)
    , type(SelectType::SELECTED)
    , value(NoteToggle::OFF)
{
}

// Both attributes are parsed unconditionally, since both settings always exist for this kind.
ChangeLayerNoteToggle::ChangeLayerNoteToggle(PelIF* core, const XmlElement& element)
    : TranslationKind(core)
    , type(element.getAttribute("type"))
    , value(element.getAttribute("value"))
{
}

void ChangeLayerNoteToggle::writeXml(std::ostream& out, int indent) const
{
    // Writes the same two attributes the loading constructor reads, type first.
    writeKindElement(out, indent, xmlItemAttribute("type", type) + xmlItemAttribute("value", value));
}

void ChangeLayerNoteToggle::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event.
    if (pel == nullptr)
        return;
    pel->changeLayerNoteToggle(type, value);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
