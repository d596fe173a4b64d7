#pragma once

#include "base/XmlItem.h"

#include <string>

namespace Backend::Controls
{
// The kind of widget in a grid cell of the user controls.
class ControlType final : public XmlItem
{
  public:
    static constexpr int NONE = 0;
    static constexpr int EDIT = 1;
    static constexpr int VFADER = 2;
    static constexpr int HFADER = 3;
    static constexpr int KNOB = 4;
    static constexpr int LABEL = 5;

    ControlType() = default;
    explicit ControlType(int kind)
        : type(kind)
    {
    }
    // "edit", "vfader", "hfader", "knob" or "label" (trimmed); any other text is NONE.
    explicit ControlType(const std::string& text);

    int getType() const { return type; }
    // Whether a control of this kind sends its value: not NONE and not LABEL.
    bool sends() const { return type != NONE && type != LABEL; }

    std::string toXmlString() const override;

    bool operator==(const ControlType& other) const { return type == other.type; }
    bool operator!=(const ControlType& other) const { return type != other.type; }

  private:
    int type = NONE;
};
}  // namespace Backend::Controls
