#include "functions/panels/ChangeMidiThru.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Gives the MIDI thru function its stored name and display label, and runs it by handing its on,
// off or toggle setting to the core.
const std::string& ChangeMidiThru::typeName()
{
    static const std::string name("ChangeMidiThru");
    return name;
}

const FunctionTypeInfo& ChangeMidiThru::getTypeInfo()
{
    // The label comes first and the name second; the same pair appears in every kind's type info.
    static const FunctionTypeInfo info{"Change Midi Thru", typeName()};
    return info;
}

void ChangeMidiThru::execute() const
{
    // The stored type goes to the core unchanged, with a constant true second argument.
    pel->changeMidiThru(type, true);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
