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

// Change layer's transpose setting.
class ChangeLayerTranspose final : public SelectFunction<ChangeLayerTranspose>
{
  public:
    static constexpr int HELP_ID = 5390;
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
