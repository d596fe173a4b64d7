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

// Play a midi bus select event (0xF5).
class MidiBusSelect final : public MidiFunction<MidiBusSelect>
{
  public:
    static constexpr int HELP_ID = 5359;
    static constexpr MidiKind KIND{0xF5, MidiKind::BYTE, "busNumber", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
