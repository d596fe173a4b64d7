/*
 * Supplies the channel pressure kind's type name and its type info, which pairs a display name
 * with that name. Each is a static built once on first use.
 */
#include "functions/midi/MidiChannelPressure.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiChannelPressure::typeName()
{
    static const std::string name("MidiChannelPressure");
    return name;
}

const FunctionTypeInfo& MidiChannelPressure::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Channel Pressure", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
