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

// Play a midi song position event (0xF2).
class MidiSongPosition final : public MidiFunction<MidiSongPosition>
{
  public:
    static constexpr int HELP_ID = 5358;
    static constexpr MidiKind KIND{0xF2, MidiKind::WIDE, "value", 0, false, "", 0, false, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
