/*
 * Gives the display panel function its stored name and label, and runs it through showOrToggle
 * with the core's display show and toggle calls.
 */
#include "functions/panels/ShowDisplay.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowDisplay::typeName()
{
    // Built on the first call and shared by reference.
    static const std::string name("ShowDisplay");
    return name;
}

const FunctionTypeInfo& ShowDisplay::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Display", typeName()};
    return info;
}

void ShowDisplay::execute() const
{
    showOrToggle(&PelIF::showDisplay, &PelIF::toggleDisplay);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
