/*
 * Gives the oscillator speed change its stored name and display label, and runs it through the
 * core's oscillator manager rather than the core itself, passing type and value.
 */
#include "functions/selection/ChangeOscSpeed.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeOscSpeed::typeName()
{
    static const std::string name("ChangeOscSpeed");
    return name;
}

const FunctionTypeInfo& ChangeOscSpeed::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Oscillator Speed", typeName()};
    return info;
}

void ChangeOscSpeed::execute() const
{
    // The manager comes from the core on each call, not from a stored reference.
    pel->getOscManager().changeSpeed(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
