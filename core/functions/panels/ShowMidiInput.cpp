/*
 * Gives the MIDI input panel function its stored name and display label, and runs it by letting
 * showOrToggle choose the core's show or toggle call.
 */
#include "functions/panels/ShowMidiInput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ShowMidiInput::typeName()
{
    // Built once on the first call and shared by reference.
    static const std::string name("ShowMidiInput");
    return name;
}

const FunctionTypeInfo& ShowMidiInput::getTypeInfo()
{
    static const FunctionTypeInfo info{"Show Midi Input", typeName()};
    return info;
}

void ShowMidiInput::execute() const
{
    showOrToggle(&PelIF::showMidiInput, &PelIF::toggleMidiInput);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
