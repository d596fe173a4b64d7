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

// Load a joystick preset.
class LoadJoystickInputPreset final : public LoadPresetFunction<LoadJoystickInputPreset>
{
  public:
    static constexpr int HELP_ID = 5372;

    using LoadPresetFunction::LoadPresetFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
