#pragma once

#include "base/MidiMessage.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/XmlItem.h"

#include <string>

namespace Backend::MidiInput::TranslationManagement
{
// Where a number a translation needs comes from: a data byte of the incoming message (with an offset), a
// stored number, or, for the selection translations, a direction, the selected item or all items.
class MidiTranslationValue final : public XmlItem
{
  public:
    static constexpr int UP = 0;
    static constexpr int DOWN = 1;
    static constexpr int SELECTED = 2;
    static constexpr int ALL = 3;
    static constexpr int USE_D1 = 4;
    static constexpr int USE_D2 = 5;
    static constexpr int D1_RELATIVE = 6;
    static constexpr int D2_RELATIVE = 7;
    static constexpr int SPECIFIC = 8;

    MidiTranslationValue() = default;
    MidiTranslationValue(int valueMode, const RelativeFixedValue& stored)
        : mode(valueMode)
        , number(stored)
    {
    }
    explicit MidiTranslationValue(const std::string& text);

    std::string toXmlString() const override;
    // Up, down and selected have no number: they give fixed 0.
    RelativeFixedValue evaluate(const Backend::MidiEngine::MidiMessage& message) const;
    SelectType toSelectType(const Backend::MidiEngine::PelMidiMessage& message) const;

    int getMode() const { return mode; }
    void setMode(int valueMode) { mode = valueMode; }
    const RelativeFixedValue& getNumber() const { return number; }
    void setNumber(const RelativeFixedValue& stored) { number = stored; }

    bool operator==(const MidiTranslationValue& other) const
    {
        return mode == other.mode && number == other.number;
    }
    bool operator!=(const MidiTranslationValue& other) const { return !(*this == other); }

  private:
    int mode = USE_D2;
    RelativeFixedValue number;
};
}  // namespace Backend::MidiInput::TranslationManagement
