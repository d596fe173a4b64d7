/*
 * Checks the frame window's arithmetic: move coordinates packed by the GUI and decoded against the
 * window's current position, and the frame size put around a GUI of a given size.
 */
#include "PelAppGui.h"

#include "FrameSkin.h"
#include "base/RelativeFixedValue.h"
#include "gui/root/PelGui.h"

#include <gtest/gtest.h>

namespace PelAppGuiTest
{
namespace
{
TEST(PelAppGuiTest, MoveCoordinatesDecodeAsTheGuiPacksThem)
{
    struct Case
    {
        const char* name;
        RelativeFixedValue value;
        int current;
        int expected;
    };
    const Case cases[] = {
        {"relative left", RelativeFixedValue(true, -50), 300, 250},
        {"relative right", RelativeFixedValue(true, 40), 300, 340},
        {"relative zero", RelativeFixedValue(true, 0), -1200, -1200},
        {"relative from a monitor on the left", RelativeFixedValue(true, -10), -1200, -1210},
        {"absolute", RelativeFixedValue(false, 120), 300, 120},
        {"absolute origin", RelativeFixedValue(false, 0), 300, 0},
        {"largest magnitude", RelativeFixedValue(true, -65535), 0, -65535},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A relative value is added to the current coordinate and an absolute one replaces it:
        // relative -10 from -1200 gives -1210.
        EXPECT_EQ(c.expected, PelAppGui::decodeCoordinate(Gui::PelGui::packCoordinate(c.value), c.current));
    }
}

TEST(PelAppGuiTest, PackedCoordinatesHaveMagnitudeSignAndRelativeBytes)
{
    // The magnitude sits from bit 16 up, a sign byte at bits 8 to 15 and a relative byte lowest:
    // relative -50 packs as 0x32, 0x01, 0x01.
    EXPECT_EQ(0x00320101u, Gui::PelGui::packCoordinate(RelativeFixedValue(true, -50)));
    EXPECT_EQ(0x00780000u, Gui::PelGui::packCoordinate(RelativeFixedValue(false, 120)));
    // Any non-zero byte counts, not only 1.
    EXPECT_EQ(-7, PelAppGui::decodeCoordinate(0x0007FF00u, 100));
    // With sign byte 0 and relative byte 0xFF, 100 plus 7 gives 107.
    EXPECT_EQ(107, PelAppGui::decodeCoordinate(0x000700FFu, 100));
}

TEST(PelAppGuiTest, TheFrameGrowsByItsBordersAroundTheGui)
{
    // The skin's borders add 20 and 34: 560 by 150 becomes 580 by 184.
    const SIZE skinned = PelAppGui::frameSizeFor(560, 150, true);
    EXPECT_EQ(580, skinned.cx);
    EXPECT_EQ(184, skinned.cy);
    const SIZE standard = PelAppGui::frameSizeFor(560, 150, false);
    EXPECT_EQ(575, standard.cx);
    EXPECT_EQ(150 + GetSystemMetrics(SM_CYCAPTION) + 15, standard.cy);
    EXPECT_EQ(20, FrameSkin::LEFT_BORDER + FrameSkin::RIGHT_BORDER);
    EXPECT_EQ(34, FrameSkin::TOP_BORDER + FrameSkin::BOTTOM_BORDER);
}
}  // namespace
}  // namespace PelAppGuiTest
