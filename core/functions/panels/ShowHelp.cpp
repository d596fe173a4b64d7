/*
 * Gives the help panel function its stored name and label, and runs it by letting showOrToggle
 * pick the core's help show or toggle call.
 */
#include "functions/panels/ShowHelp.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowHelp::typeName()
{
    // Built once and returned by reference.
    static const std::string name("ShowHelp");
    return name;
}

const FunctionTypeInfo& ShowHelp::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Help", typeName()};
    return info;
}

void ShowHelp::execute() const
{
    showOrToggle(&PelIF::showHelp, &PelIF::toggleHelp);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
