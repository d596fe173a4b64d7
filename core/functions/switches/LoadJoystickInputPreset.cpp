#include "functions/switches/LoadJoystickInputPreset.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& LoadJoystickInputPreset::typeName()
{
    static const std::string name("LoadJoystickInputPreset");
    return name;
}

const FunctionTypeInfo& LoadJoystickInputPreset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Load Joystick Input Preset", typeName()};
    return info;
}

void LoadJoystickInputPreset::execute() const
{
    // The joystick component is not part of the core yet: there is nothing to load into.
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
