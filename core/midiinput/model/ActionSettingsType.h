#pragma once

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class ResetPel;
class ShowDefaultMidiOutMenu;
class ShowProgramMenu;
class ShowSaveDialog;
}  // namespace Translations

// The settings type of the kinds without settings: only its visitor.
class ActionSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::ResetPel& translation) = 0;
        virtual void visit(Translations::ShowDefaultMidiOutMenu& translation) = 0;
        virtual void visit(Translations::ShowProgramMenu& translation) = 0;
        virtual void visit(Translations::ShowSaveDialog& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;

  protected:
    ActionSettingsType() = default;
    ActionSettingsType(const ActionSettingsType&) = default;
    ActionSettingsType& operator=(const ActionSettingsType&) = default;
    ~ActionSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
