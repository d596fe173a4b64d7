/*
 * Builds the shared GDI objects the GUI draws with. Seventeen colours passed to the constructor
 * become brushes and pens, a cursor is loaded from the DLL's resources, and fonts are made as
 * shared Font objects. Knob bitmaps are drawn on demand with GDI+ and cached by colours, offset
 * and size. createDefault supplies the standard colour set in the constructor's order.
 */
#include "gui/shell/GdiManager.h"

#include "base/GdiPlus.h"
#include "base/PelUtils.h"
#include "resources/CoreResources.h"

namespace
{
// These are standard GDI font weights: 0 asks for the default and 700 is bold.
const int NORMAL = 0;
const int BOLD = 700;

// A shared pointer lets several users hold the same font.
std::shared_ptr<WindowsLib::Font> makeFont(const char* face, int height, int weight)
{
    return std::make_shared<WindowsLib::Font>(face, height, weight);
}

// Alpha 255 makes the GDI+ colour fully opaque.
Gdiplus::Color opaque(COLORREF colour)
{
    return Gdiplus::Color(255, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
}  // namespace

// Each brush takes one colour, and some colours are reused for pens: c15 for greenPen, c7 for
// greenPen2 and c1 for blackPen.
GdiManager::GdiManager(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5, COLORREF c6, COLORREF c7,
                       COLORREF c8, COLORREF c9, COLORREF c10, COLORREF c11, COLORREF c12, COLORREF c13,
                       COLORREF c14, COLORREF c15, COLORREF c16, COLORREF c17)
    : backgroundBrush(c1)
    , panelBorderBrush(c2)
    , selectedButtonBrush(c3)
    , selectedButton1Brush(c4)
    , selectedButton2Brush(c5)
    , unselectedButtonBrush(c6)
    , unusedButtonBrush(c7)
    , unusedSelectedButtonBrush(c8)
    , disabledButtonBrush(c9)
    , controlBorderBrush(c10)
    , controlBorderDisabledBrush(c11)
    , frameBrush(c12)
    , labelBrush(c17)
    , labelDisabledBrush(c14)
    , brush15(c15)
    , selectedCellBrush(c16)
    , textBrush(c13)
    , redCursor(static_cast<HCURSOR>(LoadImageA(Backend::PelUtils::getDllInstance(),
                                                MAKEINTRESOURCEA(IDC_RED_CURSOR), IMAGE_CURSOR, 0, 0,
                                                LR_DEFAULTSIZE | LR_DEFAULTCOLOR)),
                false)
    , greenPen(PS_SOLID, 2, c15)
    , greenPen2(PS_SOLID, 1, c7)
    , blackPen(PS_SOLID, 2, c1)
    , font1(makeFont("Small Fonts", -7, NORMAL))
    , font2(makeFont("Small Fonts", -8, BOLD))
    , font3(makeFont("Small Fonts", -8, NORMAL))
    , font4(makeFont("Microsoft Sans Serif", 14, NORMAL))
    , font5(makeFont("MS Sans Serif", -8, BOLD))
    , font6(makeFont("Microsoft Sans Serif", -11, BOLD))
    , font7(makeFont("Tahoma", -11, BOLD))
    , font8(makeFont("MS Sans Serif", -14, NORMAL))
    , font9(makeFont("Tahoma", -11, NORMAL))
    , bigFont(makeFont("System", -8, BOLD))
    , smallFont(makeFont("Arial", 12, NORMAL))
    , largeFont(makeFont("Arial", -72, BOLD))
    , webdingsFont(makeFont("Webdings", 24, NORMAL))
    , webdingsFont2(makeFont("Webdings", -30, NORMAL))
    , webdingsFont3(makeFont("Webdings", -14, NORMAL))
    , smallWebdingsFont(makeFont("Webdings", 18, NORMAL))
{
}

std::unique_ptr<GdiManager> GdiManager::createDefault()
{
    // The arguments map to c1 through c17 in order, so their position decides which brush or pen
    // gets which colour.
    return std::make_unique<GdiManager>(BLACK, DARK_GREEN, LIGHT_LIGHT_GREEN, LIGHT_GREEN, GREEN, DARK_GREEN,
                                        DARK_DARK_GREEN, DARK_RED, DARK_GREY, DARK_GREEN, DARK_GREY, LIGHT_RED,
                                        AMBER, LIGHT_GREY, DARK_DARK_DARK_GREEN, DARK_DARK_GREY, GREEN);
}

// The members go in reverse order: knobs, fonts, pens, cursor, then the brushes from the last to the first.
GdiManager::~GdiManager() = default;

WindowsLib::Bitmap& GdiManager::getKnob(COLORREF foreground, COLORREF background, bool halfPixelOffset, int size)
{
    // The key holds all four parameters, so each combination gets its own cached bitmap.
    const KnobKey key(foreground, background, size, halfPixelOffset);
    auto found = knobs.find(key);
    // Only the first request draws the knob; later requests with the same key return the stored
    // bitmap.
    if (found == knobs.end())
        found = knobs.emplace(key, WindowsLib::Bitmap(createKnob(foreground, background, halfPixelOffset, size)))
                    .first;
    return found->second;
}

HBITMAP GdiManager::createKnob(COLORREF foreground, COLORREF background, bool halfPixelOffset, int size)
{
    // A negative size yields a null handle, which is still cached.
    if (size < 0)
        return nullptr;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ is started and shut down for each knob drawn; if startup fails, the result is null.
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return nullptr;
    HBITMAP result = nullptr;
    {
        // One extra pixel each way leaves room for the anti-aliased edge; for example, size 20
        // draws a 20 by 20 ellipse on a 21 by 21 bitmap.
        Gdiplus::Bitmap bitmap(size + 1, size + 1, PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(opaque(background));
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        if (halfPixelOffset)
            graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        Gdiplus::SolidBrush brush(opaque(foreground));
        graphics.FillEllipse(&brush, 0, 0, size, size);
        graphics.Flush();
        // result stays null if the conversion fails.
        bitmap.GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &result);
    }
    // The inner block has already destroyed the GDI+ bitmap and graphics, which must happen before
    // shutdown.
    Gdiplus::GdiplusShutdown(token);
    return result;
}
