/*
 * Gives the ChangeZoneTranspose kind its type name and display info, each built once in a
 * function-local static. Execute passes the stored mode and value together to the core's
 * changeZoneTranspose.
 */
#include "functions/selection/ChangeZoneTranspose.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeZoneTranspose::typeName()
{
    static const std::string name("ChangeZoneTranspose");
    return name;
}

const FunctionTypeInfo& ChangeZoneTranspose::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Zone Transpose", typeName()};
    return info;
}

void ChangeZoneTranspose::execute() const
{
    pel->changeZoneTranspose(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
