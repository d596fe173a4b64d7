/*
 * Finds a function kind's catalogue row from its XML type name.
 */
#include "functions/model/FunctionCatalogue.h"

namespace Backend::FunctionManagement
{

const KindRow* findFunctionKind(const std::string& typeName)
{
    // Searches every row of FUNCTION_KINDS.
    return findKindRow(FUNCTION_KINDS.data(), FUNCTION_KINDS.size(), typeName);
}

}  // namespace Backend::FunctionManagement
