#pragma once

#include "base/XmlItem.h"

#include <string>

// How a note function treats its note: plain (off) or one of two toggle behaviours.
class NoteToggle final : public XmlItem
{
  public:
    static constexpr int OFF = 0;
    static constexpr int TYPE1 = 1;
    static constexpr int TYPE2 = 2;

    NoteToggle() = default;
    explicit NoteToggle(int toggleMode)
        : mode(toggleMode)
    {
    }
    // "type1" or "type2", blanks around allowed; any other text is off.
    explicit NoteToggle(const std::string& text);

    int getMode() const { return mode; }

    std::string toXmlString() const override;

    bool operator==(const NoteToggle& other) const { return mode == other.mode; }
    bool operator!=(const NoteToggle& other) const { return mode != other.mode; }

  private:
    int mode = OFF;
};
