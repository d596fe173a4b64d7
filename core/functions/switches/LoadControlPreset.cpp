#include "functions/switches/LoadControlPreset.h"

#include "base/PelIF.h"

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
    pel->loadControlPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
