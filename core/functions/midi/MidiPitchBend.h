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

// Play a midi pitch bend event (0xEc).
class MidiPitchBend final : public MidiFunction<MidiPitchBend>
{
  public:
    static constexpr int HELP_ID = 5357;
    static constexpr MidiKind KIND{0xE0, MidiKind::WIDE, "value", 0, false, "", 0, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
