/*
 * Gives the SelectControl kind its type name and display info, each built once and then reused.
 * Execute passes only the stored control mode to the core's selectControl.
 */
#include "functions/selection/SelectControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& SelectControl::typeName()
{
    static const std::string name("SelectControl");
    return name;
}

const FunctionTypeInfo& SelectControl::getTypeInfo()
{
    static const FunctionTypeInfo info{"Select Control", typeName()};
    return info;
}

void SelectControl::execute() const
{
    pel->selectControl(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
