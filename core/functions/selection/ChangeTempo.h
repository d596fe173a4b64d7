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

// Change temo.
class ChangeTempo final : public SelectFunction<ChangeTempo>
{
  public:
    static constexpr int HELP_ID = 5387;
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{false, true, false, false, false, false};

    using SelectFunction::SelectFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
