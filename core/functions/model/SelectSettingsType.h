#pragma once

#include "base/RelativeFixedValue.h"
#include "functions/model/SelectingSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
class ChangeDefaultMidiOutput;
class ChangeLayerTranspose;
class ChangeLayerVelocity;
class ChangeOscSpeed;
class ChangeProgram;
class ChangeTempo;
class ChangeZoneTranspose;
class DataSelectLayer;
class DataSelectOsc;
class EditSelectLayer;
class SelectZone;
}  // namespace Functions

// The settings of the kinds that address programs, outputs, zones, layers, oscillators or the tempo.
class SelectSettingsType : public SelectingSettingsType<RelativeFixedValue>
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::ChangeOscSpeed& function) = 0;
        virtual void visit(Functions::ChangeLayerVelocity& function) = 0;
        virtual void visit(Functions::ChangeLayerTranspose& function) = 0;
        virtual void visit(Functions::EditSelectLayer& function) = 0;
        virtual void visit(Functions::DataSelectLayer& function) = 0;
        virtual void visit(Functions::ChangeTempo& function) = 0;
        virtual void visit(Functions::ChangeDefaultMidiOutput& function) = 0;
        virtual void visit(Functions::ChangeZoneTranspose& function) = 0;
        virtual void visit(Functions::SelectZone& function) = 0;
        virtual void visit(Functions::ChangeProgram& function) = 0;
        virtual void visit(Functions::DataSelectOsc& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    virtual void accept(Visitor& visitor) = 0;
    // Kinds without a mode answer up and ignore setType; kinds without a value answer relative 0.

  protected:
    SelectSettingsType() = default;
    SelectSettingsType(const SelectSettingsType&) = default;
    SelectSettingsType& operator=(const SelectSettingsType&) = default;
    ~SelectSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
