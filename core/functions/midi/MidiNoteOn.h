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

// Play a midi note on event (0x9c).
class MidiNoteOn final : public MidiFunction<MidiNoteOn>
{
  public:
    static constexpr int HELP_ID = 5351;
    static constexpr MidiKind KIND{0x90, MidiKind::NOTE, "note", 255, true, "velocity", 100, true, false};

    using MidiFunction::MidiFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();
    // Its zone with its note, when it has a zone.
    Zones::Zone getTargetZone() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
