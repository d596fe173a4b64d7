#pragma once

#include "midiinput/model/MidiTranslationValue.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class MoveWindowTranslation;
}  // namespace Translations

// The window position, each coordinate fixed or relative, possibly taken from a data byte.
class MoveWindowSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::MoveWindowTranslation& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    virtual MidiTranslationValue getX() const = 0;
    virtual void setX(const MidiTranslationValue& x) = 0;
    virtual MidiTranslationValue getY() const = 0;
    virtual void setY(const MidiTranslationValue& y) = 0;

  protected:
    MoveWindowSettingsType() = default;
    MoveWindowSettingsType(const MoveWindowSettingsType&) = default;
    MoveWindowSettingsType& operator=(const MoveWindowSettingsType&) = default;
    ~MoveWindowSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
