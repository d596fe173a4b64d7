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

// Send control data.
class SendControlData final : public SelectControlFunction<SendControlData>
{
  public:
    static constexpr int HELP_ID = 5378;
    // allowsDirections, allowsSelected, hasValue, allowsAll, the menu's mode
    static constexpr SelectControlFlags FLAGS{false, true, false, true, SelectControlType::SELECTED};

    using SelectControlFunction::SelectControlFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
