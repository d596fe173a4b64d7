/*
 * Scans the rows in order for an exact type-name match, returning the first, or null when count is
 * 0 or none matches.
 */
#include "functions/model/KindCatalogue.h"

namespace Backend::FunctionManagement
{

const KindRow* findKindRow(const KindRow* rows, size_t count, const std::string& typeName)
{
    for (size_t i = 0; i < count; ++i)
        if (typeName == rows[i].typeName)
            return &rows[i];
    return nullptr;
}

}  // namespace Backend::FunctionManagement
