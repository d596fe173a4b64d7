#include "functions/switches/LoadMidiInputPreset.h"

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
    // The MIDI-input component is not part of the core yet: there is nothing to load into.
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
