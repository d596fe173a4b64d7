#include "functions/switches/ChangeLayerSolo.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeLayerSolo::typeName()
{
    static const std::string name("ChangeLayerSolo");
    return name;
}

const FunctionTypeInfo& ChangeLayerSolo::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Layer Solo", typeName()};
    return info;
}

void ChangeLayerSolo::execute() const
{
    pel->changeLayerSolo(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
