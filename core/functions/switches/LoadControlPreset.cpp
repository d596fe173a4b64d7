#include "functions/switches/LoadControlPreset.h"

#include "base/PelIF.h"
#include "functions/controls/ControlManager.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& LoadControlPreset::typeName()
{
    static const std::string name("LoadControlPreset");
    return name;
}

const FunctionTypeInfo& LoadControlPreset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Load Control Preset", typeName()};
    return info;
}

void LoadControlPreset::execute() const
{
    pel->getControlManager().loadPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
