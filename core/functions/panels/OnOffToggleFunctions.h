#pragma once

#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/ShowOrToggle.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/OnOffToggleSettingsType.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// The twelve panel kinds, MIDI thru and the global keyboard: on, off or toggle.
template <class Kind> class OnOffToggleFunction : public FunctionKind<Kind, OnOffToggleSettingsType>
{
    using Base = FunctionKind<Kind, OnOffToggleSettingsType>;

  public:
    explicit OnOffToggleFunction(PelIF* core, const OnOffToggle& typeValue = OnOffToggle(OnOffToggle::TOGGLE))
        : Base(core)
        , type(typeValue)
    {
    }
    OnOffToggleFunction(PelIF* core, const XmlElement& element)
        : Base(core)
        , type(element.getAttribute("type"))
    {
    }

    OnOffToggle getType() const override { return type; }
    void setType(const OnOffToggle& typeValue) override { type = typeValue; }

    bool sameSettings(const Kind& other) const { return type == other.type; }
    std::string xmlAttributes() const { return xmlItemAttribute("type", type); }

  protected:
    void showOrToggle(void (PelIF::*show)(bool), void (PelIF::*toggle)()) const
    {
        Backend::showOrToggle(*this->pel, type, show, toggle);
    }

    OnOffToggle type;
};

// Show or hide main screen.
class ShowSystem final : public OnOffToggleFunction<ShowSystem>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide help screen.
class ShowHelp final : public OnOffToggleFunction<ShowHelp>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide display screen.
class ShowDisplay final : public OnOffToggleFunction<ShowDisplay>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide oscillator screen.
class ShowOscillator final : public OnOffToggleFunction<ShowOscillator>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide joystick screen.
class ShowJoystick final : public OnOffToggleFunction<ShowJoystick>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide midi input screen.
class ShowMidiInput final : public OnOffToggleFunction<ShowMidiInput>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide computer input screen.
class ShowComputerInput final : public OnOffToggleFunction<ShowComputerInput>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide control screen.
class ShowControl final : public OnOffToggleFunction<ShowControl>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide output screen.
class ShowOutput final : public OnOffToggleFunction<ShowOutput>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide CC screen.
class ShowCc final : public OnOffToggleFunction<ShowCc>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide zone screen.
class ShowZone final : public OnOffToggleFunction<ShowZone>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Show or hide layer screen.
class ShowLayer final : public OnOffToggleFunction<ShowLayer>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Enable or disable midi thru.
class ChangeMidiThru final : public OnOffToggleFunction<ChangeMidiThru>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

// Enable or disable global keyboard.
class ChangeGlobalKeyboard final : public OnOffToggleFunction<ChangeGlobalKeyboard>
{
  public:
    using OnOffToggleFunction::OnOffToggleFunction;
    void execute() const override;
};

}  // namespace Backend::FunctionManagement::Functions
