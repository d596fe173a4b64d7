/*
 * Supplies the bus select kind's type name and its type info, which pairs a display name with that
 * name. Each is a static built once on first use.
 */
#include "functions/midi/MidiBusSelect.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiBusSelect::typeName()
{
    static const std::string name("MidiBusSelect");
    return name;
}

const FunctionTypeInfo& MidiBusSelect::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Bus Select", typeName()};
    return info;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
