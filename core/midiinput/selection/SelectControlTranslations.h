/*
 * Defines a template base shared by four user-control translations, plus those four kinds; each
 * kind adds only its FLAGS and a translate declaration. The base stores a SelectControlType saying
 * which controls are addressed and a MidiTranslationValue for the new value. It reads both from
 * the element's "type" and "value" attributes, and writeXml writes both back. Every flag getter
 * the editor queries returns a member of the kind's FLAGS, so one constant fixes each kind's
 * capabilities at compile time. The protected amount evaluates the stored value against each
 * incoming message for translate to use.
 */
#pragma once

#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/selection/SelectControlFlags.h"
#include "midiinput/model/MidiTranslationValue.h"
#include "midiinput/model/SelectControlSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

namespace Backend::MidiInput::TranslationManagement::Translations
{

// The four kinds that address user controls by a direction, the selection, one cell or all; only
// ChangeControl takes a value, possibly from the incoming event. The others keep "D2" and write it.
// Kind::FLAGS (FunctionManagement::Functions::SelectControlFlags) says which.
template <class Kind> class SelectControlTranslation : public TranslationKind<Kind, SelectControlSettingsType>
{
    using Base = TranslationKind<Kind, SelectControlSettingsType>;

  public:
    // Builds an instance with no core and no XML. The type starts at the kind's defaultKind: RIGHT
    // for SelectControl and SetWidgetFocus, SELECTED for ChangeControl and SendControlData. The
    // value stays default-constructed.
    SelectControlTranslation()
        : Base(nullptr)
        , type(Kind::FLAGS.defaultKind)
    {
    }
    // The "type" attribute is always parsed. The "value" attribute is parsed only when
    // FLAGS.hasValue is set; other kinds get a default MidiTranslationValue whatever the element
    // holds.
    SelectControlTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
        , value(Kind::FLAGS.hasValue ? MidiTranslationValue(element.getAttribute("value"))
                                     : MidiTranslationValue())
    {
    }

    void writeXml(std::ostream& out, int indent) const override
    {
        // Both attributes are written for every kind, so a kind without a value writes its default
        // one, which the loading constructor then skips.
        this->writeKindElement(out, indent,
                               xmlItemAttribute("type", type) + xmlItemAttribute("value", value));
    }

    SelectControlType getType() const override { return type; }
    // Any type is stored as given; nothing here checks it against allowsDirections, allowsSelected
    // or allowsAll.
    void setType(const SelectControlType& typeValue) override { type = typeValue; }
    MidiTranslationValue getValue() const override { return value; }
    void setValue(const MidiTranslationValue& valueValue) override
    {
        // Ignored for kinds without a value, so their stored value keeps its default through edit
        // and save.
        if (Kind::FLAGS.hasValue)
            value = valueValue;
    }
    bool allowsDirections() const override { return Kind::FLAGS.allowsDirections; }
    bool allowsSelected() const override { return Kind::FLAGS.allowsSelected; }
    bool hasValue() const override { return Kind::FLAGS.hasValue; }
    bool allowsAll() const override { return Kind::FLAGS.allowsAll; }

  protected:
    // The new value for the incoming event.
    RelativeFixedValue amount(const MidiEngine::PelMidiMessage& input) const
    {
        // Recomputed from the raw MIDI message on every call; nothing is cached between events.
        return value.evaluate(input.getMidiMessage());
    }

    SelectControlType type;
    MidiTranslationValue value;
};

// Select one or more controls.
class SelectControl final : public SelectControlTranslation<SelectControl>
{
  public:
    // Shares SetWidgetFocus's flags: a fresh instance aims RIGHT and takes no value.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{true, true, false, false,
                                                                             SelectControlType::RIGHT};
    using SelectControlTranslation::SelectControlTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Positions cursor at selected control (Edit control's only).
class SetWidgetFocus final : public SelectControlTranslation<SetWidgetFocus>
{
  public:
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{true, true, false, false,
                                                                             SelectControlType::RIGHT};
    using SelectControlTranslation::SelectControlTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change a control's value.
class ChangeControl final : public SelectControlTranslation<ChangeControl>
{
  public:
    // The one kind here with a value; a fresh instance addresses the selected control.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{false, true, true, false,
                                                                             SelectControlType::SELECTED};
    using SelectControlTranslation::SelectControlTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Send control data.
class SendControlData final : public SelectControlTranslation<SendControlData>
{
  public:
    // Shares ChangeControl's SELECTED default but takes no value; its translate hands only the
    // stored type to the core.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{false, true, false, true,
                                                                             SelectControlType::SELECTED};
    using SelectControlTranslation::SelectControlTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
