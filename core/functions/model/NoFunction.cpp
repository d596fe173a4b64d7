/*
 * Implements the do-nothing kind outside FunctionKind, taking its names and help id from the
 * catalogue row like the other kinds.
 */
#include "functions/model/NoFunction.h"

#include "base/XmlWriter.h"
#include "functions/model/FunctionCatalogue.h"
#include "functions/model/FunctionSettingsTypeVisitor.h"
#include "functions/model/FunctionVisitor.h"

#include <ostream>

namespace Backend::FunctionManagement::Functions
{

NoFunction NoFunction::INSTANCE;

const std::string& NoFunction::typeName()
{
    // Built from the catalogue row on first call, then the same string is returned by reference.
    static const std::string name(functionKindRow<NoFunction>().typeName);
    return name;
}

FunctionTypeInfo NoFunction::getTypeInfo()
{
    return FunctionTypeInfo{functionKindRow<NoFunction>().displayName, typeName()};
}

int NoFunction::getHelpId() const
{
    return functionKindRow<NoFunction>().helpId;
}

bool NoFunction::equals(const Function& other) const
{
    // The class is final, so this holds for exactly the NoFunction instances, whichever object
    // they are.
    return dynamic_cast<const NoFunction*>(&other) != nullptr;
}

void NoFunction::accept(FunctionVisitor& visitor)
{
    visitor.visit(*this);
}

void NoFunction::accept(FunctionSettingsTypeVisitor& visitor)
{
    visitor.visit(static_cast<NoFunctionSettingsType&>(*this));
}

void NoFunction::writeXml(std::ostream& out, int indent) const
{
    // No attributes: the element is written empty since there are no settings.
    out << xmlIndent(indent) << xmlTagStart(typeName()) << xmlEmptyTagEnd() << std::endl;
}

}  // namespace Backend::FunctionManagement::Functions
