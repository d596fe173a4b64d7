#pragma once

#include "base/OnOffToggle.h"
#include "functions/model/SelectingSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
class ChangeLayerMono;
class ChangeLayerMute;
class ChangeLayerSolo;
class ChangeOscPlaying;
}  // namespace Functions

// The settings of the kinds that switch a flag of layers or oscillators.
class ChangeBooleanSettingsType : public SelectingSettingsType<OnOffToggle>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::ChangeOscPlaying& function) = 0;
        virtual void visit(Functions::ChangeLayerSolo& function) = 0;
        virtual void visit(Functions::ChangeLayerMute& function) = 0;
        virtual void visit(Functions::ChangeLayerMono& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    virtual void accept(Visitor& visitor) = 0;

  protected:
    ChangeBooleanSettingsType() = default;
    ChangeBooleanSettingsType(const ChangeBooleanSettingsType&) = default;
    ChangeBooleanSettingsType& operator=(const ChangeBooleanSettingsType&) = default;
    ~ChangeBooleanSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
