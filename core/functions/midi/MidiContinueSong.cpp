/*
 * Supplies the continue song kind's type name and its type info, which pairs a display name with
 * that name. Each is a static built once on first use.
 */
#include "functions/midi/MidiContinueSong.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiContinueSong::typeName()
{
    static const std::string name("MidiContinueSong");
    return name;
}

const FunctionTypeInfo& MidiContinueSong::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Continue Song", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
