#pragma once

#include "functions/switches/LoadPresetFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Load an oscillator preset.
class LoadOscillatorPreset final : public LoadPresetFunction<LoadOscillatorPreset>
{
  public:
    static constexpr int HELP_ID = 5374;

    using LoadPresetFunction::LoadPresetFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
