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

// Play a midi song select event (0xF3).
class MidiSongSelect final : public MidiFunction<MidiSongSelect>
{
  public:
    static constexpr int HELP_ID = 5355;
    static constexpr MidiKind KIND{0xF3, MidiKind::BYTE, "songNumber", 0, false, "", 0, false, true};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
