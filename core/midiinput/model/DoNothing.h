#pragma once

#include "midiinput/model/DoNothingSettingsType.h"
#include "midiinput/model/Translation.h"
#include "midiinput/model/TranslationTypeInfo.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// The kind that does nothing; it holds only its condition and no core interface.
class DoNothing final : public Translation, public DoNothingSettingsType
{
  public:
    static constexpr int HELP_ID = 5450;

    DoNothing() = default;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
    // Shown by the editor for a list position past the first that holds no translation; never changed.
    static const DoNothing& doNothingTranslation();

    Translation* clone() const override { return new DoNothing(*this); }
    const std::string& getTypeName() const override { return typeName(); }
    void writeXml(std::ostream& out, int indent) const override;
    void accept(TranslationVisitor& visitor) override;
    void translate(const MidiEngine::PelMidiMessage&) override {}
    void setPelIF(PelIF*) override {}
    int getHelpId() const override { return HELP_ID; }
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
