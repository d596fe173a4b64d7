#pragma once

#include <iosfwd>
#include <string>

class XmlElement;

namespace Backend
{
// One component's section of a program (the "Oscillators", "Layers" ... child of a Program element). The
// core reads, writes and resets every program through the sections registered with it, in their order.
class ProgramSection
{
  public:
    virtual ~ProgramSection() = default;

    virtual const std::string& getTagName() const = 0;
    // Before the sections of one program are read.
    virtual void beginProgram() {}
    // Each section element of the program in document order; a section found twice is read twice.
    virtual void read(const XmlElement& section) = 0;
    // The whole section at indent 1.
    virtual void write(std::ostream& out) const = 0;
    // The program has no such section.
    virtual void reset() = 0;

  protected:
    ProgramSection() = default;
    ProgramSection(const ProgramSection&) = default;
    ProgramSection& operator=(const ProgramSection&) = default;
};
}  // namespace Backend
