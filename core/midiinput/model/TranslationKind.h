#pragma once

#include "base/XmlWriter.h"
#include "midiinput/model/Translation.h"
#include "midiinput/model/TranslationCatalogue.h"
#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/model/TranslationVisitor.h"

#include <memory>
#include <ostream>
#include <string>

namespace Backend
{
class PelIF;

namespace MidiInput::TranslationManagement
{

// What every kind with a core interface does alike, for a kind class Kind with settings type Settings; its
// names and help come from its row of the catalogue.
template <class Kind, class Settings> class TranslationKind : public Translation, public Settings
{
  public:
    // The XML element name.
    static const std::string& typeName()
    {
        static const std::string name(translationKindRow<Kind>().typeName);
        return name;
    }
    static TranslationTypeInfo getTypeInfo()
    {
        return TranslationTypeInfo{translationKindRow<Kind>().displayName, typeName()};
    }

    std::unique_ptr<Translation> clone() const override
    {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
    const std::string& getTypeName() const override { return typeName(); }
    void accept(TranslationVisitor& visitor) override { visitor.visit(static_cast<Kind&>(*this)); }
    void accept(typename Settings::Visitor& visitor) override { visitor.visit(static_cast<Kind&>(*this)); }
    void setPelIF(PelIF* core) override { pel = core; }
    int getHelpId() const override { return translationKindRow<Kind>().helpId; }

  protected:
    // The core outlives every translation; it is not owned.
    explicit TranslationKind(PelIF* core)
        : pel(core)
    {
    }
    TranslationKind(const TranslationKind&) = default;
    TranslationKind& operator=(const TranslationKind&) = default;

    // The kind element on a line of its own: the type name and the attributes given, already in text form.
    void writeKindElement(std::ostream& out, int indent, const std::string& attributes) const
    {
        out << xmlIndent(indent) << xmlTagStart(typeName()) << attributes << xmlEmptyTagEnd() << std::endl;
    }

    PelIF* pel;
};

}  // namespace MidiInput::TranslationManagement
}  // namespace Backend
