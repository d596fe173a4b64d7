/*
 * Gives the joystick panel function its stored name and display label, and runs it through
 * showOrToggle with the core's joystick show and toggle calls.
 */
#include "functions/panels/ShowJoystick.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowJoystick::typeName()
{
    static const std::string name("ShowJoystick");
    return name;
}

const FunctionTypeInfo& ShowJoystick::getTypeInfo()
{
    // The label adds the word Input, which the stored name lacks.
    static const FunctionTypeInfo info{"Show Joystick Input", typeName()};
    return info;
}

void ShowJoystick::execute() const
{
    showOrToggle(&PelIF::showJoystick, &PelIF::toggleJoystick);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
