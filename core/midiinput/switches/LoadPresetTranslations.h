#pragma once

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/model/LoadPresetSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

namespace Backend::MidiInput::TranslationManagement::Translations
{

// The kinds that load a named preset of one component; the file is read when the translation runs.
template <class Kind> class LoadPresetTranslation : public TranslationKind<Kind, LoadPresetSettingsType>
{
    using Base = TranslationKind<Kind, LoadPresetSettingsType>;

  public:
    explicit LoadPresetTranslation(PelIF* core = nullptr, const std::string& presetName = std::string())
        : Base(core)
        , preset(presetName)
    {
    }
    // The name is taken as it is.
    LoadPresetTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , preset(element.getAttribute("preset"))
    {
    }

    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent, xmlStringAttribute("preset", preset));
    }

    const std::string& getPresetName() const override { return preset; }
    void setPresetName(const std::string& name) override { preset = name; }

  protected:
    std::string preset;
};

// Load an oscillator preset.
class LoadOscillatorPreset final : public LoadPresetTranslation<LoadOscillatorPreset>
{
  public:
    using LoadPresetTranslation::LoadPresetTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Load a joystick preset.
class LoadJoystickInputPreset final : public LoadPresetTranslation<LoadJoystickInputPreset>
{
  public:
    using LoadPresetTranslation::LoadPresetTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Load a midi input preset.
class LoadMidiInputPreset final : public LoadPresetTranslation<LoadMidiInputPreset>
{
  public:
    using LoadPresetTranslation::LoadPresetTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Load a computer input preset.
class LoadComputerInputPreset final : public LoadPresetTranslation<LoadComputerInputPreset>
{
  public:
    using LoadPresetTranslation::LoadPresetTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Load a control preset.
class LoadControlPreset final : public LoadPresetTranslation<LoadControlPreset>
{
  public:
    using LoadPresetTranslation::LoadPresetTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Load a layer preset.
class LoadLayerPreset final : public LoadPresetTranslation<LoadLayerPreset>
{
  public:
    using LoadPresetTranslation::LoadPresetTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
