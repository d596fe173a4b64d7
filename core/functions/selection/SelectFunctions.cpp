/*
 * Implements execute for the eleven select kinds. Each forwards its stored mode, its value or both
 * to the core, and the two oscillator kinds go through the core's oscillator manager.
 */
#include "functions/selection/SelectFunctions.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend::FunctionManagement::Functions
{

void ChangeProgram::execute() const
{
    pel->changeProgram(type);
}

void ChangeDefaultMidiOutput::execute() const
{
    pel->changeDefaultMidiOutput(type);
}

void ChangeTempo::execute() const
{
    // ChangeTempo has no mode, so only the value is passed, together with true.
    pel->changeTempo(value, true);
}

void DataSelectOsc::execute() const
{
    pel->getOscManager().dataSelect(type);
}

void ChangeOscSpeed::execute() const
{
    // Both settings reach the oscillator manager, since this kind has both a mode and a value.
    pel->getOscManager().changeSpeed(type, value);
}

void SelectZone::execute() const
{
    pel->selectZone(type);
}

void ChangeZoneTranspose::execute() const
{
    pel->changeZoneTranspose(type, value);
}

void DataSelectLayer::execute() const
{
    pel->dataSelectLayer(type);
}

void EditSelectLayer::execute() const
{
    pel->editSelectLayer(type);
}

void ChangeLayerTranspose::execute() const
{
    pel->changeLayerTranspose(type, value);
}

void ChangeLayerVelocity::execute() const
{
    pel->changeLayerVelocity(type, value);
}

}  // namespace Backend::FunctionManagement::Functions
