#pragma once

#include "base/XmlElement.h"
#include "midiinput/model/ActionSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <string>

namespace Backend::MidiInput::TranslationManagement::Translations
{

// The kinds without settings: the element is the name alone, and the event is not read.
template <class Kind> class ActionTranslation : public TranslationKind<Kind, ActionSettingsType>
{
  public:
    explicit ActionTranslation(PelIF* core = nullptr)
        : TranslationKind<Kind, ActionSettingsType>(core)
    {
    }
    // Its element has nothing to read.
    ActionTranslation(PelIF* core, const XmlElement&)
        : ActionTranslation(core)
    {
    }

    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent, std::string());
    }
};

// Show save dialog.
class ShowSaveDialog final : public ActionTranslation<ShowSaveDialog>
{
  public:
    using ActionTranslation::ActionTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show PEL program menu.
class ShowProgramMenu final : public ActionTranslation<ShowProgramMenu>
{
  public:
    using ActionTranslation::ActionTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show default midi output menu.
class ShowDefaultMidiOutMenu final : public ActionTranslation<ShowDefaultMidiOutMenu>
{
  public:
    using ActionTranslation::ActionTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Reset PEL.
class ResetPel final : public ActionTranslation<ResetPel>
{
  public:
    using ActionTranslation::ActionTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
