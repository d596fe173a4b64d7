/*
 * Defines the constructors, execute and XML writing of the note-toggle kind. Its settings come
 * either from arguments or from the type and value attributes. Execute passes both to the core's
 * changeLayerNoteToggle.
 */
#include "functions/switches/ChangeLayerNoteToggle.h"

#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

namespace Backend::FunctionManagement::Functions
{

ChangeLayerNoteToggle::ChangeLayerNoteToggle(PelIF* core, const SelectType& typeValue,
                                             const NoteToggle& valueValue)
    : FunctionKind(core)
    , type(typeValue)
    , value(valueValue)
{
}

// Both attributes are read every time; no setting is optional for this kind.
ChangeLayerNoteToggle::ChangeLayerNoteToggle(PelIF* core, const XmlElement& element)
    : FunctionKind(core)
    , type(element.getAttribute("type"))
    , value(element.getAttribute("value"))
{
}

void ChangeLayerNoteToggle::execute() const
{
    pel->changeLayerNoteToggle(type, value);
}

// Writes type then value under the same names the XML constructor reads.
std::string ChangeLayerNoteToggle::xmlAttributes() const
{
    return xmlItemAttribute("type", type) + xmlItemAttribute("value", value);
}

}  // namespace Backend::FunctionManagement::Functions
