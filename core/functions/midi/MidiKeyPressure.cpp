/*
 * Supplies the key pressure kind's type name and its type info, which pairs a display name with
 * that name. Each is a static built once on first use.
 */
#include "functions/midi/MidiKeyPressure.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiKeyPressure::typeName()
{
    static const std::string name("MidiKeyPressure");
    return name;
}

const FunctionTypeInfo& MidiKeyPressure::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Key Pressure", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
