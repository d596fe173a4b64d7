/*
 * Gives the stop-song kind its XML type name and menu display name, each built once on first call.
 */
#include "functions/midi/MidiStopSong.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiStopSong::typeName()
{
    // Kept equal to the catalogue row's type name.
    static const std::string name("MidiStopSong");
    return name;
}

const FunctionTypeInfo& MidiStopSong::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Stop Song", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
