/*
 * Supplies the active sensing kind's type name and its type info, which pairs a display name with
 * that name. Each is a static built once on first use.
 */
#include "functions/midi/MidiActiveSensing.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiActiveSensing::typeName()
{
    static const std::string name("MidiActiveSensing");
    return name;
}

const FunctionTypeInfo& MidiActiveSensing::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Active Sensing", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
