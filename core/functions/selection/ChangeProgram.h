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

// Change PEL program.
class ChangeProgram final : public SelectFunction<ChangeProgram>
{
  public:
    static constexpr int HELP_ID = 5379;
    // hasType, hasValue, allowsUpDown, allowsSelected, allowsSpecific, allowsAll
    static constexpr SelectFlags FLAGS{true, false, true, false, true, false};

    using SelectFunction::SelectFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
