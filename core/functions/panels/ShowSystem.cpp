/*
 * Gives the main screen function its stored name and display label, and runs it through
 * showOrToggle with the core's system panel calls.
 */
#include "functions/panels/ShowSystem.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowSystem::typeName()
{
    static const std::string name("ShowSystem");
    return name;
}

const FunctionTypeInfo& ShowSystem::getTypeInfo()
{
    // The label says Main Screen while the stored name and core calls say System.
    static const FunctionTypeInfo info{"Show Main Screen", typeName()};
    return info;
}

void ShowSystem::execute() const
{
    showOrToggle(&PelIF::showSystemPanel, &PelIF::toggleSystemPanel);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
