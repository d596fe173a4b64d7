/*
 * Opens the save dialog through PelIF::showSaveDialog whenever the bound event arrives. The
 * message contents are ignored, and getTypeInfo labels the kind "Show Save Dialog".
 */
#include "midiinput/panels/ShowSaveDialog.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowSaveDialog::typeName()
{
    static const std::string name("ShowSaveDialog");
    return name;
}

TranslationTypeInfo ShowSaveDialog::getTypeInfo()
{
    return TranslationTypeInfo{"Show Save Dialog", typeName()};
}

void ShowSaveDialog::translate(const MidiEngine::PelMidiMessage&)
{
    // No core attached means there is no dialog to open.
    if (pel == nullptr)
        return;
    pel->showSaveDialog();
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
