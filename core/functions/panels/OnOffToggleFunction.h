/*
 * Holds one on, off or toggle value for each kind deriving from this template and supplies the
 * accessors, comparison and XML attribute for it. Panel kinds call showOrToggle from execute, and
 * other kinds read type directly.
 */
#pragma once

#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/ShowOrToggle.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/OnOffToggleSettingsType.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// The twelve panel kinds, MIDI thru and the global keyboard: on, off or toggle.
template <class Kind> class OnOffToggleFunction : public FunctionKind<Kind, OnOffToggleSettingsType>
{
    using Base = FunctionKind<Kind, OnOffToggleSettingsType>;

  public:
    // With no value given the function is set to toggle.
    explicit OnOffToggleFunction(PelIF* core, const OnOffToggle& typeValue = OnOffToggle(OnOffToggle::TOGGLE))
        : Base(core)
        , type(typeValue)
    {
    }
    // The element comes before the core here, so callers must pass them in this order.
    OnOffToggleFunction(const XmlElement& element, PelIF* core)
        : Base(core)
        , type(element.getAttribute("type"))
    {
    }

    OnOffToggle getType() const override { return type; }
    void setType(const OnOffToggle& typeValue) override { type = typeValue; }

    // Compares only the stored type, since this is the only setting the kind carries.
    bool sameSettings(const Kind& other) const { return type == other.type; }
    std::string xmlAttributes() const { return xmlItemAttribute("type", type); }

  protected:
    // Takes a show member that accepts a bool and a toggle member that accepts nothing, and lets
    // the shared helper pick one from the stored type.
    void showOrToggle(void (PelIF::*show)(bool), void (PelIF::*toggle)()) const
    {
        Backend::showOrToggle(*this->pel, type, show, toggle);
    }

    // Protected, so derived kinds can pass it to the core in execute.
    OnOffToggle type;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
