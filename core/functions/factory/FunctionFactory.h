#pragma once

#include <memory>
#include <string>

class XmlElement;

namespace Backend
{
class PelIF;

namespace FunctionManagement
{
class Function;

// Every function comes from here or from a clone, made as the kinds' catalogue says; each holds the core
// pointer. "NoFunction" and any name that is no type name (compared exactly) give no function.
namespace FunctionFactory
{
// From the element of that type name; a missing or malformed attribute gives the kind's default.
std::unique_ptr<Function> createFromXml(const XmlElement& element, PelIF* pel);
// With the defaults of the function menu.
std::unique_ptr<Function> createByTypeName(const std::string& typeName, PelIF* pel);
// From a function code of version-2 files; null for a code without function.
std::unique_ptr<Function> createFromVersion2Code(PelIF* pel, int code, int data1, int data2, int zone,
                                                 int output, int channel);
// The computer-input presets version 2 shipped: 0 to 27 by zone and position, 28 the default; else empty.
std::string getVersion2ComputerInputPresetName(int index);
}  // namespace FunctionFactory

}  // namespace FunctionManagement
}  // namespace Backend
