#include "functions/switches/LoadOscillatorPreset.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& LoadOscillatorPreset::typeName()
{
    static const std::string name("LoadOscillatorPreset");
    return name;
}

const FunctionTypeInfo& LoadOscillatorPreset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Load Oscillator Preset", typeName()};
    return info;
}

void LoadOscillatorPreset::execute() const
{
    pel->getOscManager().loadPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
