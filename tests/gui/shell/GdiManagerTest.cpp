/*
 * Checks GdiManager's default set of GDI resources through the real handles. Each brush's stored
 * colour is compared with the colour the system reports for its handle. The red cursor's hotspot
 * is read back from its icon info. Knob bitmaps are checked both for being cached per combination
 * of arguments and for their pixels.
 */
#include "GuiTestSupport.h"
#include "gui/shell/GdiManager.h"

#include <gtest/gtest.h>

namespace GdiManagerTest
{
namespace
{
// GetPixel needs the bitmap selected into a DC. The previous object goes back before DeleteDC, so
// the bitmap is not left selected in a DC that is being deleted.
COLORREF bitmapPixel(HBITMAP bitmap, int x, int y)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return colour;
}

TEST(GdiManagerTest, TheDefaultPaletteGivesEachBrushItsColour)
{
    const auto gdi = GdiManager::createDefault();
    struct Case
    {
        const char* name;
        // Refers to a brush owned by gdi, which outlives the cases.
        const WindowsLib::Brush& brush;
        COLORREF colour;
    };
    // COLORREF literals are laid out as 0x00BBGGRR, so a green value sits in the middle byte.
    const Case cases[] = {
        {"background", gdi->getBackroundBrush(), 0x000000},
        {"panel border", gdi->getPanelBorderBrush(), 0x00A000},
        {"selected button", gdi->getSelectedButtonBrush(), 0x00FF00},
        {"selected button 1", gdi->getSelectedButton1Brush(), 0x00EB00},
        {"selected button 2", gdi->getSelectedButton2Brush(), 0x00D200},
        {"unselected button", gdi->getUnselectedButtonBrush(), 0x00A000},
        {"unused button", gdi->getUnusedButtonBrush(), 0x006400},
        {"unused selected button", gdi->getUnusedSelectedButtonBrush(), 0x000080},
        {"disabled button", gdi->getDisabledButtonBrush(), 0x646464},
        {"control border", gdi->getControlBorderBrush(), 0x00A000},
        {"control border disabled", gdi->getControlBorderDisabledBrush(), 0x646464},
        {"frame", gdi->getFrameBrush(), 0x0505FF},
        {"label", gdi->getLabelBrush(), 0x00D200},
        {"label disabled", gdi->getLabelDisabledBrush(), 0xC0C0C0},
        {"selected cell", gdi->getSelectedCellBrush(), 0x464646},
        // Edits are amber (red and green 188, blue 60), not the labels' green.
        {"text", gdi->getTextBrush(), RGB(188, 188, 60)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.brush.getColor(), c.colour);
        LOGBRUSH info = {};
        // GetObjectA fills a LOGBRUSH for a brush handle and returns 0 on failure. The assert
        // comes first so lbColor is read only once it is filled, and the check confirms the handle
        // was made with the colour the wrapper reports.
        ASSERT_NE(GetObjectA(c.brush.getHandle(), sizeof info, &info), 0);
        EXPECT_EQ(info.lbColor, c.colour);
    }
    EXPECT_EQ(gdi->getGreenPen().getColor(), GdiManager::DARK_DARK_DARK_GREEN);
    EXPECT_EQ(gdi->getGreenPen2().getColor(), GdiManager::DARK_DARK_GREEN);
    EXPECT_EQ(gdi->getBlackPen().getColor(), GdiManager::BLACK);
    EXPECT_NE(gdi->getRedCursor().getHandle(), nullptr);
    EXPECT_FALSE(gdi->getRedCursor().isShared());
    EXPECT_NE(gdi->getFont7().getHandle(), nullptr);
    EXPECT_NE(gdi->getSmallWebdingsFont().getHandle(), nullptr);
}

TEST(GdiManagerTest, TheRedCursorHasItsHotSpotAtTheTip)
{
    const auto gdi = GdiManager::createDefault();
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(gdi->getRedCursor().getHandle(), &info));
    // fIcon false means the handle is a cursor, whose hotspot is then reported as (0, 0).
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 0u);
    EXPECT_EQ(info.yHotspot, 0u);
    // GetIconInfo creates these two bitmaps for the caller, who must delete them.
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
}

TEST(GdiManagerTest, OneBitmapPerKnobKey)
{
    const auto gdi = GdiManager::createDefault();
    WindowsLib::Bitmap& knob = gdi->getKnob(GdiManager::GREEN, GdiManager::BLACK, true, 21);
    // Knobs are looked up by colour, background, flag and size. Changing any one of the four gives
    // another bitmap, and asking again returns the same object. The last check repeats this after
    // four other knobs were added, so new entries do not move an existing one.
    EXPECT_EQ(&gdi->getKnob(GdiManager::GREEN, GdiManager::BLACK, true, 21), &knob);
    EXPECT_NE(&gdi->getKnob(GdiManager::WHITE, GdiManager::BLACK, true, 21), &knob);
    EXPECT_NE(&gdi->getKnob(GdiManager::GREEN, GdiManager::WHITE, true, 21), &knob);
    EXPECT_NE(&gdi->getKnob(GdiManager::GREEN, GdiManager::BLACK, false, 21), &knob);
    EXPECT_NE(&gdi->getKnob(GdiManager::GREEN, GdiManager::BLACK, true, 20), &knob);
    EXPECT_EQ(&gdi->getKnob(GdiManager::GREEN, GdiManager::BLACK, true, 21), &knob);
}

TEST(GdiManagerTest, AKnobIsADiscOnItsBackgroundOneLargerThanItsSize)
{
    const auto gdi = GdiManager::createDefault();
    const HBITMAP knob = gdi->getKnob(GdiManager::LIGHT_LIGHT_GREEN, GdiManager::DARK_RED, true, 21).getHandle();
    ASSERT_NE(knob, nullptr);
    BITMAP info = {};
    ASSERT_NE(GetObjectA(knob, sizeof info, &info), 0);
    // Size 21 gives a 22 by 22 bitmap.
    EXPECT_EQ(info.bmWidth, 22);
    EXPECT_EQ(info.bmHeight, 22);
    for (const POINT corner : {POINT{0, 0}, POINT{21, 0}, POINT{0, 21}, POINT{21, 21}})
        EXPECT_EQ(bitmapPixel(knob, corner.x, corner.y), GdiManager::DARK_RED);
    EXPECT_EQ(bitmapPixel(knob, 10, 10), GdiManager::LIGHT_LIGHT_GREEN);
}
}  // namespace
}  // namespace GdiManagerTest
