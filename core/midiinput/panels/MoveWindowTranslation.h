#pragma once

#include "midiinput/model/MidiTranslationValue.h"
#include "midiinput/model/MoveWindowSettingsType.h"
#include "midiinput/model/TranslationKind.h"
#include "midiinput/model/TranslationTypeInfo.h"

#include <string>

class XmlElement;

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Moves PEL window: each coordinate a fixed position, a move by some pixels, or a data byte of the event
// scaled onto the virtual screen.
class MoveWindowTranslation final : public TranslationKind<MoveWindowTranslation, MoveWindowSettingsType>
{
  public:
    static constexpr int HELP_ID = 5270;

    MoveWindowTranslation();
    MoveWindowTranslation(PelIF* core, const XmlElement& element);

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void writeXml(std::ostream& out, int indent) const override;
    void translate(const MidiEngine::PelMidiMessage& input) override;

    MidiTranslationValue getX() const override { return x; }
    void setX(const MidiTranslationValue& xValue) override { x = xValue; }
    MidiTranslationValue getY() const override { return y; }
    void setY(const MidiTranslationValue& yValue) override { y = yValue; }

  private:
    MidiTranslationValue x;
    MidiTranslationValue y;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
