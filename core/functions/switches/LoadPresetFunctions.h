#pragma once

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/LoadPresetSettingsType.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// The kinds that load a named preset of one component; the name has no folder and no extension.
template <class Kind> class LoadPresetFunction : public FunctionKind<Kind, LoadPresetSettingsType>
{
    using Base = FunctionKind<Kind, LoadPresetSettingsType>;

  public:
    explicit LoadPresetFunction(PelIF* core, const std::string& presetName = std::string())
        : Base(core)
        , preset(presetName)
    {
    }
    LoadPresetFunction(PelIF* core, const XmlElement& element)
        : Base(core)
        , preset(element.getAttribute("preset"))
    {
    }

    const std::string& getPresetName() const override { return preset; }
    void setPresetName(const std::string& name) override { preset = name; }

    bool sameSettings(const Kind& other) const { return preset == other.preset; }
    std::string xmlAttributes() const { return xmlStringAttribute("preset", preset); }

  protected:
    std::string preset;
};

// Load an oscillator preset.
class LoadOscillatorPreset final : public LoadPresetFunction<LoadOscillatorPreset>
{
  public:
    using LoadPresetFunction::LoadPresetFunction;
    void execute() const override;
};

// Load a joystick preset.
class LoadJoystickInputPreset final : public LoadPresetFunction<LoadJoystickInputPreset>
{
  public:
    using LoadPresetFunction::LoadPresetFunction;
    void execute() const override;
};

// Load a midi input preset.
class LoadMidiInputPreset final : public LoadPresetFunction<LoadMidiInputPreset>
{
  public:
    using LoadPresetFunction::LoadPresetFunction;
    void execute() const override;
};

// Load a computer input preset.
class LoadComputerInputPreset final : public LoadPresetFunction<LoadComputerInputPreset>
{
  public:
    using LoadPresetFunction::LoadPresetFunction;
    void execute() const override;
};

// Load a control preset.
class LoadControlPreset final : public LoadPresetFunction<LoadControlPreset>
{
  public:
    using LoadPresetFunction::LoadPresetFunction;
    void execute() const override;
};

// Load a layer preset.
class LoadLayerPreset final : public LoadPresetFunction<LoadLayerPreset>
{
  public:
    using LoadPresetFunction::LoadPresetFunction;
    void execute() const override;
};

}  // namespace Backend::FunctionManagement::Functions
