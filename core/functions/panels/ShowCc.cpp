/*
 * Gives the CC panel function its stored name and label, and runs it by choosing the core's show
 * or toggle call from the stored type.
 */
#include "functions/panels/ShowCc.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowCc::typeName()
{
    // The stored name spells CC in capitals, unlike the class name ShowCc.
    static const std::string name("ShowCC");
    return name;
}

const FunctionTypeInfo& ShowCc::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show CC", typeName()};
    return info;
}

void ShowCc::execute() const
{
    showOrToggle(&PelIF::showCc, &PelIF::toggleCc);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
