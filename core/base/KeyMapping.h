#pragma once

// The program's key for a key message: the GUI window's key handling and the keyboard-hook library both map
// keys through here, so that a key configured in the program matches the same way in either.
class KeyMapping
{
  public:
    struct MappedKey
    {
        int code;
        bool shift;
        bool control;
        bool alt;
        bool win;
    };

    // virtualKey as a window's key message carries it (16, 17 and 18 for either Shift, Control and Alt);
    // extended is bit 24 of the message's lParam; the modifiers as held. Keys that share a virtual-key code
    // get the program's own codes, and a modifier key is not its own modifier.
    static MappedKey map(int virtualKey, bool extended, bool shift, bool control, bool alt, bool win);
};
