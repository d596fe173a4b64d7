/*
 * Gives each of the six preset-loading translation kinds its run step. When a mapped event fires,
 * the stored preset name goes to the matching component, either through a manager the core returns
 * or through a load call on the core itself. The incoming message is ignored, and a kind built
 * without a core does nothing.
 */
#include "midiinput/switches/LoadPresetTranslations.h"

#include "backend/layers/LayerManager.h"
#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

void LoadOscillatorPreset::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->getOscManager().loadPreset(preset);
}

void LoadJoystickInputPreset::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    // On the core, loadJoystickInputPreset passes the name to the joystick manager's loadPreset.
    pel->loadJoystickInputPreset(preset);
}

void LoadMidiInputPreset::translate(const MidiEngine::PelMidiMessage&)
{
    // The rule running this lives on until its event is done, though the preset replaces it.
    if (pel == nullptr)
        return;
    pel->loadMidiInputPreset(preset);
}

void LoadComputerInputPreset::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->loadComputerInputPreset(preset);
}

void LoadControlPreset::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->loadControlPreset(preset);
}

void LoadLayerPreset::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->getLayerManager().loadPreset(preset);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
