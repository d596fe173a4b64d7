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

// Positions cursor at selected control (Edit control's only).
class SetWidgetFocus final : public SelectControlFunction<SetWidgetFocus>
{
  public:
    static constexpr int HELP_ID = 5376;
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{true, true, false, false, SelectControlType::RIGHT};

    using SelectControlFunction::SelectControlFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
