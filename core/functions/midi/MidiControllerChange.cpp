/*
 * Supplies the controller change kind's type name and its type info, which pairs a display name
 * with that name. Each is a static built once on first use.
 */
#include "functions/midi/MidiControllerChange.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiControllerChange::typeName()
{
    static const std::string name("MidiControllerChange");
    return name;
}

const FunctionTypeInfo& MidiControllerChange::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Controller Change", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
