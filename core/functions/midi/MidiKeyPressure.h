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

// Play a midi key pressure event (0xAc).
class MidiKeyPressure final : public MidiFunction<MidiKeyPressure>
{
  public:
    static constexpr int HELP_ID = 5368;
    static constexpr MidiKind KIND{0xA0, MidiKind::BYTE, "key", 0, true, "pressure", 0, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
