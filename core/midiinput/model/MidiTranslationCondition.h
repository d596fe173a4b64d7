#pragma once

#include "base/MidiMessage.h"
#include "base/XmlItem.h"

#include <string>

namespace Backend::MidiInput::TranslationManagement
{
// Whether a translation runs for an incoming message: a data byte compared with a number, or no test.
class MidiTranslationCondition final : public XmlItem
{
  public:
    static constexpr int OFF = 0;
    static constexpr int D1 = 1;
    static constexpr int D2 = 2;

    static constexpr int LT = 0;
    static constexpr int GT = 1;
    static constexpr int LE = 2;
    static constexpr int GE = 3;
    static constexpr int EQ = 4;
    static constexpr int NE = 5;

    MidiTranslationCondition() = default;
    MidiTranslationCondition(int whichByte, int comparison, int number)
        : which(whichByte)
        , op(comparison)
        , value(number)
    {
    }
    // "Off", or "D1"/"D2", a comparison word and a number; an unknown word compares with eq.
    explicit MidiTranslationCondition(const std::string& text);

    std::string toXmlString() const override;
    bool holds(const Backend::MidiEngine::MidiMessage& message) const;

    int getWhich() const { return which; }
    void setWhich(int whichByte) { which = whichByte; }
    int getOp() const { return op; }
    void setOp(int comparison) { op = comparison; }
    int getValue() const { return value; }
    void setValue(int number) { value = number; }

    bool operator==(const MidiTranslationCondition& other) const
    {
        return which == other.which && op == other.op && value == other.value;
    }
    bool operator!=(const MidiTranslationCondition& other) const { return !(*this == other); }

  private:
    int which = OFF;
    int op = GT;
    int value = 0;
};
}  // namespace Backend::MidiInput::TranslationManagement
