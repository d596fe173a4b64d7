#pragma once

#include "base/XmlItem.h"

#include <string>

// The waveform of an oscillator.
class OscillatorType final : public XmlItem
{
  public:
    static constexpr int NONE = -1;
    static constexpr int SINE = 0;
    static constexpr int TRIANGLE = 1;
    static constexpr int SAWTOOTH = 2;
    static constexpr int PULSE = 3;
    static constexpr int RANDOM = 4;

    OscillatorType() = default;
    explicit OscillatorType(int waveform)
        : type(waveform)
    {
    }
    // "sin", "tri", "saw", "pulse" or "random"; any other text is NONE.
    explicit OscillatorType(const std::string& text);

    int getType() const { return type; }

    std::string toXmlString() const override;

    bool operator==(const OscillatorType& other) const { return type == other.type; }
    bool operator!=(const OscillatorType& other) const { return type != other.type; }

  private:
    int type = NONE;
};
