/*
 * Gives the pitch-bend kind its XML type name and display name, each made once and kept for the
 * process.
 */
#include "functions/midi/MidiPitchBend.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiPitchBend::typeName()
{
    // Must stay equal to the catalogue row's type name, since files name this kind by it.
    static const std::string name("MidiPitchBend");
    return name;
}

const FunctionTypeInfo& MidiPitchBend::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Pitch Bend", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
