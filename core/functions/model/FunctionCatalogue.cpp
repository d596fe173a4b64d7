#include "functions/model/FunctionCatalogue.h"

namespace Backend
{
namespace FunctionManagement
{

const KindRow* findFunctionKind(const std::string& typeName)
{
    return findKindRow(FUNCTION_KINDS.data(), FUNCTION_KINDS.size(), typeName);
}

}  // namespace FunctionManagement
}  // namespace Backend
