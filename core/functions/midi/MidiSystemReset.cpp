/*
 * Gives the system-reset kind its XML type name and its menu display name, each built once on
 * first call.
 */
#include "functions/midi/MidiSystemReset.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiSystemReset::typeName()
{
    // Must match the catalogue's "MidiSystemReset" row.
    static const std::string name("MidiSystemReset");
    return name;
}

const FunctionTypeInfo& MidiSystemReset::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi System Reset", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
