/*
 * Gives the layer panel function its stored name and label, and runs it through showOrToggle with
 * the core's layer show and toggle calls.
 */
#include "functions/panels/ShowLayer.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowLayer::typeName()
{
    // Built once on the first call, returned by reference.
    static const std::string name("ShowLayer");
    return name;
}

const FunctionTypeInfo& ShowLayer::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Layer", typeName()};
    return info;
}

void ShowLayer::execute() const
{
    showOrToggle(&PelIF::showLayer, &PelIF::toggleLayer);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
