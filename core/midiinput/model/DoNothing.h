#pragma once

#include "midiinput/model/DoNothingSettingsType.h"
#include "midiinput/model/Translation.h"
#include "midiinput/model/TranslationTypeInfo.h"

#include <memory>
#include <string>

namespace Backend::MidiInput::TranslationManagement::Translations
{

// The kind that does nothing; it holds only its condition and no core interface.
class DoNothing final : public Translation, public DoNothingSettingsType
{
  public:
    DoNothing() = default;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
    // Shown by the editor for a list position past the first that holds no translation; never changed.
    static const DoNothing& doNothingTranslation();

    std::unique_ptr<Translation> clone() const override { return std::make_unique<DoNothing>(*this); }
    const std::string& getTypeName() const override { return typeName(); }
    void writeXml(std::ostream& out, int indent) const override;
    void accept(TranslationVisitor& visitor) override;
    void translate(const MidiEngine::PelMidiMessage&) override {}
    void setPelIF(PelIF*) override {}
    int getHelpId() const override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
