#pragma once

#include "backend/programs/Version2Block.h"
#include "base/Key.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

#include <memory>
#include <string>
#include <vector>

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
    // The default preset's keys in the order they are written, each with its lines as written at the indent
    // asked last. Shared by the clones: every program of a bank writes them, and copying and writing them
    // again for each program made an import of thousands of programs take many seconds.
    struct DefaultKeys
    {
        KeyConfigurationMap keys;
        std::vector<const KeyConfiguration*> sorted;
        int writtenIndent = -1;
        std::vector<std::string> written;
    };

    void writeKeys(std::ostream& out, int indent) const;

    PelIF* pel;
    std::shared_ptr<DefaultKeys> defaults;
    // The program's own keys: they take the place of the default preset's keys of the same id.
    KeyConfigurationMap keys;
    bool sawKeys = false;
};
}  // namespace ComputerInput
}  // namespace Backend
