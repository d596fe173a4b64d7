#include "functions/midi/MidiEndOfSysEx.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiEndOfSysEx::typeName()
{
    static const std::string name("MidiEndOfSysEx");
    return name;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
