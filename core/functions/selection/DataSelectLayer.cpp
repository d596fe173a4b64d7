/*
 * Gives the DataSelectLayer kind its type name and display info, each built once and then reused.
 * Execute passes only the stored mode to the core's dataSelectLayer.
 */
#include "functions/selection/DataSelectLayer.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& DataSelectLayer::typeName()
{
    static const std::string name("DataSelectLayer");
    return name;
}

const FunctionTypeInfo& DataSelectLayer::getTypeInfo()
{
    static const FunctionTypeInfo info{"Data Select Layer", typeName()};
    return info;
}

void DataSelectLayer::execute() const
{
    pel->dataSelectLayer(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
