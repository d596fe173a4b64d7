/*
 * Declares the interface shared by the translations that load a preset by name. The preset name is
 * reached through getPresetName and setPresetName, and the Visitor has one pure overload for each
 * of the six loading kinds, so callers can act on the concrete kind through accept. The
 * constructors, copy operations and destructor are protected and the destructor is not virtual, so
 * the type serves only as a base and cannot be deleted through a pointer to it.
 */
#pragma once

#include <string>

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class LoadComputerInputPreset;
class LoadControlPreset;
class LoadJoystickInputPreset;
class LoadLayerPreset;
class LoadMidiInputPreset;
class LoadOscillatorPreset;
}  // namespace Translations

// The settings of the kinds that load a named preset.
class LoadPresetSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::LoadLayerPreset& translation) = 0;
        virtual void visit(Translations::LoadControlPreset& translation) = 0;
        virtual void visit(Translations::LoadJoystickInputPreset& translation) = 0;
        virtual void visit(Translations::LoadOscillatorPreset& translation) = 0;
        virtual void visit(Translations::LoadMidiInputPreset& translation) = 0;
        virtual void visit(Translations::LoadComputerInputPreset& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    // Without folder and extension.
    virtual const std::string& getPresetName() const = 0;
    virtual void setPresetName(const std::string& name) = 0;

  protected:
    LoadPresetSettingsType() = default;
    LoadPresetSettingsType(const LoadPresetSettingsType&) = default;
    LoadPresetSettingsType& operator=(const LoadPresetSettingsType&) = default;
    ~LoadPresetSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
