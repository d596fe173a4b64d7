/*
 * Gives the ChangeLayerMono kind its type name and display info, each built once and then reused.
 * Execute passes the mode and the on/off/toggle value to the core's changeLayerMono.
 */
#include "functions/switches/ChangeLayerMono.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeLayerMono::typeName()
{
    static const std::string name("ChangeLayerMono");
    return name;
}

const FunctionTypeInfo& ChangeLayerMono::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Layer Mono", typeName()};
    return info;
}

void ChangeLayerMono::execute() const
{
    pel->changeLayerMono(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
