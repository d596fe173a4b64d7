#pragma once

#include "base/XmlWriter.h"
#include "functions/model/Function.h"
#include "functions/model/FunctionCatalogue.h"
#include "functions/model/FunctionSettingsTypeVisitor.h"
#include "functions/model/FunctionTypeInfo.h"
#include "functions/model/FunctionVisitor.h"

#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

namespace Backend
{
class PelIF;

namespace FunctionManagement
{

// What every kind does alike, for a kind class Kind with settings type Settings; its names and help come from
// its row of the catalogue. Kind provides:
//   bool sameSettings(const Kind& other) const;
//   std::string xmlAttributes() const;         its attributes in writing order, each with its leading blank
template <class Kind, class Settings> class FunctionKind : public Function, public Settings
{
  public:
    // The XML element name.
    static const std::string& typeName()
    {
        static const std::string name(functionKindRow<Kind>().typeName);
        return name;
    }
    static FunctionTypeInfo getTypeInfo()
    {
        return FunctionTypeInfo{functionKindRow<Kind>().displayName, typeName()};
    }

    bool equals(const Function& other) const override
    {
        if (&other == this)
        {
            return true;
        }
        // The exact kind: a kind never equals another, whatever their settings.
        if (typeid(other) != typeid(Kind))
        {
            return false;
        }
        return self().sameSettings(static_cast<const Kind&>(other));
    }

    std::unique_ptr<Function> clone() const override { return std::make_unique<Kind>(self()); }
    const std::string& getTypeName() const override { return typeName(); }
    void accept(FunctionVisitor& visitor) override { visitor.visit(static_cast<Kind&>(*this)); }
    void accept(FunctionSettingsTypeVisitor& visitor) override
    {
        visitor.visit(static_cast<Settings&>(*this));
    }
    void accept(typename Settings::Visitor& visitor) override { visitor.visit(static_cast<Kind&>(*this)); }

    void writeXml(std::ostream& out, int indent) const override
    {
        out << xmlIndent(indent) << xmlTagStart(typeName()) << self().xmlAttributes() << xmlEmptyTagEnd()
            << std::endl;
    }

    int getHelpId() const override { return functionKindRow<Kind>().helpId; }

  protected:
    // The core outlives every function; it is not owned.
    explicit FunctionKind(PelIF* core)
        : pel(core)
    {
    }
    FunctionKind(const FunctionKind&) = default;
    FunctionKind& operator=(const FunctionKind&) = default;

    PelIF* pel;

  private:
    const Kind& self() const { return static_cast<const Kind&>(*this); }
};

}  // namespace FunctionManagement
}  // namespace Backend
