#pragma once

#include "functions/model/ActionSettingsType.h"
#include "functions/model/FunctionKind.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// The kinds without settings: each equals every other function of its own kind.
template <class Kind> class ActionFunction : public FunctionKind<Kind, ActionSettingsType>
{
  public:
    explicit ActionFunction(PelIF* core)
        : FunctionKind<Kind, ActionSettingsType>(core)
    {
    }

    bool sameSettings(const Kind&) const { return true; }
    std::string xmlAttributes() const { return std::string(); }
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
