/*
 * Implements execute for the four flag kinds. Each passes its mode and its on/off/toggle value to
 * the core, and the oscillator kind goes through the core's oscillator manager.
 */
#include "functions/switches/ChangeBooleanFunctions.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend::FunctionManagement::Functions
{

void ChangeOscPlaying::execute() const
{
    pel->getOscManager().changePlaying(type, value);
}

void ChangeLayerMute::execute() const
{
    pel->changeLayerMute(type, value);
}

void ChangeLayerMono::execute() const
{
    pel->changeLayerMono(type, value);
}

void ChangeLayerSolo::execute() const
{
    pel->changeLayerSolo(type, value);
}

}  // namespace Backend::FunctionManagement::Functions
