/*
 * Gives the zone panel function its stored name and label, and runs it through showOrToggle with
 * the core's zone show and toggle calls.
 */
#include "functions/panels/ShowZone.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowZone::typeName()
{
    // Built once on the first call and shared.
    static const std::string name("ShowZone");
    return name;
}

const FunctionTypeInfo& ShowZone::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Zone", typeName()};
    return info;
}

void ShowZone::execute() const
{
    showOrToggle(&PelIF::showZone, &PelIF::toggleZone);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
