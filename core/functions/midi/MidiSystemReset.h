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

// Play a midi system reset event (0xFF).
class MidiSystemReset final : public MidiFunction<MidiSystemReset>
{
  public:
    static constexpr int HELP_ID = 5367;
    static constexpr MidiKind KIND{0xFF, MidiKind::NO_DATA, "", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
