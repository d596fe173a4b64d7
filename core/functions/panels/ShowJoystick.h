/*
 * Declares the joystick panel as an on, off or toggle kind that reuses the base constructors, so
 * it defaults to toggle and reads its type attribute from XML.
 */
#pragma once

#include "functions/panels/OnOffToggleFunction.h"
#include "functions/model/FunctionTypeInfo.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// Show or hide joystick screen.
class ShowJoystick final : public OnOffToggleFunction<ShowJoystick>
{
  public:
    static constexpr int HELP_ID = 5317;

    using OnOffToggleFunction::OnOffToggleFunction;

    // Defined in the source file as a static string built once and shared.
    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
