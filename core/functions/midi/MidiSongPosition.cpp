/*
 * Gives the song-position kind its XML type name and its display name, each built once when first
 * asked.
 */
#include "functions/midi/MidiSongPosition.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiSongPosition::typeName()
{
    // This string must equal the catalogue row's type name "MidiSongPosition".
    static const std::string name("MidiSongPosition");
    return name;
}

const FunctionTypeInfo& MidiSongPosition::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Song Position", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
