/*
 * Gives the DataSelectOsc kind its type name and display info, built once each. Execute reaches
 * the oscillators through the core's oscillator manager and hands it only the stored mode.
 */
#include "functions/selection/DataSelectOsc.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& DataSelectOsc::typeName()
{
    static const std::string name("DataSelectOsc");
    return name;
}

const FunctionTypeInfo& DataSelectOsc::getTypeInfo()
{
    static const FunctionTypeInfo info{"Data Select Oscillator", typeName()};
    return info;
}

void DataSelectOsc::execute() const
{
    pel->getOscManager().dataSelect(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
