#pragma once

#include "functions/model/SelectingSettingsType.h"
#include "midiinput/model/MidiTranslationValue.h"
#include "midiinput/model/TranslationSettingsType.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class ChangeDefaultMidiOutput;
class ChangeLayerTranspose;
class ChangeLayerVelocity;
class ChangeOscSpeed;
class ChangeProgram;
class ChangeTempo;
class ChangeZoneTranspose;
class DataSelectLayer;
class DataSelectOscillator;
class EditSelectLayer;
class SelectZone;
}  // namespace Translations

// The settings of the kinds that address programs, outputs, zones, layers, oscillators or the tempo, each
// setting possibly taken from the incoming event.
class SelectSettingsType
    : public FunctionManagement::SelectingSettingsType<MidiTranslationValue, MidiTranslationValue,
                                                       TranslationSettingsType>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::ChangeTempo& translation) = 0;
        virtual void visit(Translations::DataSelectOscillator& translation) = 0;
        virtual void visit(Translations::SelectZone& translation) = 0;
        virtual void visit(Translations::DataSelectLayer& translation) = 0;
        virtual void visit(Translations::EditSelectLayer& translation) = 0;
        virtual void visit(Translations::ChangeDefaultMidiOutput& translation) = 0;
        virtual void visit(Translations::ChangeProgram& translation) = 0;
        virtual void visit(Translations::ChangeLayerVelocity& translation) = 0;
        virtual void visit(Translations::ChangeLayerTranspose& translation) = 0;
        virtual void visit(Translations::ChangeZoneTranspose& translation) = 0;
        virtual void visit(Translations::ChangeOscSpeed& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    // A setting the kind lacks answers "D2" and ignores the setter.
    // What the settings editor offers for the kind besides the common accessors.
    virtual bool allowsUseD1() const = 0;
    virtual bool allowsUseD2() const = 0;
    virtual bool allowsD1Relative() const = 0;
    virtual bool allowsD2Relative() const = 0;

  protected:
    SelectSettingsType() = default;
    SelectSettingsType(const SelectSettingsType&) = default;
    SelectSettingsType& operator=(const SelectSettingsType&) = default;
    ~SelectSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
