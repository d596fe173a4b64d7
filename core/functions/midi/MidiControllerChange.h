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

// Play a midi controller change event (0xBc).
class MidiControllerChange final : public MidiFunction<MidiControllerChange>
{
  public:
    static constexpr int HELP_ID = 5353;
    static constexpr MidiKind KIND{0xB0, MidiKind::BYTE, "controller", 0, true, "value", 100, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
