/*
 * Gives the control panel function its stored name and label, and runs it through showOrToggle
 * with the core's control show and toggle calls.
 */
#include "functions/panels/ShowControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowControl::typeName()
{
    static const std::string name("ShowControl");
    return name;
}

const FunctionTypeInfo& ShowControl::getTypeInfo()
{
    // The label is plural, Controls, while the stored name is singular.
    static const FunctionTypeInfo info{"Show Controls", typeName()};
    return info;
}

void ShowControl::execute() const
{
    showOrToggle(&PelIF::showControl, &PelIF::toggleControl);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
