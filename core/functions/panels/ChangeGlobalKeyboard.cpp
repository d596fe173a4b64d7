/*
 * Gives the global keyboard function its stored name and display label, and runs it by passing the
 * stored on, off or toggle setting to the core.
 */
#include "functions/panels/ChangeGlobalKeyboard.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// The static string is built on the first call and returned by reference, so every caller shares
// one object.
const std::string& ChangeGlobalKeyboard::typeName()
{
    static const std::string name("ChangeGlobalKeyboard");
    return name;
}

const FunctionTypeInfo& ChangeGlobalKeyboard::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Global Keyboard", typeName()};
    return info;
}

void ChangeGlobalKeyboard::execute() const
{
    // The second argument is a constant true in every call made here.
    pel->changeGlobalKeyboard(type, true);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
