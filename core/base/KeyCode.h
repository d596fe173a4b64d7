#pragma once

#include <string>

// A key of the computer keyboard: a Windows virtual-key code, or one of the program's own codes for the
// keys that Windows reports under a shared code (right Shift, right Control, keypad Enter) or not at all
// as a key press (Print Screen). -1 is no key.
class KeyCode
{
  public:
    static constexpr int NONE = -1;
    static constexpr int RIGHT_SHIFT = 1;
    // Only read from the name "Alt"; it has no written name.
    static constexpr int ALT = 2;
    static constexpr int PRINT_SCREEN = 5;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int LEFT_WINDOWS = 91;
    static constexpr int RIGHT_WINDOWS = 92;
    static constexpr int NUMPAD_0 = 96;
    static constexpr int NUMPAD_9 = 105;
    static constexpr int F1 = 112;
    static constexpr int F12 = 123;
    static constexpr int LEFT_ALT = 164;
    static constexpr int RIGHT_ALT = 165;
    static constexpr int RIGHT_CONTROL = 225;
    static constexpr int NUMPAD_ENTER = 226;

    KeyCode() = default;
    explicit KeyCode(int code)
        : value(code)
    {
    }
    // The code of a key name; -1 for a name that is not one.
    explicit KeyCode(const std::string& name);

    int getValue() const { return value; }

    // "Unknown" for a code without a name.
    std::string getName() const;
    // The text drawn on the key of the on-screen keyboard.
    std::string getShortLabel() const;

    bool operator==(const KeyCode& other) const { return value == other.value; }
    bool operator!=(const KeyCode& other) const { return value != other.value; }

  private:
    int value = NONE;
};
