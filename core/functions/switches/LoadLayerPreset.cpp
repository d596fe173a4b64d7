#include "functions/switches/LoadLayerPreset.h"

#include "backend/layers/LayerManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& LoadLayerPreset::typeName()
{
    static const std::string name("LoadLayerPreset");
    return name;
}

const FunctionTypeInfo& LoadLayerPreset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Load Layer Preset", typeName()};
    return info;
}

void LoadLayerPreset::execute() const
{
    pel->getLayerManager().loadPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
