/*
 * Gives the song-select kind its XML type name and menu display name, each made once on first
 * call.
 */
#include "functions/midi/MidiSongSelect.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiSongSelect::typeName()
{
    // Kept equal to the catalogue row's type name.
    static const std::string name("MidiSongSelect");
    return name;
}

const FunctionTypeInfo& MidiSongSelect::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Song Select", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
