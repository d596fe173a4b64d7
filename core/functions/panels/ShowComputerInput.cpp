/*
 * Gives the computer input panel function its stored name and display label, and runs it by
 * letting showOrToggle pick the core's show or toggle call from its type.
 */
#include "functions/panels/ShowComputerInput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowComputerInput::typeName()
{
    // Made once on the first call and shared by reference.
    static const std::string name("ShowComputerInput");
    return name;
}

const FunctionTypeInfo& ShowComputerInput::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Computer Input", typeName()};
    return info;
}

void ShowComputerInput::execute() const
{
    showOrToggle(&PelIF::showComputerInput, &PelIF::toggleComputerInput);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
