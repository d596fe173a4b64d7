/*
 * Gives the SelectZone kind its type name and display info, each built once and then reused.
 * Execute passes only the stored mode to the core's selectZone.
 */
#include "functions/selection/SelectZone.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& SelectZone::typeName()
{
    static const std::string name("SelectZone");
    return name;
}

const FunctionTypeInfo& SelectZone::getTypeInfo()
{
    static const FunctionTypeInfo info{"Select Zone", typeName()};
    return info;
}

void SelectZone::execute() const
{
    pel->selectZone(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
