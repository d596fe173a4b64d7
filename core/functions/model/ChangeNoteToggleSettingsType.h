#pragma once

#include "base/NoteToggle.h"
#include "base/SelectType.h"
#include "functions/model/FunctionSettingsType.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{
class ChangeLayerNoteToggle;
}  // namespace Functions

// The settings of the kind that sets the note-toggle mode of layers.
class ChangeNoteToggleSettingsType : public FunctionSettingsType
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

}  // namespace FunctionManagement
}  // namespace Backend
