#include "functions/switches/LoadComputerInputPreset.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& LoadComputerInputPreset::typeName()
{
    static const std::string name("LoadComputerInputPreset");
    return name;
}

const FunctionTypeInfo& LoadComputerInputPreset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Load Computer Input Preset", typeName()};
    return info;
}

void LoadComputerInputPreset::execute() const
{
    pel->loadComputerInputPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
