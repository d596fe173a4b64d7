#pragma once

#include "backend/programs/ProgramSection.h"

#include <functional>
#include <string>

namespace Backend
{
// The section of a component the core holds: its reader, writer and reset, as the component offers them.
class ComponentSection final : public ProgramSection
{
  public:
    using Reader = std::function<void(const XmlElement&)>;
    using Writer = std::function<void(std::ostream&)>;
    using Resetter = std::function<void()>;

    ComponentSection(std::string tagName, Reader reader, Writer writer, Resetter resetter);

    const std::string& getTagName() const override { return tag; }
    void read(const XmlElement& section) override { reader(section); }
    void write(std::ostream& out) const override { writer(out); }
    void reset() override { resetter(); }

  private:
    std::string tag;
    Reader reader;
    Writer writer;
    Resetter resetter;
};
}  // namespace Backend
