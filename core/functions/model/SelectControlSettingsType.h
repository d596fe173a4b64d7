#pragma once

#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "functions/model/FunctionSettingsType.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{
class ChangeControl;
class SelectControl;
class SendControlData;
class SetWidgetFocus;
}  // namespace Functions

// The settings of the kinds that address user controls.
class SelectControlSettingsType : public FunctionSettingsType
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
    virtual SelectControlType getType() const = 0;
    virtual void setType(const SelectControlType& type) = 0;
    // Kinds without a value answer relative 0 and ignore the setter.
    virtual RelativeFixedValue getValue() const = 0;
    virtual void setValue(const RelativeFixedValue& value) = 0;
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

}  // namespace FunctionManagement
}  // namespace Backend
