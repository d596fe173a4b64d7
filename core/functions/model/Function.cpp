/*
 * Gives every function a default target zone.
 */
#include "functions/model/Function.h"

namespace Backend::FunctionManagement
{

Zones::Zone Function::getTargetZone() const
{
    // A default-built Zone stands for no zone.
    return Zones::Zone();
}

}  // namespace Backend::FunctionManagement
