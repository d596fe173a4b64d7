/*
 * Gives the default MIDI output change its stored name and display label, and runs it by passing
 * only its type to the core; no value is sent.
 */
#include "functions/selection/ChangeDefaultMidiOutput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeDefaultMidiOutput::typeName()
{
    // Built once on the first call and shared by reference.
    static const std::string name("ChangeDefaultMidiOutput");
    return name;
}

const FunctionTypeInfo& ChangeDefaultMidiOutput::getTypeInfo()
{
    static const FunctionTypeInfo info{"Change Default Midi Output", typeName()};
    return info;
}

void ChangeDefaultMidiOutput::execute() const
{
    pel->changeDefaultMidiOutput(type);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
