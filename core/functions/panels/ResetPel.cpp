/*
 * Gives the reset function its stored name and display label, and runs it by calling the core's
 * reset with no settings.
 */
#include "functions/panels/ResetPel.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ResetPel::typeName()
{
    // Built once on the first call and returned by reference.
    static const std::string name("ResetPel");
    return name;
}

const FunctionTypeInfo& ResetPel::getTypeInfo()
{
    static const FunctionTypeInfo info{"Reset PEL", typeName()};
    return info;
}

void ResetPel::execute() const
{
    pel->resetPel();
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
