#pragma once

#include "midiinput/model/MidiTranslationValue.h"
#include "midiinput/model/MoveWindowSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

class XmlElement;

namespace Backend::MidiInput::TranslationManagement::Translations
{

// Moves PEL window: each coordinate a fixed position, a move by some pixels, or a data byte of the event
// scaled onto the virtual screen.
class MoveWindowTranslation final : public TranslationKind<MoveWindowTranslation, MoveWindowSettingsType>
{
  public:
    MoveWindowTranslation();
    MoveWindowTranslation(PelIF* core, const XmlElement& element);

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

}  // namespace Backend::MidiInput::TranslationManagement::Translations
