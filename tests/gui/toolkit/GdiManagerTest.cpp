/*
 * Checks the default GdiManager palette: each brush's colour both as stored and as GDI reports it,
 * the pens, the red cursor and fonts, knob bitmaps cached one per key and drawn as a disc on a
 * background, and small caption fonts that draw crisp digits. Pixels are read through memory DCs,
 * and every DC, bitmap and selected object is released again by the helpers.
 */
#include "gui/toolkit/GdiManager.h"

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

namespace GdiManagerTest
{
namespace
{
// Reads one pixel by selecting the bitmap into a memory DC. The old object goes back before the DC
// is deleted, because a bitmap can be selected into only one DC at a time.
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
    const auto gdi = Gui::GdiManager::createDefault();
    struct Case
    {
        const char* name;
        const WindowsLib::Brush& brush;
        COLORREF colour;
    };
    // COLORREF literals are 0x00BBGGRR, so 0x0505FF is mostly red and 0x000080 is a dark red.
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
        // GetObjectA reports the colour the GDI brush really has, which must match the colour the
        // wrapper stores.
        ASSERT_NE(GetObjectA(c.brush.getHandle(), sizeof info, &info), 0);
        EXPECT_EQ(info.lbColor, c.colour);
    }
    EXPECT_EQ(gdi->getGreenPen().getColor(), Gui::GdiManager::DARK_DARK_DARK_GREEN);
    EXPECT_EQ(gdi->getGreenPen2().getColor(), Gui::GdiManager::DARK_DARK_GREEN);
    EXPECT_EQ(gdi->getBlackPen().getColor(), Gui::GdiManager::BLACK);
    EXPECT_NE(gdi->getRedCursor().getHandle(), nullptr);
    EXPECT_FALSE(gdi->getRedCursor().isShared());
    EXPECT_NE(gdi->getFont7().getHandle(), nullptr);
    EXPECT_NE(gdi->getSmallWebdingsFont().getHandle(), nullptr);
}

TEST(GdiManagerTest, TheRedCursorHasItsHotSpotAtTheTip)
{
    const auto gdi = Gui::GdiManager::createDefault();
    ICONINFO info = {};
    // GetIconInfo creates mask and colour bitmaps that the caller owns, hence the two DeleteObject
    // calls. fIcon false means the handle is a cursor.
    ASSERT_TRUE(GetIconInfo(gdi->getRedCursor().getHandle(), &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 0u);
    EXPECT_EQ(info.yHotspot, 0u);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
}

TEST(GdiManagerTest, OneBitmapPerKnobKey)
{
    const auto gdi = Gui::GdiManager::createDefault();
    // The same four arguments must return the same bitmap object, and changing any single one of
    // them must return a different one.
    WindowsLib::Bitmap& knob = gdi->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, true, 21);
    EXPECT_EQ(&gdi->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, true, 21), &knob);
    EXPECT_NE(&gdi->getKnob(Gui::GdiManager::WHITE, Gui::GdiManager::BLACK, true, 21), &knob);
    EXPECT_NE(&gdi->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::WHITE, true, 21), &knob);
    EXPECT_NE(&gdi->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, false, 21), &knob);
    EXPECT_NE(&gdi->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, true, 20), &knob);
    EXPECT_EQ(&gdi->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, true, 21), &knob);
}

TEST(GdiManagerTest, AKnobIsADiscOnItsBackgroundOneLargerThanItsSize)
{
    const auto gdi = Gui::GdiManager::createDefault();
    const HBITMAP knob =
        gdi->getKnob(Gui::GdiManager::LIGHT_LIGHT_GREEN, Gui::GdiManager::DARK_RED, true, 21).getHandle();
    ASSERT_NE(knob, nullptr);
    BITMAP info = {};
    ASSERT_NE(GetObjectA(knob, sizeof info, &info), 0);
    // Size 21 gives a 22 by 22 bitmap, one pixel larger than the size.
    EXPECT_EQ(info.bmWidth, 22);
    EXPECT_EQ(info.bmHeight, 22);
    // The corners lie outside the disc and keep the background colour, while the centre pixel at
    // (10, 10) has the disc colour.
    for (const POINT corner : {POINT{0, 0}, POINT{21, 0}, POINT{0, 21}, POINT{21, 21}})
        EXPECT_EQ(bitmapPixel(knob, corner.x, corner.y), Gui::GdiManager::DARK_RED);
    EXPECT_EQ(bitmapPixel(knob, 10, 10), Gui::GdiManager::LIGHT_LIGHT_GREEN);
}
}  // namespace

namespace GdiManagerFontTest
{
// Digits drawn black on white: the letters' height in rows, and whether any pixel came out grey.
struct Drawn
{
    int inkRows = 0;
    bool grey = false;
};

// Draws the ten digits into a 120 by 30 top-down 32-bit DIB (negative height) filled white. Then
// it counts rows holding any non-white pixel and flags any pixel that is neither black nor white,
// as smoothed text would produce.
Drawn drawDigits(HFONT font)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 120;
    info.bmiHeader.biHeight = -30;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ previousFont = SelectObject(dc, font);
    RECT all = {0, 0, 120, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 2, 2, "0123456789", 10);
    // GDI may batch drawing, so it is flushed before the DIB's bits are read directly.
    GdiFlush();
    Drawn drawn;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < 30; ++y)
    {
        bool ink = false;
        for (int x = 0; x < 120; ++x)
        {
            // Masks off the top byte so only the RGB value is compared.
            const DWORD colour = pixels[y * 120 + x] & 0xFFFFFF;
            ink = ink || colour != 0xFFFFFF;
            drawn.grey = drawn.grey || (colour != 0 && colour != 0xFFFFFF);
        }
        drawn.inkRows += ink ? 1 : 0;
    }
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

// The captions of the keyboard's F keys, the controller grid and the small buttons: at least 5 pixels of
// digit, each pixel black or white, whether their face is installed or a substitute stands in for it.
TEST(GdiManagerTest, TheSmallCaptionFontsDrawWholeCrispDigits)
{
    const auto gdi = Gui::GdiManager::createDefault();
    struct Case
    {
        const char* name;
        const WindowsLib::Font& font;
    };
    const Case cases[] = {{"font 1", gdi->getFont1()},
                          {"font 2", gdi->getFont2()},
                          {"font 3", gdi->getFont3()},
                          {"font 5", gdi->getFont5()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Drawn drawn = drawDigits(c.font.getHandle());
        // At least five rows of ink means the digits are not cut to a sliver.
        EXPECT_GE(drawn.inkRows, 5);
        EXPECT_FALSE(drawn.grey);
    }
}
}  // namespace GdiManagerFontTest
}  // namespace GdiManagerTest
