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

// Change layer's solo setting.
class ChangeLayerSolo final : public ChangeBooleanFunction<ChangeLayerSolo>
{
  public:
    static constexpr int HELP_ID = 5394;

    using ChangeBooleanFunction::ChangeBooleanFunction;

    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
