/*
 * Keeps the registered sections in registration order; the overload taking callables wraps them in
 * a ComponentSection. read runs in three passes: beginProgram on every section, then each child of
 * the Program element goes to the first section with its tag, then reset on every section that got
 * no child. write and getTagNames follow the same order.
 */
#include "backend/programs/ProgramSections.h"

#include "base/XmlElement.h"

#include <utility>

namespace Backend
{
void ProgramSections::add(std::unique_ptr<ProgramSection> section)
{
    sections.push_back(std::move(section));
}

void ProgramSections::add(std::string tagName, ComponentSection::Reader reader,
                          ComponentSection::Writer writer, ComponentSection::Resetter resetter)
{
    add(std::make_unique<ComponentSection>(std::move(tagName), std::move(reader), std::move(writer),
                                           std::move(resetter)));
}

void ProgramSections::read(const XmlElement& program) const
{
    // Indexed like sections, marking which received at least one child.
    std::vector<bool> seen(sections.size(), false);
    for (const std::unique_ptr<ProgramSection>& section : sections)
        section->beginProgram();
    for (XmlElement child = program.begin(); child != program.end(); child.next())
    {
        const std::string tag = child.getTagName();
        for (size_t i = 0; i < sections.size(); ++i)
        {
            // Only the first section with a tag is used, so a later section with the same tag
            // never reads.
            if (sections[i]->getTagName() == tag)
            {
                sections[i]->read(child);
                seen[i] = true;
                break;
            }
        }
    }
    // Resets come after all children were read, in registration order.
    for (size_t i = 0; i < sections.size(); ++i)
    {
        if (!seen[i])
            sections[i]->reset();
    }
}

void ProgramSections::write(std::ostream& out) const
{
    for (const std::unique_ptr<ProgramSection>& section : sections)
        section->write(out);
}

std::vector<std::string> ProgramSections::getTagNames() const
{
    std::vector<std::string> names;
    for (const std::unique_ptr<ProgramSection>& section : sections)
        names.push_back(section->getTagName());
    return names;
}
}  // namespace Backend
