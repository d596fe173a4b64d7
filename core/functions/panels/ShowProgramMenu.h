/*
 * Declares the program menu as a setting-less action that reuses the base constructor, so every
 * instance compares equal and writes no XML attributes.
 */
#pragma once

#include "functions/panels/ActionFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Show PEL program menu.
class ShowProgramMenu final : public ActionFunction<ShowProgramMenu>
{
  public:
    static constexpr int HELP_ID = 5380;

    using ActionFunction::ActionFunction;

    // Defined in the source file as a static string built once.
    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
