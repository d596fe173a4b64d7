#pragma once

#include "base/SelectControlType.h"
#include "functions/model/TypedSettingsType.h"
#include "midiinput/model/MidiTranslationValue.h"
#include "midiinput/model/TranslationSettingsType.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class ChangeControl;
class SelectControl;
class SendControlData;
class SetWidgetFocus;
}  // namespace Translations

// The settings of the kinds that address user controls.
class SelectControlSettingsType
    : public FunctionManagement::TypedSettingsType<SelectControlType, MidiTranslationValue,
                                                   TranslationSettingsType>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::SendControlData& translation) = 0;
        virtual void visit(Translations::SetWidgetFocus& translation) = 0;
        virtual void visit(Translations::SelectControl& translation) = 0;
        virtual void visit(Translations::ChangeControl& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    // Kinds without a value answer "D2" from getValue and ignore setValue.
    // What the settings editor offers besides a cell.
    virtual bool allowsDirections() const = 0;
    virtual bool allowsSelected() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool allowsAll() const = 0;

  protected:
    SelectControlSettingsType() = default;
    SelectControlSettingsType(const SelectControlSettingsType&) = default;
    SelectControlSettingsType& operator=(const SelectControlSettingsType&) = default;
    ~SelectControlSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
