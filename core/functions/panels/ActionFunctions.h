#pragma once

#include "base/XmlElement.h"
#include "functions/model/ActionSettingsType.h"
#include "functions/model/FunctionKind.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// The kinds without settings: each equals every other function of its own kind.
template <class Kind> class ActionFunction : public FunctionKind<Kind, ActionSettingsType>
{
  public:
    explicit ActionFunction(PelIF* core)
        : FunctionKind<Kind, ActionSettingsType>(core)
    {
    }
    // Its element has nothing to read.
    ActionFunction(PelIF* core, const XmlElement&)
        : ActionFunction(core)
    {
    }

    bool sameSettings(const Kind&) const { return true; }
    std::string xmlAttributes() const { return std::string(); }
};

// Show save dialog.
class ShowSaveDialog final : public ActionFunction<ShowSaveDialog>
{
  public:
    using ActionFunction::ActionFunction;
    void execute() const override;
};

// Show PEL program menu.
class ShowProgramMenu final : public ActionFunction<ShowProgramMenu>
{
  public:
    using ActionFunction::ActionFunction;
    void execute() const override;
};

// Show default midi output menu.
class ShowDefaultMidiOutputMenu final : public ActionFunction<ShowDefaultMidiOutputMenu>
{
  public:
    using ActionFunction::ActionFunction;
    void execute() const override;
};

// Reset PEL.
class ResetPel final : public ActionFunction<ResetPel>
{
  public:
    using ActionFunction::ActionFunction;
    void execute() const override;
};

}  // namespace Backend::FunctionManagement::Functions
