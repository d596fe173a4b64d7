/*
 * Declares the settings type shared by the flag-switching translations, built on
 * SelectingSettingsType with OnOffToggle as the value and SelectType as the selection. Its Visitor
 * has one pure overload for each of the four kinds, so a caller can act on the concrete kind
 * through accept. The constructors, copy operations and destructor are protected and the
 * destructor is not virtual, so the type serves only as a base and cannot be deleted through a
 * pointer to it.
 */
#pragma once

#include "base/OnOffToggle.h"
#include "functions/model/SelectingSettingsType.h"
#include "midiinput/model/TranslationSettingsType.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class ChangeLayerMono;
class ChangeLayerMute;
class ChangeLayerSolo;
class ChangeOscPlaying;
}  // namespace Translations

// The settings of the kinds that switch a flag of layers or oscillators.
class ChangeBooleanSettingsType
    : public FunctionManagement::SelectingSettingsType<OnOffToggle, SelectType, TranslationSettingsType>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::ChangeOscPlaying& translation) = 0;
        virtual void visit(Translations::ChangeLayerSolo& translation) = 0;
        virtual void visit(Translations::ChangeLayerMono& translation) = 0;
        virtual void visit(Translations::ChangeLayerMute& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;

  protected:
    ChangeBooleanSettingsType() = default;
    ChangeBooleanSettingsType(const ChangeBooleanSettingsType&) = default;
    ChangeBooleanSettingsType& operator=(const ChangeBooleanSettingsType&) = default;
    ~ChangeBooleanSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
