/*
 * Gives the layer velocity change its stored name and label, and runs it by passing type and value
 * to the core; its flags rule out up and down steps.
 */
#include "functions/selection/ChangeLayerVelocity.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeLayerVelocity::typeName()
{
    // Built once and returned by reference.
    static const std::string name("ChangeLayerVelocity");
    return name;
}

const FunctionTypeInfo& ChangeLayerVelocity::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Layer Velocity", typeName()};
    return info;
}

void ChangeLayerVelocity::execute() const
{
    pel->changeLayerVelocity(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
