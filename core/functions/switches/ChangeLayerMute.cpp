/*
 * Gives the ChangeLayerMute kind its type name and display info, each built once and then reused.
 * Execute passes the mode and the on/off/toggle value to the core's changeLayerMute.
 */
#include "functions/switches/ChangeLayerMute.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeLayerMute::typeName()
{
    static const std::string name("ChangeLayerMute");
    return name;
}

const FunctionTypeInfo& ChangeLayerMute::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Layer Mute", typeName()};
    return info;
}

void ChangeLayerMute::execute() const
{
    pel->changeLayerMute(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
