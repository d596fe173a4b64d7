#pragma once

#include "base/XmlItem.h"

#include <string>

namespace Backend::Layers
{
// A ratio of two whole numbers, each 1..99; scales velocities.
class Fraction final : public XmlItem
{
  public:
    Fraction() = default;
    // Numerator and denominator are each clamped into 1..99.
    Fraction(int numeratorValue, int denominatorValue);
    // "3/4", "3\4" or "3_4"; a lone number is over 1; each part clamped into 1..99.
    explicit Fraction(const std::string& text);

    int getNumerator() const { return numerator; }
    int getDenominator() const { return denominator; }
    double getValue() const { return static_cast<double>(numerator) / denominator; }
    bool isOne() const { return numerator == 1 && denominator == 1; }

    // "3/4": the display text.
    std::string toString() const;
    // "3_4": the text of the XML attribute.
    std::string toXmlString() const override;

    bool operator==(const Fraction& other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
    bool operator!=(const Fraction& other) const { return !(*this == other); }

  private:
    int numerator = 1;
    int denominator = 1;
};
}  // namespace Backend::Layers
