/*
 * Builds the palette's GDI objects once. The constructor turns seventeen colours into brushes and
 * pens, loads the red cursor and makes each font through makeFont, which checks whether the face
 * is installed and, if not, enlarges the substitute and may turn its smoothing off. Knob discs are
 * drawn with GDI+ on demand and cached by getKnob under their colours, size and offset.
 */
#include "gui/toolkit/GdiManager.h"

#include "base/GdiPlus.h"
#include "base/PelUtils.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "resources/CoreResources.h"

#include <cstdlib>
#include <cstring>

namespace Gui
{
namespace
{
// Font weights: 0 leaves the weight to the font mapper, and 700 is bold.
const int NORMAL = 0;
const int BOLD = 700;
// How many pixels larger a substitute for a missing face may be asked.
const int MAX_SUBSTITUTE_STEPS = 3;

int CALLBACK noteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool isInstalled(const char* face)
{
    const WindowsLib::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // lstrcpynA truncates the name to LF_FACESIZE, including the terminator.
    lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExA(dc.get(), &wanted, &noteFace, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The height the font's letters measure: the character height for a negative request, the cell height for a
// positive one.
int measuredHeight(const WindowsLib::Font& font, bool cellHeight)
{
    const WindowsLib::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const WindowsLib::SelectedObject selected(dc.get(), font.getHandle());
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc.get(), &metrics);
    // A positive height asks for the cell and a negative one for the character without internal
    // leading, so each font is measured the way it was requested.
    return cellHeight ? metrics.tmHeight : metrics.tmHeight - metrics.tmInternalLeading;
}

// True when digits drawn black on white come out with grey pixels: a small face smoothed into a smudge.
bool drawsSmudged(const WindowsLib::Font& font)
{
    const char* const sample = "0123456789";
    const int width = 160;
    const int height = 48;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    const WindowsLib::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const WindowsLib::UniqueGdiObject bitmap(
        CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // If the canvas cannot be made, the font counts as not smudged and keeps default quality.
    if (!dc || !bitmap || bits == nullptr)
        return false;
    {
        const WindowsLib::SelectedObject canvas(dc.get(), bitmap.get());
        const WindowsLib::SelectedObject selected(dc.get(), font.getHandle());
        RECT all = {0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc.get(), RGB(0, 0, 0));
        SetBkMode(dc.get(), TRANSPARENT);
        TextOutA(dc.get(), 2, 2, sample, static_cast<int>(std::strlen(sample)));
        // GdiFlush makes the batched drawing reach the DIB's memory before it is scanned.
        GdiFlush();
    }
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int i = 0; i < width * height; ++i)
    {
        // The top byte is unused in this 32-bit DIB and is masked off.
        const DWORD colour = pixels[i] & 0xFFFFFF;
        if (colour != 0 && colour != 0xFFFFFF)
            return true;
    }
    return false;
}

// A face that is not installed is drawn in a substitute, whose letters may come out smaller than asked and,
// at the small sizes, smoothed into smudges. The substitute is then asked a pixel larger at a time until its
// measured height reaches the requested one, and drawn without smoothing when it smudges.
std::shared_ptr<WindowsLib::Font> makeFont(const char* face, int height, int weight)
{
    if (isInstalled(face))
        return std::make_shared<WindowsLib::Font>(face, height, weight);
    const int wanted = std::abs(height);
    const int step = height < 0 ? -1 : 1;
    int request = height;
    // Makes up to three one-pixel enlargements in the request's own sign: for -8 whose letters
    // measure 7, the next try is -9, and if -9 measures 8 the loop stops there.
    for (int tries = 0; tries < MAX_SUBSTITUTE_STEPS; ++tries)
    {
        if (measuredHeight(WindowsLib::Font(face, request, weight), height > 0) >= wanted)
            break;
        request += step;
    }
    // If even the last request falls short, the original height is used, so the font is not
    // enlarged without reaching the size.
    if (measuredHeight(WindowsLib::Font(face, request, weight), height > 0) < wanted)
        request = height;
    // Smoothing is tested on the final request only.
    const DWORD quality =
        drawsSmudged(WindowsLib::Font(face, request, weight)) ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY;
    return std::make_shared<WindowsLib::Font>(face, request, weight, quality);
}

Gdiplus::Color opaque(COLORREF colour)
{
    return Gdiplus::Color(255, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
}  // namespace

// Members are initialised in their declaration order, which this list follows. Each makeFont call
// may create several trial fonts, so all the font probing happens during construction.
GdiManager::GdiManager(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5, COLORREF c6,
                       COLORREF c7, COLORREF c8, COLORREF c9, COLORREF c10, COLORREF c11, COLORREF c12,
                       COLORREF c13, COLORREF c14, COLORREF c15, COLORREF c16, COLORREF c17)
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
    // Passing GREEN last makes the labels green, and AMBER as c13 makes the text brush amber.
    return std::make_unique<GdiManager>(BLACK, DARK_GREEN, LIGHT_LIGHT_GREEN, LIGHT_GREEN, GREEN, DARK_GREEN,
                                        DARK_DARK_GREEN, DARK_RED, DARK_GREY, DARK_GREEN, DARK_GREY,
                                        LIGHT_RED, AMBER, LIGHT_GREY, DARK_DARK_DARK_GREEN, DARK_DARK_GREY,
                                        GREEN);
}

// The members go in reverse order: knobs, fonts, pens, cursor, then the brushes from the last to the first.
GdiManager::~GdiManager() = default;

WindowsLib::Bitmap& GdiManager::getKnob(COLORREF foreground, COLORREF background, bool halfPixelOffset,
                                        int size)
{
    // The key order is foreground, background, size and offset, as KnobKey declares.
    const KnobKey key(foreground, background, size, halfPixelOffset);
    auto found = knobs.find(key);
    // A std::map keeps node addresses fixed, so the returned reference stays valid as more knobs
    // are added. A null bitmap from a failed createKnob is cached the same way.
    if (found == knobs.end())
        found =
            knobs.emplace(key, WindowsLib::Bitmap(createKnob(foreground, background, halfPixelOffset, size)))
                .first;
    return found->second;
}

HBITMAP GdiManager::createKnob(COLORREF foreground, COLORREF background, bool halfPixelOffset, int size)
{
    if (size < 0)
        return nullptr;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ is started and shut down around each knob, so no GDI+ state outlives the call.
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return nullptr;
    HBITMAP result = nullptr;
    {
        // For size 10 the disc spans 0 to 10 inside an 11 by 11 bitmap, leaving room for the
        // anti-aliased edge.
        Gdiplus::Bitmap bitmap(size + 1, size + 1, PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(opaque(background));
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        if (halfPixelOffset)
            graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        Gdiplus::SolidBrush brush(opaque(foreground));
        graphics.FillEllipse(&brush, 0, 0, size, size);
        graphics.Flush();
        bitmap.GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &result);
    }
    Gdiplus::GdiplusShutdown(token);
    return result;
}
}  // namespace Gui
