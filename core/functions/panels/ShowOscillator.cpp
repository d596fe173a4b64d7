/*
 * Gives the oscillator panel function its stored name and display label, and runs it through
 * showOrToggle with the core's oscillator calls.
 */
#include "functions/panels/ShowOscillator.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowOscillator::typeName()
{
    static const std::string name("ShowOscillator");
    return name;
}

const FunctionTypeInfo& ShowOscillator::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Oscillator", typeName()};
    return info;
}

void ShowOscillator::execute() const
{
    // The core's members for this panel use the short name Osc.
    showOrToggle(&PelIF::showOsc, &PelIF::toggleOsc);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
