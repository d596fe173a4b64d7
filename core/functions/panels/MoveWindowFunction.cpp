/*
 * Builds the window-move function from two coordinate values, either given directly or read from
 * XML, and runs it by passing both to the core.
 */
#include "functions/panels/MoveWindowFunction.h"

#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

namespace Backend::FunctionManagement::Functions
{

MoveWindowFunction::MoveWindowFunction(PelIF* core, const RelativeFixedValue& xValue,
                                       const RelativeFixedValue& yValue)
    : FunctionKind(core)
    , x(xValue)
    , y(yValue)
{
}

// Reads attributes named x and y, the same names xmlAttributes writes, so a written function reads
// back with equal settings.
MoveWindowFunction::MoveWindowFunction(PelIF* core, const XmlElement& element)
    : FunctionKind(core)
    , x(element.getAttribute("x"))
    , y(element.getAttribute("y"))
{
}

void MoveWindowFunction::execute() const
{
    pel->moveWindow(x, y);
}

std::string MoveWindowFunction::xmlAttributes() const
{
    // Concatenates the two attribute strings, x first and then y.
    return xmlItemAttribute("x", x) + xmlItemAttribute("y", y);
}

}  // namespace Backend::FunctionManagement::Functions
