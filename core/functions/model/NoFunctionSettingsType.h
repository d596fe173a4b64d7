#pragma once

#include "functions/model/FunctionSettingsType.h"

namespace Backend::FunctionManagement
{
// The settings type of the kind that does nothing: it has no settings and no visitor of its own.
class NoFunctionSettingsType : public FunctionSettingsType
{
  protected:
    NoFunctionSettingsType() = default;
    NoFunctionSettingsType(const NoFunctionSettingsType&) = default;
    NoFunctionSettingsType& operator=(const NoFunctionSettingsType&) = default;
    ~NoFunctionSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
