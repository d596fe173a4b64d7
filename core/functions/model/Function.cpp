#include "functions/model/Function.h"

namespace Backend
{
namespace FunctionManagement
{

Zones::Zone Function::getTargetZone() const
{
    return Zones::Zone();
}

}  // namespace FunctionManagement
}  // namespace Backend
