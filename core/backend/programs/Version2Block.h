#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Backend
{
// One component's data in one version-2 conversion: the lines of its block (chosen by the block's first
// character) read into a temporary copy of the component, written out as its section or preset root. An
// import makes one empty block of each kind and gives every program a clone of it, so that what a block reads
// when it is made (a default preset, the presets it names) is read once per import, not once per program.
class Version2Block
{
  public:
    // What the blocks of a version-2 program say about the program itself.
    struct ProgramValues
    {
        int tempo = 120;
        int tempoSource = -1;
    };

    virtual ~Version2Block() = default;

    // A copy of this block as it was made; what the block has read from preset files stays shared.
    virtual std::unique_ptr<Version2Block> clone() const = 0;

    // Reads the block that firstLine begins; answers the first line after it, empty at the end of the input.
    virtual std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) = 0;
    // The data read so far as the component's section with "merge" "false", its lines at indent.
    virtual void writeSection(std::ostream& out, int indent) const = 0;

  protected:
    Version2Block() = default;
    Version2Block(const Version2Block&) = default;
    Version2Block& operator=(const Version2Block&) = default;
};
}  // namespace Backend
