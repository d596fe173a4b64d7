/*
 * Gives the program menu action its stored name and display label, and runs it by asking the core
 * to show the menu, with no settings.
 */
#include "functions/panels/ShowProgramMenu.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowProgramMenu::typeName()
{
    // Built once and returned by reference.
    static const std::string name("ShowProgramMenu");
    return name;
}

const FunctionTypeInfo& ShowProgramMenu::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Program Menu", typeName()};
    return info;
}

void ShowProgramMenu::execute() const
{
    pel->showProgramMenu();
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
