#pragma once

#include "base/NoteToggle.h"
#include "functions/model/SelectingSettingsType.h"
#include "midiinput/model/TranslationSettingsType.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class ChangeLayerNoteToggle;
}  // namespace Translations

// The settings of the kind that sets the note-toggle mode of layers.
class ChangeNoteToggleSettingsType
    : public FunctionManagement::SelectingSettingsType<NoteToggle, SelectType, TranslationSettingsType>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::ChangeLayerNoteToggle& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;

  protected:
    ChangeNoteToggleSettingsType() = default;
    ChangeNoteToggleSettingsType(const ChangeNoteToggleSettingsType&) = default;
    ChangeNoteToggleSettingsType& operator=(const ChangeNoteToggleSettingsType&) = default;
    ~ChangeNoteToggleSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
