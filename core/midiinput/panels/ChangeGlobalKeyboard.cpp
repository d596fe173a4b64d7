/*
 * Gives the global keyboard kind its XML name, its editor entry and its action. Whatever the
 * event, it passes the stored on, off or toggle type to the core together with true.
 */
#include "midiinput/panels/ChangeGlobalKeyboard.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// The function-local static is built on the first call, so every caller gets a reference to the
// same string.
const std::string& ChangeGlobalKeyboard::typeName()
{
    static const std::string name("ChangeGlobalKeyboard");
    return name;
}

TranslationTypeInfo ChangeGlobalKeyboard::getTypeInfo()
{
    return TranslationTypeInfo{"Change Global Keyboard", typeName()};
}

void ChangeGlobalKeyboard::translate(const MidiEngine::PelMidiMessage&)
{
    // With no core attached, the event is dropped.
    if (pel == nullptr)
        return;
    pel->changeGlobalKeyboard(type, true);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
