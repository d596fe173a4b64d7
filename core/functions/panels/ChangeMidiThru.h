/*
 * Declares MIDI thru as an on, off or toggle kind that reuses the base constructors, so a new one
 * defaults to toggle and an XML one reads its type attribute.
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

// Enable or disable midi thru.
class ChangeMidiThru final : public OnOffToggleFunction<ChangeMidiThru>
{
  public:
    static constexpr int HELP_ID = 5337;

    using OnOffToggleFunction::OnOffToggleFunction;

    // Defined in the matching source file as a static string made once and shared by reference.
    static const std::string& typeName();
    static const FunctionTypeInfo& getTypeInfo();

    void execute() const override;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
