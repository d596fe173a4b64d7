#pragma once

#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "functions/model/TypedSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
class ChangeControl;
class SelectControl;
class SendControlData;
class SetWidgetFocus;
}  // namespace Functions

// The settings of the kinds that address user controls.
class SelectControlSettingsType : public TypedSettingsType<SelectControlType, RelativeFixedValue>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::SendControlData& function) = 0;
        virtual void visit(Functions::SetWidgetFocus& function) = 0;
        virtual void visit(Functions::SelectControl& function) = 0;
        virtual void visit(Functions::ChangeControl& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    virtual void accept(Visitor& visitor) = 0;
    // Kinds without a value answer relative 0 from getValue and ignore setValue.
    // What the settings editor offers besides a cell.
    virtual bool allowsDirections() const = 0;
    virtual bool allowsSelected() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool allowsAll() const = 0;

  protected:
    SelectControlSettingsType() = default;
    SelectControlSettingsType(const SelectControlSettingsType&) = default;
    SelectControlSettingsType& operator=(const SelectControlSettingsType&) = default;
    ~SelectControlSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
