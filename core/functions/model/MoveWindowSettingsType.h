/*
 * Declares the settings interface of the window-moving kind. The editor reads and sets its x and y
 * through it, and its Visitor has a single overload for that kind.
 */
#pragma once

#include "base/RelativeFixedValue.h"
#include "functions/model/FunctionSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
class MoveWindowFunction;
}  // namespace Functions

// The settings of the kind that moves the main window.
class MoveWindowSettingsType : public FunctionSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::MoveWindowFunction& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    // FunctionKind implements this by casting to its Kind and calling the one visit.
    virtual void accept(Visitor& visitor) = 0;
    // Each coordinate is returned by value, so a change takes effect only through the matching
    // setter.
    virtual RelativeFixedValue getX() const = 0;
    virtual void setX(const RelativeFixedValue& x) = 0;
    virtual RelativeFixedValue getY() const = 0;
    virtual void setY(const RelativeFixedValue& y) = 0;

  protected:
    MoveWindowSettingsType() = default;
    MoveWindowSettingsType(const MoveWindowSettingsType&) = default;
    MoveWindowSettingsType& operator=(const MoveWindowSettingsType&) = default;
    ~MoveWindowSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
