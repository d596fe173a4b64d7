/*
 * Moves the tag and the component's reader, writer and resetter into the section, whose overrides
 * call them unchanged.
 */
#include "backend/programs/ComponentSection.h"

#include <utility>

namespace Backend
{
ComponentSection::ComponentSection(std::string tagName, Reader read, Writer write, Resetter reset)
    : tag(std::move(tagName))
    , reader(std::move(read))
    , writer(std::move(write))
    , resetter(std::move(reset))
{
}
}  // namespace Backend
