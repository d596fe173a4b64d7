#include "midiinput/panels/ActionTranslations.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

void ShowSaveDialog::translate(const MidiEngine::PelMidiMessage&)
{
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

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
