#pragma once

#include "functions/selection/SelectFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Change layer's velocity setting.
class ChangeLayerVelocity final : public SelectFunction<ChangeLayerVelocity>
{
  public:
    static constexpr int HELP_ID = 5391;
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, true, false, true, true, true};

    using SelectFunction::SelectFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
