/*
 * Looks up a translation kind's catalogue row by exact type name, using the shared row search.
 */
#include "midiinput/model/TranslationCatalogue.h"

namespace Backend::MidiInput::TranslationManagement
{

const KindRow* findTranslationKind(const std::string& typeName)
{
    return FunctionManagement::findKindRow(TRANSLATION_KINDS.data(), TRANSLATION_KINDS.size(), typeName);
}

}  // namespace Backend::MidiInput::TranslationManagement
