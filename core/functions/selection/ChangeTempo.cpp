/*
 * Names the ChangeTempo kind and runs it: execute has no mode to pass, so it hands only the stored
 * value to the core's changeTempo, with true as the second argument.
 */
#include "functions/selection/ChangeTempo.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeTempo::typeName()
{
    static const std::string name("ChangeTempo");
    return name;
}

const FunctionTypeInfo& ChangeTempo::getTypeInfo()
{
    // The label and typeName() are paired once, on the first call, and the same object is returned
    // after that.
    static const FunctionTypeInfo info{"Change Tempo", typeName()};
    return info;
}

void ChangeTempo::execute() const
{
    pel->changeTempo(value, true);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
