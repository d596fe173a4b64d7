/*
 * Implements translate for the four switch kinds. Each ignores the event and passes its stored
 * items and on/off/toggle setting to the core, or, for oscillators, to the oscillator manager.
 */
#include "midiinput/switches/ChangeBooleanTranslations.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

void ChangeOscPlaying::translate(const MidiEngine::PelMidiMessage&)
{
    // Each translate returns here when there is no core, so a translation without one does
    // nothing.
    if (pel == nullptr)
        return;
    pel->getOscManager().changePlaying(type, value);
}

void ChangeLayerMute::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->changeLayerMute(type, value);
}

void ChangeLayerMono::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->changeLayerMono(type, value);
}

void ChangeLayerSolo::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->changeLayerSolo(type, value);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
