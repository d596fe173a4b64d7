/*
 * Gives the control change function its stored name and display label, and runs it by passing both
 * its type and its value to the core.
 */
#include "functions/selection/ChangeControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeControl::typeName()
{
    // Built once on the first call and returned by reference.
    static const std::string name("ChangeControl");
    return name;
}

const FunctionTypeInfo& ChangeControl::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Control", typeName()};
    return info;
}

void ChangeControl::execute() const
{
    pel->changeControl(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
