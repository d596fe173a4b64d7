/*
 * Gives the save dialog action its stored name and display label, and runs it by asking the core
 * to show the dialog, with no settings.
 */
#include "functions/panels/ShowSaveDialog.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowSaveDialog::typeName()
{
    // Built on the first call and shared by reference.
    static const std::string name("ShowSaveDialog");
    return name;
}

const FunctionTypeInfo& ShowSaveDialog::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Save Dialog", typeName()};
    return info;
}

void ShowSaveDialog::execute() const
{
    pel->showSaveDialog();
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
