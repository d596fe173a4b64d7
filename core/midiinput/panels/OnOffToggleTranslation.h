#pragma once

#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/ShowOrToggle.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/model/OnOffToggleSettingsType.h"
#include "midiinput/model/TranslationKind.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// The twelve panel kinds, MIDI thru and the global keyboard: on, off or toggle, whatever the event.
template <class Kind> class OnOffToggleTranslation : public TranslationKind<Kind, OnOffToggleSettingsType>
{
    using Base = TranslationKind<Kind, OnOffToggleSettingsType>;

  public:
    OnOffToggleTranslation()
        : Base(nullptr)
        , type(OnOffToggle::TOGGLE)
    {
    }
    // Any text but "on", "off" and "toggle" reads as toggle.
    OnOffToggleTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
    {
    }

    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent, xmlItemAttribute("type", type));
    }

    OnOffToggle getType() const override { return type; }
    void setType(const OnOffToggle& typeValue) override { type = typeValue; }

  protected:
    void showOrToggle(void (PelIF::*show)(bool), void (PelIF::*toggle)()) const
    {
        Backend::showOrToggle(*this->pel, type, show, toggle);
    }

    OnOffToggle type;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
