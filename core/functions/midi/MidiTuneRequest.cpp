/*
 * Gives the tune-request kind its XML type name and its menu display name, each made once on first
 * call.
 */
#include "functions/midi/MidiTuneRequest.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiTuneRequest::typeName()
{
    // Kept equal to the catalogue row's "MidiTuneRequest".
    static const std::string name("MidiTuneRequest");
    return name;
}

const FunctionTypeInfo& MidiTuneRequest::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Tune Request", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
