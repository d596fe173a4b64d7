#pragma once

#include "backend/programs/Version2Block.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

namespace Backend
{
class PelIF;

namespace ComputerInput
{
class ComputerInputManager;

// The computer keys' version-2 block ("K" lines, each with its "k" lines), put over the keys of the default
// preset. Without key lines the section names the default preset instead of holding keys.
class ComputerInputVersion2Block final : public Version2Block
{
  public:
    // Reads the default preset's keys through the component, which stays unchanged.
    ComputerInputVersion2Block(PelIF* core, const ComputerInputManager& computerInput);

    std::unique_ptr<Version2Block> clone() const override;
    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override;
    void writeSection(std::ostream& out, int indent) const override;

  private:
    PelIF* pel;
    KeyConfigurationMap keys;
    bool sawKeys = false;
};
}  // namespace ComputerInput
}  // namespace Backend
