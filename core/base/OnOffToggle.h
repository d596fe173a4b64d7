#pragma once

#include "base/XmlItem.h"

#include <string>

// A switch setting: on, off, or flip the current state.
class OnOffToggle final : public XmlItem
{
  public:
    static constexpr int ON = 0;
    static constexpr int OFF = 1;
    static constexpr int TOGGLE = 2;

    OnOffToggle() = default;
    explicit OnOffToggle(int toggleMode)
        : mode(toggleMode)
    {
    }
    // "on" or "off", exactly; any other text toggles.
    explicit OnOffToggle(const std::string& text);

    int getMode() const { return mode; }

    std::string toXmlString() const override;

    bool operator==(const OnOffToggle& other) const { return mode == other.mode; }
    bool operator!=(const OnOffToggle& other) const { return mode != other.mode; }

  private:
    int mode = TOGGLE;
};
