/*
 * Declares the layer-mono kind on the flag-switching base. It adds a help id, a type name and
 * display info built once, and an execute that passes mode and value to the core's
 * changeLayerMono.
 */
#pragma once

#include "functions/switches/ChangeBooleanFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Change layer's mono setting.
class ChangeLayerMono final : public ChangeBooleanFunction<ChangeLayerMono>
{
  public:
    static constexpr int HELP_ID = 5393;

    using ChangeBooleanFunction::ChangeBooleanFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
