#pragma once

#include "functions/midi/MidiFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Play a midi channel pressure event (0xDc).
class MidiChannelPressure final : public MidiFunction<MidiChannelPressure>
{
  public:
    static constexpr int HELP_ID = 5356;
    static constexpr MidiKind KIND{0xD0, MidiKind::BYTE, "pressure", 0, false, "", 0, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
