#pragma once

#include "base/XmlWriter.h"
#include "midiinput/model/LoadPresetSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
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

    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent, xmlStringAttribute("preset", preset));
    }

    const std::string& getPresetName() const override { return preset; }
    void setPresetName(const std::string& name) override { preset = name; }

  protected:
    std::string preset;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
