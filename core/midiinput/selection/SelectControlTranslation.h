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
#include "midiinput/model/TranslationTypeInfo.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// The four kinds that address user controls by a direction, the selection, one cell or all; only
// ChangeControl takes a value, possibly from the incoming event. The others keep "D2" and write it.
// Kind::FLAGS (FunctionManagement::Functions::SelectControlFlags) says which; Kind::TYPE_NAME is the name in
// files and Kind::LABEL the one the menus show.
template <class Kind> class SelectControlTranslation : public TranslationKind<Kind, SelectControlSettingsType>
{
    using Base = TranslationKind<Kind, SelectControlSettingsType>;

  public:
    SelectControlTranslation()
        : Base(nullptr)
        , type(Kind::FLAGS.defaultKind)
    {
    }
    SelectControlTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
        , value(Kind::FLAGS.hasValue ? MidiTranslationValue(element.getAttribute("value"))
                                     : MidiTranslationValue())
    {
    }

    static const std::string& typeName()
    {
        static const std::string name(Kind::TYPE_NAME);
        return name;
    }
    static TranslationTypeInfo getTypeInfo() { return TranslationTypeInfo{Kind::LABEL, typeName()}; }

    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent,
                               xmlItemAttribute("type", type) + xmlItemAttribute("value", value));
    }

    SelectControlType getType() const override { return type; }
    void setType(const SelectControlType& typeValue) override { type = typeValue; }
    MidiTranslationValue getValue() const override { return value; }
    void setValue(const MidiTranslationValue& valueValue) override
    {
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
        return value.evaluate(input.getMidiMessage());
    }

    SelectControlType type;
    MidiTranslationValue value;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
