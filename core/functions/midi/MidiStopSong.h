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

// Play a midi stop song event (0xFC).
class MidiStopSong final : public MidiFunction<MidiStopSong>
{
  public:
    static constexpr int HELP_ID = 5365;
    static constexpr MidiKind KIND{0xFC, MidiKind::NO_DATA, "", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
