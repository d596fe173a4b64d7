#pragma once

#include "backend/programs/Version2Block.h"

#include <string>

namespace Backend
{
// The block of a component the core does not hold yet: its lines are passed over and its section is
// written empty (naming a preset, when one stands in for the missing data).
class SkippedVersion2Block final : public Version2Block
{
  public:
    // lineLetters: the first characters of the block's lines; preset: written as "preset" when not empty.
    SkippedVersion2Block(std::string tagName, std::string lineLetters, std::string preset = std::string());

    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override;
    void writeSection(std::ostream& out, int indent) const override;

  private:
    std::string tag;
    std::string letters;
    std::string presetName;
};
}  // namespace Backend
