/*
 * Implements translate for the eleven selection kinds. Each one returns at once when there is no
 * core. Otherwise it resolves the event into a selection, an amount or both, and hands them to a
 * single call on the core or on its oscillator manager.
 */
#include "midiinput/selection/SelectTranslations.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

void ChangeProgram::translate(const MidiEngine::PelMidiMessage& input)
{
    // Every translate below starts with this check, so a translation that has no core drops each
    // event instead of dereferencing null.
    if (pel == nullptr)
        return;
    pel->changeProgram(selection(input));
}

void ChangeDefaultMidiOutput::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->changeDefaultMidiOutput(selection(input));
}

void ChangeTempo::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    // Tempo has no type setting, so only the evaluated amount from this event is used.
    pel->changeTempo(amount(input), true);
}

void DataSelectOscillator::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    // Oscillator kinds go through the core's oscillator manager rather than calling the core
    // directly.
    pel->getOscManager().dataSelect(selection(input));
}

void ChangeOscSpeed::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    // A specific value is a speed (or a step when relative); any other is a controller value 0..127 that
    // spans the speed range.
    if (value.getMode() == MidiTranslationValue::SPECIFIC)
        pel->getOscManager().changeSpeed(selection(input), amount(input));
    else
        pel->getOscManager().setSpeedFromMidiValue(selection(input), amount(input).getValue());
}

void SelectZone::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->selectZone(selection(input));
}

void ChangeZoneTranspose::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    // The selection and the amount both come from the same event, so one message can pick the
    // zones and set their transpose.
    pel->changeZoneTranspose(selection(input), amount(input));
}

void DataSelectLayer::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->dataSelectLayer(selection(input));
}

void EditSelectLayer::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    // Same selection as DataSelectLayer, routed to a different core call.
    pel->editSelectLayer(selection(input));
}

void ChangeLayerTranspose::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->changeLayerTranspose(selection(input), amount(input));
}

void ChangeLayerVelocity::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->changeLayerVelocity(selection(input), amount(input));
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
