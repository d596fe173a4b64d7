#include "functions/switches/LoadMidiInputPreset.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& LoadMidiInputPreset::typeName()
{
    static const std::string name("LoadMidiInputPreset");
    return name;
}

const FunctionTypeInfo& LoadMidiInputPreset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Load Midi Input Preset", typeName()};
    return info;
}

void LoadMidiInputPreset::execute() const
{
    pel->loadMidiInputPreset(preset);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
