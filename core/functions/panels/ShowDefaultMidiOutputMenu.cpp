/*
 * Gives the default MIDI output menu action its stored name and display label, and runs it by
 * asking the core to show that menu, with no settings.
 */
#include "functions/panels/ShowDefaultMidiOutputMenu.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowDefaultMidiOutputMenu::typeName()
{
    // Made once on the first call and returned by reference.
    static const std::string name("ShowDefaultMidiOutputMenu");
    return name;
}

const FunctionTypeInfo& ShowDefaultMidiOutputMenu::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Default Midi Output Menu", typeName()};
    return info;
}

void ShowDefaultMidiOutputMenu::execute() const
{
    pel->showDefaultMidiOutputMenu();
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
