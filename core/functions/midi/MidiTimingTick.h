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

// Play a midi timing tick event (0xF8).
class MidiTimingTick final : public MidiFunction<MidiTimingTick>
{
  public:
    static constexpr int HELP_ID = 5362;
    static constexpr MidiKind KIND{0xF8, MidiKind::NO_DATA, "", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
