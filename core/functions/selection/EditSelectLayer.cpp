/*
 * Gives the EditSelectLayer kind its type name and display info, each built once and then reused.
 * Execute passes only the stored mode to the core's editSelectLayer.
 */
#include "functions/selection/EditSelectLayer.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& EditSelectLayer::typeName()
{
    static const std::string name("EditSelectLayer");
    return name;
}

const FunctionTypeInfo& EditSelectLayer::getTypeInfo()
{
    static const FunctionTypeInfo info{"Edit Select Layer", typeName()};
    return info;
}

void EditSelectLayer::execute() const
{
    pel->editSelectLayer(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
