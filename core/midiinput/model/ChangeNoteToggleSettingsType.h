#pragma once

#include "base/NoteToggle.h"
#include "base/SelectType.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{
class ChangeLayerNoteToggle;
}  // namespace Translations

// The settings of the kind that sets the note-toggle mode of layers.
class ChangeNoteToggleSettingsType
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
    virtual SelectType getType() const = 0;
    virtual void setType(const SelectType& type) = 0;
    virtual NoteToggle getValue() const = 0;
    virtual void setValue(const NoteToggle& value) = 0;
    virtual bool hasType() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool allowsUpDown() const = 0;
    virtual bool allowsSelected() const = 0;
    virtual bool allowsSpecific() const = 0;
    virtual bool allowsAll() const = 0;

  protected:
    ChangeNoteToggleSettingsType() = default;
    ChangeNoteToggleSettingsType(const ChangeNoteToggleSettingsType&) = default;
    ChangeNoteToggleSettingsType& operator=(const ChangeNoteToggleSettingsType&) = default;
    ~ChangeNoteToggleSettingsType() = default;
};

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
