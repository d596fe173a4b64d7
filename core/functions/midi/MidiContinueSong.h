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

// Play a midi continue song event (0xFB).
class MidiContinueSong final : public MidiFunction<MidiContinueSong>
{
  public:
    static constexpr int HELP_ID = 5364;
    static constexpr MidiKind KIND{0xFB, MidiKind::NO_DATA, "", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
