/*
 * Gives the start-song kind its XML type name and menu display name, each built once on first
 * call.
 */
#include "functions/midi/MidiStartSong.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiStartSong::typeName()
{
    // Also the catalogue row's type name for this kind.
    static const std::string name("MidiStartSong");
    return name;
}

const FunctionTypeInfo& MidiStartSong::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Start Song", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
