/*
 * Defines a template base for kinds that switch a flag. It stores a select mode and an OnOffToggle
 * value, and both are always present, compared, written and read. Unlike the select base, its
 * capability answers are fixed rather than taken from flags, and they rule out only up and down
 * steps. Four final kinds derive from it, and each adds only execute.
 */
#pragma once

#include "base/OnOffToggle.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/ChangeBooleanSettingsType.h"
#include "functions/model/FunctionKind.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// The kinds that switch a flag of layers or oscillators on, off or over, for the selected items, one item
// or all.
template <class Kind> class ChangeBooleanFunction : public FunctionKind<Kind, ChangeBooleanSettingsType>
{
    using Base = FunctionKind<Kind, ChangeBooleanSettingsType>;

  public:
    // The defaults are the selected items and toggle, so a function built from the core alone
    // flips the flag of the selection.
    explicit ChangeBooleanFunction(PelIF* core,
                                   const SelectType& typeValue = SelectType(SelectType::SELECTED),
                                   const OnOffToggle& valueValue = OnOffToggle(OnOffToggle::TOGGLE))
        : Base(core)
        , type(typeValue)
        , value(valueValue)
    {
    }
    // Both attributes are read every time, whereas the select kinds skip settings they lack.
    ChangeBooleanFunction(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
        , value(element.getAttribute("value"))
    {
    }

    SelectType getType() const override { return type; }
    void setType(const SelectType& typeValue) override { type = typeValue; }
    OnOffToggle getValue() const override { return value; }
    void setValue(const OnOffToggle& valueValue) override { value = valueValue; }
    bool hasType() const override { return true; }
    bool hasValue() const override { return true; }
    // Up and down stepping is the one mode these kinds never offer.
    bool allowsUpDown() const override { return false; }
    bool allowsSelected() const override { return true; }
    bool allowsSpecific() const override { return true; }
    bool allowsAll() const override { return true; }

    // Both fields always count, since every kind here uses both mode and value.
    bool sameSettings(const Kind& other) const { return type == other.type && value == other.value; }
    std::string xmlAttributes() const
    {
        // Writes type then value under the names the XML constructor looks up.
        return xmlItemAttribute("type", type) + xmlItemAttribute("value", value);
    }

  protected:
    SelectType type;
    OnOffToggle value;
};

// Start or stop one or more oscillators.
class ChangeOscPlaying final : public ChangeBooleanFunction<ChangeOscPlaying>
{
  public:
    using ChangeBooleanFunction::ChangeBooleanFunction;
    void execute() const override;
};

// Change layer's mute setting.
class ChangeLayerMute final : public ChangeBooleanFunction<ChangeLayerMute>
{
  public:
    using ChangeBooleanFunction::ChangeBooleanFunction;
    void execute() const override;
};

// Change layer's mono setting.
class ChangeLayerMono final : public ChangeBooleanFunction<ChangeLayerMono>
{
  public:
    using ChangeBooleanFunction::ChangeBooleanFunction;
    void execute() const override;
};

// Change layer's solo setting.
class ChangeLayerSolo final : public ChangeBooleanFunction<ChangeLayerSolo>
{
  public:
    using ChangeBooleanFunction::ChangeBooleanFunction;
    void execute() const override;
};

}  // namespace Backend::FunctionManagement::Functions
