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

// Start or stop one or more oscillators.
class ChangeOscPlaying final : public ChangeBooleanFunction<ChangeOscPlaying>
{
  public:
    static constexpr int HELP_ID = 5397;

    using ChangeBooleanFunction::ChangeBooleanFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
