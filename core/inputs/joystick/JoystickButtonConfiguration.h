#pragma once

#include "inputs/buttons/ButtonConfiguration.h"
#include "inputs/joystick/JoyButtonElementId.h"

#include <iosfwd>

class XmlElement;

namespace Backend
{
class PelIF;

namespace Joystick
{
// The function entries of one joystick button or point-of-view direction. Copies clone every function.
class JoystickButtonConfiguration : public ButtonConfiguration
{
  public:
    JoystickButtonConfiguration() = default;
    explicit JoystickButtonConfiguration(const JoyButtonElementId& buttonId)
        : id(buttonId)
    {
    }
    // From a "Button" element: "joystick" (0 when absent), "button" (-1 when absent) and its entries.
    JoystickButtonConfiguration(const XmlElement& button, PelIF* pel);
    JoystickButtonConfiguration(const JoystickButtonConfiguration&) = default;
    JoystickButtonConfiguration& operator=(const JoystickButtonConfiguration&) = default;
    JoystickButtonConfiguration(JoystickButtonConfiguration&&) = default;
    JoystickButtonConfiguration& operator=(JoystickButtonConfiguration&&) = default;
    ~JoystickButtonConfiguration() override = default;

    // The element at indent with its entries at indent + 2; an empty element when it has none.
    void writeXml(std::ostream& out, int indent) const override;

    JoyButtonElementId id;
};
}  // namespace Joystick
}  // namespace Backend
