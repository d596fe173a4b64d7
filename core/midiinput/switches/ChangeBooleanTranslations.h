/*
 * Declares a template base for switch translations and the four final kinds that use it. The base
 * holds a SelectType and an OnOffToggle, reads them from the "type" and "value" attributes, and
 * writes both back. It exposes them through unguarded getters and setters. Its flag getters are
 * constants shared by every kind, so the editor offers selected, specific and all for the items
 * but never up or down.
 */
#pragma once

#include "base/OnOffToggle.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/model/ChangeBooleanSettingsType.h"
#include "midiinput/model/TranslationKind.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

// The kinds that switch a flag of layers or oscillators on, off or over; the items and the switch are fixed
// settings, the event is not read.
template <class Kind> class ChangeBooleanTranslation : public TranslationKind<Kind, ChangeBooleanSettingsType>
{
    using Base = TranslationKind<Kind, ChangeBooleanSettingsType>;

  public:
    // Editor defaults: toggle the selected items.
    ChangeBooleanTranslation()
        : Base(nullptr)
        , type(SelectType::SELECTED)
        , value(OnOffToggle::TOGGLE)
    {
    }
    // Both attributes are always parsed; no flag hides either setting.
    ChangeBooleanTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
        , value(element.getAttribute("value"))
    {
    }

    // Writes exactly the two attributes the loading constructor reads, so a saved switch reloads
    // unchanged.
    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent,
                               xmlItemAttribute("type", type) + xmlItemAttribute("value", value));
    }

    SelectType getType() const override { return type; }
    // Stores any SelectType without checking it against the allows flags.
    void setType(const SelectType& typeValue) override { type = typeValue; }
    OnOffToggle getValue() const override { return value; }
    void setValue(const OnOffToggle& valueValue) override { value = valueValue; }
    bool hasType() const override { return true; }
    bool hasValue() const override { return true; }
    // Switches have no direction, so up/down is the one item mode refused.
    bool allowsUpDown() const override { return false; }
    bool allowsSelected() const override { return true; }
    bool allowsSpecific() const override { return true; }
    bool allowsAll() const override { return true; }

  protected:
    // Passed straight to the core by translate; unlike the selection kinds, nothing is evaluated
    // per event.
    SelectType type;
    OnOffToggle value;
};

// Start or stop one or more oscillators.
class ChangeOscPlaying final : public ChangeBooleanTranslation<ChangeOscPlaying>
{
  public:
    using ChangeBooleanTranslation::ChangeBooleanTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change layer's mute setting.
class ChangeLayerMute final : public ChangeBooleanTranslation<ChangeLayerMute>
{
  public:
    using ChangeBooleanTranslation::ChangeBooleanTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change layer's mono setting.
class ChangeLayerMono final : public ChangeBooleanTranslation<ChangeLayerMono>
{
  public:
    using ChangeBooleanTranslation::ChangeBooleanTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change layer's solo setting.
class ChangeLayerSolo final : public ChangeBooleanTranslation<ChangeLayerSolo>
{
  public:
    using ChangeBooleanTranslation::ChangeBooleanTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
