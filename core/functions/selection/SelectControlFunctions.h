/*
 * Defines a template base, parameterised by the concrete kind, that stores a control mode and a
 * value and answers the editor's capability questions from Kind::FLAGS. It also defines the four
 * kinds that supply those flags and an execute. Each constructor and setValue keep value at
 * RelativeFixedValue(true, 0) for kinds without a value, so comparisons and saving see one fixed
 * default. The mode is always stored and written; the value only where FLAGS.hasValue holds.
 */
#pragma once

#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/SelectControlSettingsType.h"
#include "functions/selection/SelectControlFlags.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// The four kinds that address user controls by a direction, the selection, one cell or all.
template <class Kind> class SelectControlFunction : public FunctionKind<Kind, SelectControlSettingsType>
{
    using Base = FunctionKind<Kind, SelectControlSettingsType>;

  public:
    // A new function starts in the kind's menu mode from FLAGS.defaultKind (RIGHT for
    // SelectControl, SELECTED for ChangeControl) with the value (true, 0).
    explicit SelectControlFunction(PelIF* core)
        : Base(core)
        , type(Kind::FLAGS.defaultKind)
        , value(true, 0)
    {
    }
    // The passed value is dropped for kinds without one, so two SendControlData functions with the
    // same mode compare equal whatever value they were given.
    SelectControlFunction(PelIF* core, const SelectControlType& typeValue,
                          const RelativeFixedValue& valueValue)
        : Base(core)
        , type(typeValue)
        , value(Kind::FLAGS.hasValue ? valueValue : RelativeFixedValue(true, 0))
    {
    }
    // The mode always comes from the "type" attribute, while "value" is read only when the kind
    // has a value; otherwise that attribute is never looked at.
    SelectControlFunction(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
        , value(Kind::FLAGS.hasValue ? RelativeFixedValue(element.getAttribute("value"))
                                     : RelativeFixedValue(true, 0))
    {
    }

    SelectControlType getType() const override { return type; }
    void setType(const SelectControlType& typeValue) override { type = typeValue; }
    RelativeFixedValue getValue() const override { return value; }
    // Ignored for kinds without a value, which keeps the default the constructors set.
    void setValue(const RelativeFixedValue& valueValue) override
    {
        if (Kind::FLAGS.hasValue)
        {
            value = valueValue;
        }
    }
    // All four capability answers are compile-time constants of the kind, so no instance can
    // differ from another of its kind.
    bool allowsDirections() const override { return Kind::FLAGS.allowsDirections; }
    bool allowsSelected() const override { return Kind::FLAGS.allowsSelected; }
    bool hasValue() const override { return Kind::FLAGS.hasValue; }
    bool allowsAll() const override { return Kind::FLAGS.allowsAll; }

    // Both fields are compared; for kinds without a value both sides hold the default, so only the
    // mode decides.
    bool sameSettings(const Kind& other) const { return type == other.type && value == other.value; }

    // The type attribute is always written and the value attribute only for kinds that have one,
    // matching what the XML constructor reads back.
    std::string xmlAttributes() const
    {
        std::string text = xmlItemAttribute("type", type);
        if (Kind::FLAGS.hasValue)
        {
            text += xmlItemAttribute("value", value);
        }
        return text;
    }

  protected:
    // The mode is stored for every kind, unlike the select base, which can leave it at its
    // default.
    SelectControlType type;
    RelativeFixedValue value;
};

// Select one or more controls.
class SelectControl final : public SelectControlFunction<SelectControl>
{
  public:
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{true, false, false, false, SelectControlType::RIGHT};
    using SelectControlFunction::SelectControlFunction;
    // Steps by direction only: neither the selection nor all is offered.
    void execute() const override;
};

// Positions cursor at selected control (Edit control's only).
class SetWidgetFocus final : public SelectControlFunction<SetWidgetFocus>
{
  public:
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{true, true, false, false, SelectControlType::RIGHT};
    using SelectControlFunction::SelectControlFunction;
    // Like SelectControl but also offers the selection.
    void execute() const override;
};

// Change a control's value.
class ChangeControl final : public SelectControlFunction<ChangeControl>
{
  public:
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{false, true, true, false, SelectControlType::SELECTED};
    using SelectControlFunction::SelectControlFunction;
    // The only control kind whose value is stored, compared and saved.
    void execute() const override;
};

// Send control data.
class SendControlData final : public SelectControlFunction<SendControlData>
{
  public:
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{false, true, false, true, SelectControlType::SELECTED};
    using SelectControlFunction::SelectControlFunction;
    // The only control kind that offers all controls.
    void execute() const override;
};

}  // namespace Backend::FunctionManagement::Functions
