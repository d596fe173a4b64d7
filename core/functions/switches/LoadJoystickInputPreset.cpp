#include "functions/switches/LoadJoystickInputPreset.h"

#include "base/PelIF.h"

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
    pel->loadJoystickInputPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
