/*
 * Gives the program change function its stored name and display label, and runs it by passing only
 * its type to the core, with no value.
 */
#include "functions/selection/ChangeProgram.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeProgram::typeName()
{
    // Built once on the first call and shared by reference.
    static const std::string name("ChangeProgram");
    return name;
}

const FunctionTypeInfo& ChangeProgram::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Program", typeName()};
    return info;
}

void ChangeProgram::execute() const
{
    pel->changeProgram(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
