#pragma once

#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/SelectSettingsType.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// Which settings a select kind has and which modes the editor offers for it.
struct SelectFlags
{
    bool hasType;
    bool hasValue;
    bool allowsUpDown;
    bool allowsSelected;
    bool allowsSpecific;
    bool allowsAll;
};

// The eleven kinds that address programs, outputs, zones, layers, oscillators or the tempo by a mode, some
// with a value; Kind::FLAGS says which. A setting the kind lacks reads as its default and is not stored.
template <class Kind> class SelectFunction : public FunctionKind<Kind, SelectSettingsType>
{
    using Base = FunctionKind<Kind, SelectSettingsType>;

  public:
    // The menu's defaults: kinds with a value change the selected items by relative 0, the others step up;
    // a kind without a mode keeps up.
    explicit SelectFunction(PelIF* core)
        : Base(core)
        , type(Kind::FLAGS.hasType && Kind::FLAGS.hasValue ? SelectType::SELECTED : SelectType::UP)
        , value(true, 0)
    {
    }
    SelectFunction(PelIF* core, const SelectType& typeValue, const RelativeFixedValue& valueValue)
        : Base(core)
        , type(Kind::FLAGS.hasType ? typeValue : SelectType())
        , value(Kind::FLAGS.hasValue ? valueValue : RelativeFixedValue(true, 0))
    {
    }
    SelectFunction(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(Kind::FLAGS.hasType ? SelectType(element.getAttribute("type")) : SelectType())
        , value(Kind::FLAGS.hasValue ? RelativeFixedValue(element.getAttribute("value"))
                                     : RelativeFixedValue(true, 0))
    {
    }

    SelectType getType() const override { return type; }
    void setType(const SelectType& typeValue) override
    {
        if (Kind::FLAGS.hasType)
        {
            type = typeValue;
        }
    }
    RelativeFixedValue getValue() const override { return value; }
    void setValue(const RelativeFixedValue& valueValue) override
    {
        if (Kind::FLAGS.hasValue)
        {
            value = valueValue;
        }
    }
    bool hasType() const override { return Kind::FLAGS.hasType; }
    bool hasValue() const override { return Kind::FLAGS.hasValue; }
    bool allowsUpDown() const override { return Kind::FLAGS.allowsUpDown; }
    bool allowsSelected() const override { return Kind::FLAGS.allowsSelected; }
    bool allowsSpecific() const override { return Kind::FLAGS.allowsSpecific; }
    bool allowsAll() const override { return Kind::FLAGS.allowsAll; }

    bool sameSettings(const Kind& other) const { return type == other.type && value == other.value; }

    std::string xmlAttributes() const
    {
        std::string text;
        if (Kind::FLAGS.hasType)
        {
            text += xmlItemAttribute("type", type);
        }
        if (Kind::FLAGS.hasValue)
        {
            text += xmlItemAttribute("value", value);
        }
        return text;
    }

  protected:
    SelectType type;
    RelativeFixedValue value;
};

// Change PEL program.
class ChangeProgram final : public SelectFunction<ChangeProgram>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Change PEL's default midi output.
class ChangeDefaultMidiOutput final : public SelectFunction<ChangeDefaultMidiOutput>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Change temo.
class ChangeTempo final : public SelectFunction<ChangeTempo>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{false, true, false, false, false, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Data select one or more oscillators.
class DataSelectOsc final : public SelectFunction<DataSelectOsc>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Change oscillator speed.
class ChangeOscSpeed final : public SelectFunction<ChangeOscSpeed>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, true, false, true, true, true};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Select one or more zones.
class SelectZone final : public SelectFunction<SelectZone>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Change zone transpose setting.
class ChangeZoneTranspose final : public SelectFunction<ChangeZoneTranspose>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, true, false, true, true, true};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Data select one or more layers.
class DataSelectLayer final : public SelectFunction<DataSelectLayer>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Edit select one or more layers.
class EditSelectLayer final : public SelectFunction<EditSelectLayer>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Change layer's transpose setting.
class ChangeLayerTranspose final : public SelectFunction<ChangeLayerTranspose>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, true, false, true, true, true};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

// Change layer's velocity setting.
class ChangeLayerVelocity final : public SelectFunction<ChangeLayerVelocity>
{
  public:
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, true, false, true, true, true};
    using SelectFunction::SelectFunction;
    void execute() const override;
};

}  // namespace Backend::FunctionManagement::Functions
