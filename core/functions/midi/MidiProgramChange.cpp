/*
 * Gives the program-change kind its names. Its XML type name has no "Midi" prefix, unlike its
 * class name.
 */
#include "functions/midi/MidiProgramChange.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiProgramChange::typeName()
{
    // "ProgramChange" is also this kind's type name in the catalogue row, and files use it.
    static const std::string name("ProgramChange");
    return name;
}

const FunctionTypeInfo& MidiProgramChange::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Program Change", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
