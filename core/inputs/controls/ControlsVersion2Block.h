#pragma once

#include "backend/programs/Version2Block.h"
#include "inputs/controls/ControlMap.h"

namespace Backend::Controls
{
// The controls' version-2 block ("C" lines, each with its "c" lines).
class ControlsVersion2Block final : public Version2Block
{
  public:
    std::unique_ptr<Version2Block> clone() const override;
    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override;
    void writeSection(std::ostream& out, int indent) const override;

  private:
    ControlMap controls;
};
}  // namespace Backend::Controls
