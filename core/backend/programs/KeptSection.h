#pragma once

#include "backend/programs/ProgramSection.h"

#include <string>
#include <vector>

namespace Backend
{
// The section of a component the core does not hold yet: a program keeps what it had, written back as it was
// read, so that saving the program loses nothing. A program without the section writes it empty, which
// reads as the component's reset.
class KeptSection final : public ProgramSection
{
  public:
    explicit KeptSection(std::string tagName);

    const std::string& getTagName() const override { return tag; }
    void beginProgram() override { kept.clear(); }
    void read(const XmlElement& section) override;
    void write(std::ostream& out) const override;
    void reset() override { kept.clear(); }

  private:
    std::string tag;
    // The element texts of the current program, in document order.
    std::vector<std::string> kept;
};
}  // namespace Backend
