/*
 * Defines translate for four select-control kinds. Each returns early without a core.
 * SelectControl and SendControlData pass only the stored type to PelIF, and ChangeControl adds the
 * amount evaluated from the message. SetWidgetFocus bypasses PelIF and posts the type straight to
 * the GUI window handle.
 */
#include "midiinput/selection/SelectControlTranslations.h"

#include "base/PelIF.h"
#include "functions/selection/ControlFocusPost.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

void SelectControl::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->selectControl(type);
}

void SetWidgetFocus::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    // Posted to the GUI directly; nothing without a GUI window.
    FunctionManagement::Functions::ControlFocusPost::postSelectControl(pel->getGuiWindowHandle(), type);
}

// amount(input) evaluates the stored MidiTranslationValue against the event's MIDI message, so
// this kind can take its value from the incoming event.
void ChangeControl::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->changeControl(type, amount(input));
}

// Sends the stored type to PelIF::sendControlData; the message contents are ignored.
void SendControlData::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->sendControlData(type);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
