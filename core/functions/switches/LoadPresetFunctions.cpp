#include "functions/switches/LoadPresetFunctions.h"

#include "backend/layers/LayerManager.h"
#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend::FunctionManagement::Functions
{

void LoadOscillatorPreset::execute() const
{
    pel->getOscManager().loadPreset(preset);
}

void LoadJoystickInputPreset::execute() const
{
    pel->loadJoystickInputPreset(preset);
}

void LoadMidiInputPreset::execute() const
{
    pel->loadMidiInputPreset(preset);
}

void LoadComputerInputPreset::execute() const
{
    pel->loadComputerInputPreset(preset);
}

void LoadControlPreset::execute() const
{
    pel->loadControlPreset(preset);
}

void LoadLayerPreset::execute() const
{
    pel->getLayerManager().loadPreset(preset);
}

}  // namespace Backend::FunctionManagement::Functions
