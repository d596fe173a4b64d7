#pragma once

#include "base/KeyCode.h"
#include "base/XmlItem.h"

#include <cstdint>
#include <functional>
#include <string>

// A key of the computer keyboard with the modifier flags held with it.
class Key final : public XmlItem
{
  public:
    Key() = default;
    explicit Key(KeyCode keyCode, bool withShift = false, bool withControl = false, bool withAlt = false,
                 bool withWin = false)
        : code(keyCode)
        , shift(withShift)
        , control(withControl)
        , alt(withAlt)
        , win(withWin)
    {
    }
    // Reads the text form: modifier prefixes ("Shift Control ") followed by the key name.
    explicit Key(const std::string& text);

    // Identity where keys are map keys: the low byte of the code and the four flags in bits 8 to 11.
    int32_t getKey() const;

    // Whether this combination may be configured; some are taken by Windows or by the program itself.
    bool isUsable() const;

    std::string toString() const;
    std::string toXmlString() const override { return toString(); }

    bool operator==(const Key& other) const { return getKey() == other.getKey(); }
    bool operator!=(const Key& other) const { return !(*this == other); }
    bool operator<(const Key& other) const { return getKey() < other.getKey(); }

    KeyCode code;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool win = false;
};

template <> struct std::hash<Key>
{
    size_t operator()(const Key& key) const noexcept { return std::hash<int32_t>()(key.getKey()); }
};
