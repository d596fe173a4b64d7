#include "midiinput/model/TranslationCatalogue.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{

const KindRow* findTranslationKind(const std::string& typeName)
{
    return FunctionManagement::findKindRow(TRANSLATION_KINDS.data(), TRANSLATION_KINDS.size(), typeName);
}

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
