/*
 * Runs the twelve panel kinds plus MIDI thru and the global keyboard, all ignoring the event's
 * content. Panel kinds hand a show method and a toggle method to the shared showOrToggle, which
 * receives the stored type and chooses between them. The thru and keyboard kinds pass that type
 * straight to the core.
 */
#include "midiinput/panels/OnOffToggleTranslations.h"

#include "base/PelIF.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

void ShowSystem::translate(const MidiEngine::PelMidiMessage&)
{
    // showOrToggle dereferences the core unconditionally, so this check must come first; a
    // default-constructed kind has no core until setPelIF is called.
    if (pel == nullptr)
        return;
    // The show method takes a bool and the toggle method takes none, matching the
    // pointer-to-member types that showOrToggle expects.
    showOrToggle(&PelIF::showSystemPanel, &PelIF::toggleSystemPanel);
}

void ShowHelp::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showHelp, &PelIF::toggleHelp);
}

void ShowDisplay::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showDisplay, &PelIF::toggleDisplay);
}

void ShowOscillator::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showOsc, &PelIF::toggleOsc);
}

void ShowJoystickInput::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showJoystick, &PelIF::toggleJoystick);
}

void ShowMidiInput::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showMidiInput, &PelIF::toggleMidiInput);
}

void ShowComputerInput::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showComputerInput, &PelIF::toggleComputerInput);
}

void ShowControl::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showControl, &PelIF::toggleControl);
}

void ShowOutput::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showOutput, &PelIF::toggleOutput);
}

void ShowCc::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showCc, &PelIF::toggleCc);
}

void ShowZone::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    // Same pattern: the check, then this panel's own show and toggle pair.
    showOrToggle(&PelIF::showZone, &PelIF::toggleZone);
}

void ShowLayer::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showLayer, &PelIF::toggleLayer);
}

void ChangeMidiThru::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    // This kind bypasses showOrToggle; the core receives the OnOffToggle itself, together with
    // true.
    pel->changeMidiThru(type, true);
}

void ChangeGlobalKeyboard::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    // Like thru, the type goes to the core directly, with true as the second argument.
    pel->changeGlobalKeyboard(type, true);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
