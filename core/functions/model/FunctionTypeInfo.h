#pragma once

#include <string>

namespace Backend
{
namespace FunctionManagement
{

// One entry of the function menus.
struct FunctionTypeInfo
{
    std::string displayName;
    std::string typeName;
};

}  // namespace FunctionManagement
}  // namespace Backend
