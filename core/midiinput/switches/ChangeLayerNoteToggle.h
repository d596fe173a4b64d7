/*
 * Declares a switch-like translation for the layer note toggle. It derives from TranslationKind
 * directly and holds a NoteToggle where the boolean kinds hold an OnOffToggle. Its getters,
 * setters and flag getters mirror the boolean base: both settings always exist, and up/down is the
 * one item mode refused.
 */
#pragma once

#include "base/NoteToggle.h"
#include "base/SelectType.h"
#include "midiinput/model/ChangeNoteToggleSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

class XmlElement;

namespace Backend::MidiInput::TranslationManagement::Translations
{

// Change layer's note toggle setting: the layers and the mode are fixed settings, the event is not read.
class ChangeLayerNoteToggle final
    : public TranslationKind<ChangeLayerNoteToggle, ChangeNoteToggleSettingsType>
{
  public:
    ChangeLayerNoteToggle();
    ChangeLayerNoteToggle(PelIF* core, const XmlElement& element);

    void writeXml(std::ostream& out, int indent) const override;
    void translate(const MidiEngine::PelMidiMessage& input) override;

    SelectType getType() const override { return type; }
    // Setters are unchecked; any SelectType or NoteToggle is kept and written out as given.
    void setType(const SelectType& typeValue) override { type = typeValue; }
    NoteToggle getValue() const override { return value; }
    void setValue(const NoteToggle& valueValue) override { value = valueValue; }
    bool hasType() const override { return true; }
    bool hasValue() const override { return true; }
    bool allowsUpDown() const override { return false; }
    bool allowsSelected() const override { return true; }
    bool allowsSpecific() const override { return true; }
    bool allowsAll() const override { return true; }

  private:
    // Private rather than protected, as the class is final and nothing derives from it.
    SelectType type;
    NoteToggle value;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
