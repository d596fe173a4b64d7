#pragma once

#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/ShowOrToggle.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/model/OnOffToggleSettingsType.h"
#include "midiinput/model/TranslationKind.h"

namespace Backend::MidiInput::TranslationManagement::Translations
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

// Show or hide main screen.
class ShowSystem final : public OnOffToggleTranslation<ShowSystem>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide help screen.
class ShowHelp final : public OnOffToggleTranslation<ShowHelp>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide display screen.
class ShowDisplay final : public OnOffToggleTranslation<ShowDisplay>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide oscillator screen.
class ShowOscillator final : public OnOffToggleTranslation<ShowOscillator>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide joystick screen.
class ShowJoystickInput final : public OnOffToggleTranslation<ShowJoystickInput>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide midi input screen.
class ShowMidiInput final : public OnOffToggleTranslation<ShowMidiInput>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide computer input screen.
class ShowComputerInput final : public OnOffToggleTranslation<ShowComputerInput>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide control screen.
class ShowControl final : public OnOffToggleTranslation<ShowControl>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide output screen.
class ShowOutput final : public OnOffToggleTranslation<ShowOutput>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide CC screen.
class ShowCc final : public OnOffToggleTranslation<ShowCc>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide zone screen.
class ShowZone final : public OnOffToggleTranslation<ShowZone>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Show or hide layer screen.
class ShowLayer final : public OnOffToggleTranslation<ShowLayer>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Enable or disable midi thru.
class ChangeMidiThru final : public OnOffToggleTranslation<ChangeMidiThru>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

// Enable or disable global keyboard.
class ChangeGlobalKeyboard final : public OnOffToggleTranslation<ChangeGlobalKeyboard>
{
  public:
    using OnOffToggleTranslation::OnOffToggleTranslation;
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
