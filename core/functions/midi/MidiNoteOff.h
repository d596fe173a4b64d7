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

// Play a midi note off event (0x8c).
class MidiNoteOff final : public MidiFunction<MidiNoteOff>
{
  public:
    static constexpr int HELP_ID = 5352;
    static constexpr MidiKind KIND{0x80, MidiKind::NOTE, "note", 255, true, "velocity", 100, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
