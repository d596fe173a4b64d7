/*
 * Declares the settings interface of the kinds whose one setting is an OnOffToggle. The editor
 * reads and writes it through getType and setType, and the nested Visitor dispatches among these
 * kinds.
 */
#pragma once

#include "base/OnOffToggle.h"
#include "functions/model/FunctionSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
// Forward declarations are enough since Visitor takes references; each class listed here has one
// overload there.
class ChangeGlobalKeyboard;
class ChangeMidiThru;
class ShowCc;
class ShowComputerInput;
class ShowControl;
class ShowDisplay;
class ShowHelp;
class ShowJoystick;
class ShowLayer;
class ShowMidiInput;
class ShowOscillator;
class ShowOutput;
class ShowSystem;
class ShowZone;
}  // namespace Functions

// The settings of the panel kinds, MIDI thru and the global keyboard: on, off or toggle.
class OnOffToggleSettingsType : public FunctionSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        // Overload order has no effect; dispatch goes by the kind class passed in.
        virtual void visit(Functions::ChangeGlobalKeyboard& function) = 0;
        virtual void visit(Functions::ChangeMidiThru& function) = 0;
        virtual void visit(Functions::ShowZone& function) = 0;
        virtual void visit(Functions::ShowSystem& function) = 0;
        virtual void visit(Functions::ShowOutput& function) = 0;
        virtual void visit(Functions::ShowOscillator& function) = 0;
        virtual void visit(Functions::ShowMidiInput& function) = 0;
        virtual void visit(Functions::ShowLayer& function) = 0;
        virtual void visit(Functions::ShowJoystick& function) = 0;
        virtual void visit(Functions::ShowHelp& function) = 0;
        virtual void visit(Functions::ShowDisplay& function) = 0;
        virtual void visit(Functions::ShowControl& function) = 0;
        virtual void visit(Functions::ShowComputerInput& function) = 0;
        virtual void visit(Functions::ShowCc& function) = 0;

      protected:
        // Protected: only derived visitors are built, and none is deleted through this base.
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    // FunctionKind implements this by casting to its Kind and calling visit; the using line above
    // keeps the FunctionSettingsTypeVisitor overload visible.
    virtual void accept(Visitor& visitor) = 0;
    // Returned by value: a change takes effect only through setType.
    virtual OnOffToggle getType() const = 0;
    virtual void setType(const OnOffToggle& type) = 0;

  protected:
    // Protected: built and copied only as a base of a kind, never deleted through this type.
    OnOffToggleSettingsType() = default;
    OnOffToggleSettingsType(const OnOffToggleSettingsType&) = default;
    OnOffToggleSettingsType& operator=(const OnOffToggleSettingsType&) = default;
    ~OnOffToggleSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
