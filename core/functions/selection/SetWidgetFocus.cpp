#include "functions/selection/SetWidgetFocus.h"

#include "base/PelIF.h"
#include "functions/selection/ControlFocusPost.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& SetWidgetFocus::typeName()
{
    static const std::string name("SetWidgetFocus");
    return name;
}

const FunctionTypeInfo& SetWidgetFocus::getTypeInfo()
{
    static const FunctionTypeInfo info{"Set Control Focus", typeName()};
    return info;
}

void SetWidgetFocus::execute() const
{
    // The one kind that posts to the GUI itself.
    ControlFocusPost::postSelectControl(pel->getGuiWindowHandle(), type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
