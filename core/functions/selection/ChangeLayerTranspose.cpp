/*
 * Gives the layer transpose change its stored name and label, and runs it by passing type and
 * value to the core; its flags rule out up and down steps.
 */
#include "functions/selection/ChangeLayerTranspose.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeLayerTranspose::typeName()
{
    // Built once and returned by reference.
    static const std::string name("ChangeLayerTranspose");
    return name;
}

const FunctionTypeInfo& ChangeLayerTranspose::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Layer Transpose", typeName()};
    return info;
}

void ChangeLayerTranspose::execute() const
{
    pel->changeLayerTranspose(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
