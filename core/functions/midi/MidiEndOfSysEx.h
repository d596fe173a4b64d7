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

// Play a midi end of sysex event (0xF7).
class MidiEndOfSysEx final : public MidiFunction<MidiEndOfSysEx>
{
  public:
    static constexpr int HELP_ID = 5361;
    static constexpr MidiKind KIND{0xF7, MidiKind::NO_DATA, "", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
