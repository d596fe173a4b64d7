/*
 * Declares the settings interface shared by the preset-loading kinds. The editor reads and writes
 * the preset name through it, and its nested Visitor dispatches among those kinds through accept.
 */
#pragma once

#include "functions/model/FunctionSettingsType.h"

#include <string>

namespace Backend::FunctionManagement
{
namespace Functions
{
class LoadComputerInputPreset;
class LoadControlPreset;
class LoadJoystickInputPreset;
class LoadLayerPreset;
class LoadMidiInputPreset;
class LoadOscillatorPreset;
}  // namespace Functions

// The settings of the kinds that load a named preset.
class LoadPresetSettingsType : public FunctionSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::LoadOscillatorPreset& function) = 0;
        virtual void visit(Functions::LoadMidiInputPreset& function) = 0;
        virtual void visit(Functions::LoadLayerPreset& function) = 0;
        virtual void visit(Functions::LoadJoystickInputPreset& function) = 0;
        virtual void visit(Functions::LoadControlPreset& function) = 0;
        virtual void visit(Functions::LoadComputerInputPreset& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    // FunctionKind implements this by casting to its Kind and calling visit, so each kind deriving
    // from this type needs an overload in Visitor. The using line above keeps the base accept from
    // being hidden.
    virtual void accept(Visitor& visitor) = 0;
    // Without folder and extension.
    virtual const std::string& getPresetName() const = 0;
    virtual void setPresetName(const std::string& name) = 0;

  protected:
    // Protected: built only as a base of a kind, and never deleted through this type.
    LoadPresetSettingsType() = default;
    LoadPresetSettingsType(const LoadPresetSettingsType&) = default;
    LoadPresetSettingsType& operator=(const LoadPresetSettingsType&) = default;
    ~LoadPresetSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
