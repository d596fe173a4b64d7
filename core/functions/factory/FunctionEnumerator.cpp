/*
 * Walks the kinds' table in its own order and offers each row that has a display name to
 * addFunctionType.
 */
#include "functions/factory/FunctionEnumerator.h"

#include "functions/model/FunctionCatalogue.h"
#include "functions/model/FunctionTypeInfo.h"

namespace Backend::FunctionManagement
{

void FunctionEnumerator::enumerate()
{
    // A row with an empty display name stays out of the menus.
    for (const KindRow& row : FUNCTION_KINDS)
        if (*row.displayName != '\0')
            addFunctionType(FunctionTypeInfo{row.displayName, row.typeName});
}

}  // namespace Backend::FunctionManagement
