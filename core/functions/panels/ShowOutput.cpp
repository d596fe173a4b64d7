/*
 * Gives the output panel function its stored name and label, and runs it through showOrToggle with
 * the core's output show and toggle calls.
 */
#include "functions/panels/ShowOutput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowOutput::typeName()
{
    // Built on the first call and shared by reference.
    static const std::string name("ShowOutput");
    return name;
}

const FunctionTypeInfo& ShowOutput::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Output", typeName()};
    return info;
}

void ShowOutput::execute() const
{
    showOrToggle(&PelIF::showOutput, &PelIF::toggleOutput);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
