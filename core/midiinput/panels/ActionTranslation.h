#pragma once

#include "midiinput/model/ActionSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// The kinds without settings: the element is the name alone, and the event is not read.
template <class Kind> class ActionTranslation : public TranslationKind<Kind, ActionSettingsType>
{
  public:
    explicit ActionTranslation(PelIF* core = nullptr)
        : TranslationKind<Kind, ActionSettingsType>(core)
    {
    }

    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent, std::string());
    }
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
