/*
 * A settings type for the four catalogue kinds marked S::ACTION, which have nothing to set. Such a
 * function's accept(Visitor&) calls back the visit overload for its own class, so one visitor
 * covers exactly these kinds.
 */
#pragma once

#include "functions/model/FunctionSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
// Declarations alone let the visitor name these classes without including their headers.
class ResetPel;
class ShowDefaultMidiOutputMenu;
class ShowProgramMenu;
class ShowSaveDialog;
}  // namespace Functions

// The kinds without settings.
class ActionSettingsType : public FunctionSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::ResetPel& function) = 0;
        virtual void visit(Functions::ShowDefaultMidiOutputMenu& function) = 0;
        virtual void visit(Functions::ShowProgramMenu& function) = 0;
        virtual void visit(Functions::ShowSaveDialog& function) = 0;

      protected:
        // Protected: visitors exist only as subclasses and are never deleted through this base.
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    // The using line keeps the base's accept overloads visible beside this one instead of hidden
    // by it.
    virtual void accept(Visitor& visitor) = 0;

  protected:
    // Only subclasses can build, copy or destroy this type.
    ActionSettingsType() = default;
    ActionSettingsType(const ActionSettingsType&) = default;
    ActionSettingsType& operator=(const ActionSettingsType&) = default;
    ~ActionSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
