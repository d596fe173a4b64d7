#pragma once

// The modifiers of a key in the key tables, one bit each: Shift, Control, Alt, Win.
enum KeyFlags
{
    NO_FLAGS = 0,
    S = 1,
    C = 2,
    A = 4,
    W = 8,
};
