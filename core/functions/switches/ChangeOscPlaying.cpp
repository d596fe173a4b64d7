#include "functions/switches/ChangeOscPlaying.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& ChangeOscPlaying::typeName()
{
    static const std::string name("ChangeOscPlaying");
    return name;
}

const FunctionTypeInfo& ChangeOscPlaying::getTypeInfo()
{
    static const FunctionTypeInfo info{"Start/Stop Oscillator", typeName()};
    return info;
}

void ChangeOscPlaying::execute() const
{
    pel->getOscManager().changePlaying(type, value);
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
