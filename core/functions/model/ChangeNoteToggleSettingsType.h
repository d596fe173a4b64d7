#pragma once

#include "base/NoteToggle.h"
#include "functions/model/SelectingSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
class ChangeLayerNoteToggle;
}  // namespace Functions

// The settings of the kind that sets the note-toggle mode of layers.
class ChangeNoteToggleSettingsType : public SelectingSettingsType<NoteToggle>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::ChangeLayerNoteToggle& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    virtual void accept(Visitor& visitor) = 0;

  protected:
    ChangeNoteToggleSettingsType() = default;
    ChangeNoteToggleSettingsType(const ChangeNoteToggleSettingsType&) = default;
    ChangeNoteToggleSettingsType& operator=(const ChangeNoteToggleSettingsType&) = default;
    ~ChangeNoteToggleSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
