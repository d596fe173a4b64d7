#pragma once

#include "functions/selection/SelectControlFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Select one or more controls.
class SelectControl final : public SelectControlFunction<SelectControl>
{
  public:
    static constexpr int HELP_ID = 5375;
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{true, false, false, false, SelectControlType::RIGHT};

    using SelectControlFunction::SelectControlFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
