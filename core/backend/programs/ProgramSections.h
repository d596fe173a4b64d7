#pragma once

#include "backend/programs/ComponentSection.h"
#include "backend/programs/ProgramSection.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Backend
{
// The sections of a program, in the order they are written and reset when a program lacks them. Each
// component registers its own section once; the core reads and writes programs through this list.
class ProgramSections
{
  public:
    void add(std::unique_ptr<ProgramSection> section);
    void add(std::string tagName, ComponentSection::Reader reader, ComponentSection::Writer writer,
             ComponentSection::Resetter resetter);

    // Hands each child of a Program element to the section of its tag, in document order (other children
    // are passed over), then resets, in order, every section the program lacks.
    void read(const XmlElement& program) const;
    // Every section, in order.
    void write(std::ostream& out) const;

    // The tag names in order.
    std::vector<std::string> getTagNames() const;

  private:
    std::vector<std::unique_ptr<ProgramSection>> sections;
};
}  // namespace Backend
