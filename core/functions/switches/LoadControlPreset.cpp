#include "functions/switches/LoadControlPreset.h"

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
    // The controls component is not part of the core yet: there is nothing to load into.
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
