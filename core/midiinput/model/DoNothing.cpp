/*
 * Takes the do-nothing translation's type name, display name and help id from its row in the
 * translation catalogue. It also provides one shared read-only instance and writes the translation
 * as an empty element with no attributes. accept routes the visitor to its DoNothing overload.
 */
#include "midiinput/model/DoNothing.h"

#include "base/XmlWriter.h"
#include "midiinput/model/TranslationCatalogue.h"
#include "midiinput/model/TranslationVisitor.h"

#include <ostream>

namespace Backend::MidiInput::TranslationManagement::Translations
{

const std::string& DoNothing::typeName()
{
    // The name is copied into a function-local static on the first call, so every later call
    // returns the same reference.
    static const std::string name(translationKindRow<DoNothing>().typeName);
    return name;
}

TranslationTypeInfo DoNothing::getTypeInfo()
{
    return TranslationTypeInfo{translationKindRow<DoNothing>().displayName, typeName()};
}

int DoNothing::getHelpId() const
{
    return translationKindRow<DoNothing>().helpId;
}

const DoNothing& DoNothing::doNothingTranslation()
{
    static const DoNothing instance;
    return instance;
}

void DoNothing::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart(typeName()) << xmlEmptyTagEnd() << std::endl;
}

void DoNothing::accept(TranslationVisitor& visitor)
{
    visitor.visit(*this);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
