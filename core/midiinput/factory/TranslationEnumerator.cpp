/*
 * Passes each row of TRANSLATION_KINDS to addTranslationType as its display name and type name, in
 * the table's order.
 */
#include "midiinput/factory/TranslationEnumerator.h"

#include "midiinput/model/TranslationCatalogue.h"
#include "midiinput/model/TranslationTypeInfo.h"

namespace Backend::MidiInput::TranslationManagement
{

void TranslationEnumerator::enumerate()
{
    for (const KindRow& row : TRANSLATION_KINDS)
        addTranslationType(TranslationTypeInfo{row.displayName, row.typeName});
}

}  // namespace Backend::MidiInput::TranslationManagement
