/*
 * Turns a window key message's virtual key and extended bit into the program's key code, then
 * clears the modifier flag that the pressed key sets itself.
 */
#include "base/KeyMapping.h"

#include "base/KeyCode.h"

#include <windows.h>

KeyMapping::MappedKey KeyMapping::map(int virtualKey, bool extended, bool shift, bool control, bool alt,
                                      bool win)
{
    int code = virtualKey;
    // Extended Control becomes RIGHT_CONTROL, Alt splits by the extended bit into RIGHT_ALT or
    // LEFT_ALT, and extended Enter becomes NUMPAD_ENTER.
    if (virtualKey == VK_CONTROL && extended)
        code = KeyCode::RIGHT_CONTROL;
    else if (virtualKey == VK_MENU)
        code = extended ? KeyCode::RIGHT_ALT : KeyCode::LEFT_ALT;
    else if (virtualKey == VK_RETURN && extended)
        code = KeyCode::NUMPAD_ENTER;

    // Pressing left Control alone gives code CONTROL with control false.
    if (code == KeyCode::SHIFT)
        shift = false;
    if (code == KeyCode::CONTROL || code == KeyCode::RIGHT_CONTROL)
        control = false;
    if (code == KeyCode::LEFT_ALT || code == KeyCode::RIGHT_ALT)
        alt = false;
    return MappedKey{code, shift, control, alt, win};
}
