/*
 * Gives the note-off kind its XML type name and its menu display name, each built once on first
 * call.
 */
#include "functions/midi/MidiNoteOff.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiNoteOff::typeName()
{
    // A function-local static outlives every caller, so the returned reference stays valid for the
    // whole process.
    static const std::string name("MidiNoteOff");
    return name;
}

const FunctionTypeInfo& MidiNoteOff::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Note Off", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
