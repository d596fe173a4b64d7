/*
 * Runs the four settings-free kinds. Each one ignores the event and, when a core is attached,
 * calls a single core method.
 */
#include "midiinput/panels/ActionTranslations.h"

#include "base/PelIF.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

void ShowSaveDialog::translate(const MidiEngine::PelMidiMessage&)
{
    // The default constructor leaves the core null until setPelIF is called, so without this check
    // the call below would dereference null.
    if (pel == nullptr)
        return;
    pel->showSaveDialog();
}

void ShowProgramMenu::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->showProgramMenu();
}

void ShowDefaultMidiOutMenu::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->showDefaultMidiOutputMenu();
}

void ResetPel::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->resetPel();
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
