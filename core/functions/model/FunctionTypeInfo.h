#pragma once

#include <string>

namespace Backend::FunctionManagement
{

// One entry of the function menus.
struct FunctionTypeInfo
{
    std::string displayName;
    std::string typeName;
};

}  // namespace Backend::FunctionManagement
