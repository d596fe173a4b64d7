#pragma once

#include "backend/zones/Zone.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace Backend::FunctionManagement
{
class FunctionVisitor;

// One action of a computer key or a joystick button. Functions run on the backend thread and reach the
// backend only through the core interface they were created with. A function is owned by exactly one
// holder: configurations and message payloads hold clones, never shared objects.
class Function
{
  public:
    virtual ~Function() = default;

    // Same kind and same settings; the core pointer does not count.
    virtual bool equals(const Function& other) const = 0;
    virtual std::unique_ptr<Function> clone() const = 0;
    virtual void execute() const = 0;
    // The kind's XML element name; the string lives as long as the process.
    virtual const std::string& getTypeName() const = 0;
    virtual void accept(FunctionVisitor& visitor) = 0;
    // One empty element on a line of its own.
    virtual void writeXml(std::ostream& out, int indent) const = 0;
    // The zone and notes the function plays into; the base answers no zone.
    virtual Zones::Zone getTargetZone() const;
    // The string-table id of the kind's help text.
    virtual int getHelpId() const { return 0; }

  protected:
    Function() = default;
    Function(const Function&) = default;
    Function& operator=(const Function&) = default;
};

}  // namespace Backend::FunctionManagement
