#pragma once

#include "backend/programs/Version2Block.h"
#include "midiinput/events/MidiEventConfigurationMap.h"

namespace Backend::MidiInput
{
// The MIDI input's version-2 block ("I" lines, each with its "E" event lines and their "e" translation
// lines).
class MidiInputVersion2Block final : public Version2Block
{
  public:
    std::unique_ptr<Version2Block> clone() const override;
    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override;
    void writeSection(std::ostream& out, int indent) const override;

  private:
    MidiEventConfigurationMap rules;
};
}  // namespace Backend::MidiInput
