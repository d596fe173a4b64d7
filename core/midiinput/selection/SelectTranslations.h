/*
 * Declares the flag set, a template base and eleven final kinds that turn an incoming MIDI event
 * into a selection and an optional amount. The base holds two MidiTranslationValue settings:
 * selection resolves type into a SelectType, and amount evaluates value into a RelativeFixedValue.
 * Each kind's FLAGS decides which of the two settings exist. The loading constructor, writeXml and
 * both setters all consult hasType and hasValue, so a setting a kind lacks keeps its default
 * through load, edit and save. The editor reads the remaining flags through the overridden getters
 * to limit the modes it offers.
 */
#pragma once

#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/model/MidiTranslationValue.h"
#include "midiinput/model/SelectSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

namespace Backend::MidiInput::TranslationManagement::Translations
{

// Which settings a selection kind has and which modes the editor offers for its type.
struct SelectTranslationFlags
{
    // Field order matters because each FLAGS is aggregate-initialized by position. For example,
    // ChangeProgram's {true, false, true, false, true, false, true, true, true, true} sets
    // hasType, allowsUpDown, allowsSpecific and all four D1/D2 flags.
    bool hasType;
    // ChangeTempo is the one kind with a value but no type. The kinds with both are oscillator
    // speed, zone transpose, and layer transpose and velocity.
    bool hasValue;
    bool allowsUpDown;
    bool allowsSelected;
    bool allowsSpecific;
    bool allowsAll;
    // The four D1/D2 flags are set together, and only for the six kinds that have a type but no
    // value.
    bool allowsUseD1;
    bool allowsUseD2;
    bool allowsD1Relative;
    bool allowsD2Relative;
};

// The eleven kinds that address programs, outputs, zones, layers, oscillators or the tempo, the item and the
// new value possibly taken from the incoming event; Kind::FLAGS says which settings the kind has. A setting
// the kind lacks stays "D2" and is neither read nor written.
template <class Kind> class SelectTranslation : public TranslationKind<Kind, SelectSettingsType>
{
    using Base = TranslationKind<Kind, SelectSettingsType>;

  public:
    // The editor's defaults: kinds with a value change the selected items to D2, the others address D2.
    SelectTranslation()
        : Base(nullptr)
        , type(Kind::FLAGS.hasType && Kind::FLAGS.hasValue
                   ? MidiTranslationValue(MidiTranslationValue::SELECTED, RelativeFixedValue())
                   : MidiTranslationValue())
    {
    }
    // Each attribute is parsed only when the kind has that setting. ChangeTempo's type stays
    // default, and so does the value of the select-only kinds.
    SelectTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(Kind::FLAGS.hasType ? MidiTranslationValue(element.getAttribute("type"))
                                   : MidiTranslationValue())
        , value(Kind::FLAGS.hasValue ? MidiTranslationValue(element.getAttribute("value"))
                                     : MidiTranslationValue())
    {
    }

    void writeXml(std::ostream& out, int indent) const override
    {
        // Type is appended before value. ChangeTempo ends up writing only value, and ChangeProgram
        // only type.
        std::string attributes;
        if (Kind::FLAGS.hasType)
            attributes += xmlItemAttribute("type", type);
        if (Kind::FLAGS.hasValue)
            attributes += xmlItemAttribute("value", value);
        this->writeKindElement(out, indent, attributes);
    }

    MidiTranslationValue getType() const override { return type; }
    void setType(const MidiTranslationValue& typeValue) override
    {
        // Guarded like setValue, so a kind without a type never holds a non-default one, and
        // writeXml's omission of it loses nothing.
        if (Kind::FLAGS.hasType)
            type = typeValue;
    }
    MidiTranslationValue getValue() const override { return value; }
    void setValue(const MidiTranslationValue& valueValue) override
    {
        if (Kind::FLAGS.hasValue)
            value = valueValue;
    }
    bool hasType() const override { return Kind::FLAGS.hasType; }
    bool hasValue() const override { return Kind::FLAGS.hasValue; }
    bool allowsUpDown() const override { return Kind::FLAGS.allowsUpDown; }
    bool allowsSelected() const override { return Kind::FLAGS.allowsSelected; }
    bool allowsSpecific() const override { return Kind::FLAGS.allowsSpecific; }
    bool allowsAll() const override { return Kind::FLAGS.allowsAll; }
    bool allowsUseD1() const override { return Kind::FLAGS.allowsUseD1; }
    bool allowsUseD2() const override { return Kind::FLAGS.allowsUseD2; }
    bool allowsD1Relative() const override { return Kind::FLAGS.allowsD1Relative; }
    bool allowsD2Relative() const override { return Kind::FLAGS.allowsD2Relative; }

  protected:
    // The items the incoming event addresses.
    SelectType selection(const MidiEngine::PelMidiMessage& input) const { return type.toSelectType(input); }
    // The new value for the incoming event.
    RelativeFixedValue amount(const MidiEngine::PelMidiMessage& input) const
    {
        // Recomputed from the raw MIDI message on each call; ChangeOscSpeed checks value's mode to
        // decide how to use this result.
        return value.evaluate(input.getMidiMessage());
    }

    // Meaningful only when FLAGS.hasType is set; otherwise default-constructed and never saved.
    MidiTranslationValue type;
    // Meaningful only when FLAGS.hasValue is set; otherwise default-constructed and never saved.
    MidiTranslationValue value;
};

// Change PEL program.
class ChangeProgram final : public SelectTranslation<ChangeProgram>
{
  public:
    // Select-only: a type with up/down, specific and every D1/D2 option, but no selected or all
    // mode and no value. Five other kinds share exactly this set.
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change PEL's default midi output.
class ChangeDefaultMidiOutput final : public SelectTranslation<ChangeDefaultMidiOutput>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change temo.
class ChangeTempo final : public SelectTranslation<ChangeTempo>
{
  public:
    // Value only: no type and no editor modes, so translate uses amount alone.
    static constexpr SelectTranslationFlags FLAGS{false, true,  false, false, false,
                                                  false, false, false, false, false};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Data select one or more oscillators.
class DataSelectOscillator final : public SelectTranslation<DataSelectOscillator>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change oscillator speed.
class ChangeOscSpeed final : public SelectTranslation<ChangeOscSpeed>
{
  public:
    // Both type and value; the type may be selected, specific or all, but not up/down or any D1/D2
    // option. ChangeZoneTranspose shares this set.
    static constexpr SelectTranslationFlags FLAGS{true, true,  false, true,  true,
                                                  true, false, false, false, false};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Select one or more zones.
class SelectZone final : public SelectTranslation<SelectZone>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change zone transpose setting.
class ChangeZoneTranspose final : public SelectTranslation<ChangeZoneTranspose>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true, true,  false, true,  true,
                                                  true, false, false, false, false};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Data select one or more layers.
class DataSelectLayer final : public SelectTranslation<DataSelectLayer>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Edit select one or more layers.
class EditSelectLayer final : public SelectTranslation<EditSelectLayer>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change layer's transpose setting.
class ChangeLayerTranspose final : public SelectTranslation<ChangeLayerTranspose>
{
  public:
    // Like ChangeZoneTranspose but without the all mode; ChangeLayerVelocity shares this set.
    static constexpr SelectTranslationFlags FLAGS{true,  true,  false, true,  true,
                                                  false, false, false, false, false};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Change layer's velocity setting.
class ChangeLayerVelocity final : public SelectTranslation<ChangeLayerVelocity>
{
  public:
    static constexpr SelectTranslationFlags FLAGS{true,  true,  false, true,  true,
                                                  false, false, false, false, false};
    using SelectTranslation::SelectTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
