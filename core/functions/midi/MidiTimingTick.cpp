/*
 * Gives the timing-tick kind its XML type name and menu display name, each built once on first
 * call.
 */
#include "functions/midi/MidiTimingTick.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiTimingTick::typeName()
{
    // Kept equal to the catalogue row's type name.
    static const std::string name("MidiTimingTick");
    return name;
}

const FunctionTypeInfo& MidiTimingTick::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Timing Tick", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
