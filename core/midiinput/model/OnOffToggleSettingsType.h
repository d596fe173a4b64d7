/*
 * Declares the abstract settings interface for translation kinds whose only setting is an
 * OnOffToggle, together with a visitor. The visitor has one pure overload for each of the fourteen
 * kinds declared below. A caller holding only this interface can therefore reach the concrete kind
 * through accept without casting. getType returns a copy, so a change only takes effect through
 * setType.
 */
#pragma once

#include "base/OnOffToggle.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class ChangeGlobalKeyboard;
class ChangeMidiThru;
class ShowCc;
class ShowComputerInput;
class ShowControl;
class ShowDisplay;
class ShowHelp;
class ShowJoystickInput;
class ShowLayer;
class ShowMidiInput;
class ShowOscillator;
class ShowOutput;
class ShowSystem;
class ShowZone;
}  // namespace Translations

// The settings of the panel kinds, MIDI thru and the global keyboard: on, off or toggle.
class OnOffToggleSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::ChangeGlobalKeyboard& translation) = 0;
        virtual void visit(Translations::ChangeMidiThru& translation) = 0;
        virtual void visit(Translations::ShowSystem& translation) = 0;
        virtual void visit(Translations::ShowCc& translation) = 0;
        virtual void visit(Translations::ShowZone& translation) = 0;
        virtual void visit(Translations::ShowOutput& translation) = 0;
        virtual void visit(Translations::ShowDisplay& translation) = 0;
        virtual void visit(Translations::ShowHelp& translation) = 0;
        virtual void visit(Translations::ShowLayer& translation) = 0;
        virtual void visit(Translations::ShowControl& translation) = 0;
        virtual void visit(Translations::ShowComputerInput& translation) = 0;
        virtual void visit(Translations::ShowMidiInput& translation) = 0;
        virtual void visit(Translations::ShowJoystickInput& translation) = 0;
        virtual void visit(Translations::ShowOscillator& translation) = 0;

      protected:
        // Protected and non-virtual, so a visitor cannot be deleted through this base; derived
        // visitors alone construct and copy it.
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    virtual OnOffToggle getType() const = 0;
    virtual void setType(const OnOffToggle& type) = 0;

  protected:
    // The destructor is protected and non-virtual, so a settings object is never deleted through
    // this interface but through its concrete kind.
    OnOffToggleSettingsType() = default;
    OnOffToggleSettingsType(const OnOffToggleSettingsType&) = default;
    OnOffToggleSettingsType& operator=(const OnOffToggleSettingsType&) = default;
    ~OnOffToggleSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
