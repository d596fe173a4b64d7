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

// Play a midi program change event (0xCc).
class MidiProgramChange final : public MidiFunction<MidiProgramChange>
{
  public:
    static constexpr int HELP_ID = 5354;
    static constexpr MidiKind KIND{0xC0, MidiKind::BYTE, "program", 0, false, "", 0, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
