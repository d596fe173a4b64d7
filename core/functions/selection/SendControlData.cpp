/*
 * Gives the SendControlData kind its type name and display info, each built once and then reused.
 * Execute passes only the stored control mode to the core's sendControlData.
 */
#include "functions/selection/SendControlData.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& SendControlData::typeName()
{
    static const std::string name("SendControlData");
    return name;
}

const FunctionTypeInfo& SendControlData::getTypeInfo()
{
    static const FunctionTypeInfo info{"Send Control Data", typeName()};
    return info;
}

void SendControlData::execute() const
{
    pel->sendControlData(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
