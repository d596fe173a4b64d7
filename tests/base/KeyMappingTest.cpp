/*
 * Checks KeyMapping::map against a table. Each row gives a virtual key, its extended bit, the
 * modifiers held and the expected code and flags of the result. Both modifier sets are packed as
 * KeyFlags bits, so one integer compare covers all four.
 */
#include "base/KeyMapping.h"

#include "KeyFlags.h"
#include "base/Win32.h"

#include <gtest/gtest.h>

namespace KeyMappingTest
{
namespace
{
struct MapCase
{
    const char* name;
    int virtualKey;
    bool extended;
    int held;
    int code;
    int flags;
};

int flagsOf(const KeyMapping::MappedKey& key)
{
    return (key.shift ? S : 0) | (key.control ? C : 0) | (key.alt ? A : 0) | (key.win ? W : 0);
}
}  // namespace

TEST(KeyMappingTest, SharedCodesAndModifierKeys)
{
    // A modifier key drops its own flag from the result: left Control with Control and Shift held
    // gives code 17 with only Shift. The extended bit picks the right-hand or keypad code for
    // Control, Alt and Enter. It does not do so for Shift, which loses its flag either way.
    const MapCase cases[] = {
        {"plain letter", 'A', false, NO_FLAGS, 'A', NO_FLAGS},
        {"letter keeps every modifier", 'A', false, S | C | A | W, 'A', S | C | A | W},
        {"extended bit alone changes nothing", VK_DELETE, true, S, VK_DELETE, S},
        {"left Control", VK_CONTROL, false, C | S, 17, S},
        {"right Control", VK_CONTROL, true, C | A, 225, A},
        {"left Alt", VK_MENU, false, A | C, 164, C},
        {"right Alt", VK_MENU, true, A | W, 165, W},
        {"Enter", VK_RETURN, false, S, 13, S},
        {"keypad Enter", VK_RETURN, true, S | C, 226, S | C},
        {"Shift", VK_SHIFT, false, S | C, 16, C},
        {"Shift with the extended bit stays Shift", VK_SHIFT, true, S, 16, NO_FLAGS},
        {"Windows key is its own modifier", VK_LWIN, true, W, VK_LWIN, W},
        {"no modifier held on a modifier key", VK_CONTROL, true, NO_FLAGS, 225, NO_FLAGS},
    };
    for (const MapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const KeyMapping::MappedKey key =
            KeyMapping::map(c.virtualKey, c.extended, (c.held & S) != 0, (c.held & C) != 0, (c.held & A) != 0,
                            (c.held & W) != 0);
        EXPECT_EQ(c.code, key.code);
        EXPECT_EQ(c.flags, flagsOf(key));
    }
}
}  // namespace KeyMappingTest
