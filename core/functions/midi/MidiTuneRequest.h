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

// Play a midi tune request event (0xF6).
class MidiTuneRequest final : public MidiFunction<MidiTuneRequest>
{
  public:
    static constexpr int HELP_ID = 5360;
    static constexpr MidiKind KIND{0xF6, MidiKind::NO_DATA, "", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
