/*
 * Declares the shared palette: seventeen brushes, three pens and a cursor held by value, sixteen
 * fonts behind shared pointers built in the constructor, and a map of knob bitmaps filled lazily
 * by getKnob. The getters return const references that stay valid for as long as the manager
 * lives. The named colours below are the values createDefault passes in.
 */
#pragma once

#include "base/Bitmap.h"
#include "base/Brush.h"
#include "base/Cursor.h"
#include "base/Font.h"
#include "base/Pen.h"
#include "base/Win32.h"

#include <map>
#include <memory>
#include <tuple>

namespace Gui
{
// The GUI's palette: every brush, pen, font, the red cursor and the knob bitmaps that more than one window
// shares. Widgets select these into their DCs for one paint and never delete them.
class GdiManager
{
  public:
    // COLORREF keeps red in the low byte and blue in the third, so DARK_RED is 0x000080 and AMBER
    // has equal red and green bytes over a smaller blue one.
    static constexpr COLORREF BLACK = 0x000000;
    static constexpr COLORREF WHITE = 0xFFFFFF;
    static constexpr COLORREF DARK_GREY = 0x646464;
    static constexpr COLORREF DARK_DARK_GREY = 0x464646;
    static constexpr COLORREF LIGHT_GREY = 0xC0C0C0;
    // The greens differ only in the middle byte, which runs from 0xFF down to 0x32.
    static constexpr COLORREF LIGHT_LIGHT_GREEN = 0x00FF00;
    static constexpr COLORREF LIGHT_GREEN = 0x00EB00;
    static constexpr COLORREF GREEN = 0x00D200;
    static constexpr COLORREF DARK_GREEN = 0x00A000;
    static constexpr COLORREF DARK_DARK_GREEN = 0x006400;
    static constexpr COLORREF DARK_DARK_DARK_GREEN = 0x003200;
    static constexpr COLORREF DARK_RED = 0x000080;
    static constexpr COLORREF LIGHT_RED = 0x0505FF;
    static constexpr COLORREF AMBER = 0x3CBCBC;

    // Brushes 1 to 12 take c1 to c12; the text brush c13, the label-disabled brush c14, the 15th brush
    // (the green pen's colour) c15, the selected-cell brush c16 and the label brush c17.
    GdiManager(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5, COLORREF c6, COLORREF c7,
               COLORREF c8, COLORREF c9, COLORREF c10, COLORREF c11, COLORREF c12, COLORREF c13, COLORREF c14,
               COLORREF c15, COLORREF c16, COLORREF c17);
    // The program's palette, as the GUI root passes it.
    static std::unique_ptr<GdiManager> createDefault();
    ~GdiManager();

    // Not copyable: widgets such as EditStepper hold a pointer to one manager and draw with its
    // objects.
    GdiManager(const GdiManager&) = delete;
    GdiManager& operator=(const GdiManager&) = delete;

    // Each brush getter returns the brush built from its constructor colour; with createDefault
    // the background is BLACK.
    const WindowsLib::Brush& getBackroundBrush() const { return backgroundBrush; }
    const WindowsLib::Brush& getPanelBorderBrush() const { return panelBorderBrush; }
    const WindowsLib::Brush& getSelectedButtonBrush() const { return selectedButtonBrush; }
    const WindowsLib::Brush& getSelectedButton1Brush() const { return selectedButton1Brush; }
    const WindowsLib::Brush& getSelectedButton2Brush() const { return selectedButton2Brush; }
    const WindowsLib::Brush& getUnselectedButtonBrush() const { return unselectedButtonBrush; }
    const WindowsLib::Brush& getUnusedButtonBrush() const { return unusedButtonBrush; }
    const WindowsLib::Brush& getUnusedSelectedButtonBrush() const { return unusedSelectedButtonBrush; }
    const WindowsLib::Brush& getDisabledButtonBrush() const { return disabledButtonBrush; }
    const WindowsLib::Brush& getControlBorderBrush() const { return controlBorderBrush; }
    const WindowsLib::Brush& getControlBorderDisabledBrush() const { return controlBorderDisabledBrush; }
    const WindowsLib::Brush& getFrameBrush() const { return frameBrush; }
    // labelBrush takes c17 and labelDisabledBrush takes c14, out of the brush order.
    const WindowsLib::Brush& getLabelBrush() const { return labelBrush; }
    const WindowsLib::Brush& getLabelDisabledBrush() const { return labelDisabledBrush; }
    const WindowsLib::Brush& getSelectedCellBrush() const { return selectedCellBrush; }
    // textBrush takes c13; brush15 has no getter and shares c15 with greenPen.
    const WindowsLib::Brush& getTextBrush() const { return textBrush; }

    // The constructor loads the cursor from the DLL's resources.
    const WindowsLib::Cursor& getRedCursor() const { return redCursor; }
    // greenPen is 2 pixels in c15, greenPen2 is 1 pixel in c7 and blackPen is 2 pixels in c1; with
    // createDefault these are DARK_DARK_DARK_GREEN, DARK_DARK_GREEN and BLACK.
    const WindowsLib::Pen& getGreenPen() const { return greenPen; }
    const WindowsLib::Pen& getGreenPen2() const { return greenPen2; }
    const WindowsLib::Pen& getBlackPen() const { return blackPen; }

    // Each font is set once in the constructor, so these references stay valid for the manager's
    // life.
    const WindowsLib::Font& getFont1() const { return *font1; }
    const WindowsLib::Font& getFont2() const { return *font2; }
    const WindowsLib::Font& getFont3() const { return *font3; }
    // font4, smallFont and the Webdings fonts at 24 and 18 have positive heights, which request
    // the cell height; the rest request the character height.
    const WindowsLib::Font& getFont4() const { return *font4; }
    const WindowsLib::Font& getFont5() const { return *font5; }
    const WindowsLib::Font& getFont6() const { return *font6; }
    const WindowsLib::Font& getFont7() const { return *font7; }
    const WindowsLib::Font& getFont8() const { return *font8; }
    const WindowsLib::Font& getFont9() const { return *font9; }
    const WindowsLib::Font& getBigFont() const { return *bigFont; }
    const WindowsLib::Font& getSmallFont() const { return *smallFont; }
    // largeFont is bold Arial at a character height of 72 logical units.
    const WindowsLib::Font& getLargeFont() const { return *largeFont; }
    const WindowsLib::Font& getWebdingsFont() const { return *webdingsFont; }
    const WindowsLib::Font& getWebdingsFont2() const { return *webdingsFont2; }
    const WindowsLib::Font& getWebdingsFont3() const { return *webdingsFont3; }
    const WindowsLib::Font& getSmallWebdingsFont() const { return *smallWebdingsFont; }

    // The cached knob face for the key, made on the first request and kept for the manager's life.
    WindowsLib::Bitmap& getKnob(COLORREF foreground, COLORREF background, bool halfPixelOffset, int size);
    // One anti-aliased disc of the given diameter on a (size + 1) square; the caller owns the bitmap.
    static HBITMAP createKnob(COLORREF foreground, COLORREF background, bool halfPixelOffset, int size);

  private:
    using KnobKey = std::tuple<COLORREF, COLORREF, int, bool>;

    // This declaration order fixes the construction order that the constructor list follows, and
    // destruction runs in reverse.
    WindowsLib::Brush backgroundBrush;
    WindowsLib::Brush panelBorderBrush;
    WindowsLib::Brush selectedButtonBrush;
    WindowsLib::Brush selectedButton1Brush;
    WindowsLib::Brush selectedButton2Brush;
    WindowsLib::Brush unselectedButtonBrush;
    WindowsLib::Brush unusedButtonBrush;
    WindowsLib::Brush unusedSelectedButtonBrush;
    WindowsLib::Brush disabledButtonBrush;
    WindowsLib::Brush controlBorderBrush;
    WindowsLib::Brush controlBorderDisabledBrush;
    WindowsLib::Brush frameBrush;
    WindowsLib::Brush labelBrush;
    WindowsLib::Brush labelDisabledBrush;
    WindowsLib::Brush brush15;
    WindowsLib::Brush selectedCellBrush;
    WindowsLib::Brush textBrush;
    WindowsLib::Cursor redCursor;
    WindowsLib::Pen greenPen;
    WindowsLib::Pen greenPen2;
    WindowsLib::Pen blackPen;
    std::shared_ptr<WindowsLib::Font> font1;
    std::shared_ptr<WindowsLib::Font> font2;
    std::shared_ptr<WindowsLib::Font> font3;
    std::shared_ptr<WindowsLib::Font> font4;
    std::shared_ptr<WindowsLib::Font> font5;
    std::shared_ptr<WindowsLib::Font> font6;
    std::shared_ptr<WindowsLib::Font> font7;
    std::shared_ptr<WindowsLib::Font> font8;
    std::shared_ptr<WindowsLib::Font> font9;
    std::shared_ptr<WindowsLib::Font> bigFont;
    std::shared_ptr<WindowsLib::Font> smallFont;
    std::shared_ptr<WindowsLib::Font> largeFont;
    std::shared_ptr<WindowsLib::Font> webdingsFont;
    std::shared_ptr<WindowsLib::Font> webdingsFont2;
    std::shared_ptr<WindowsLib::Font> webdingsFont3;
    std::shared_ptr<WindowsLib::Font> smallWebdingsFont;
    // Keyed by foreground, background, size and offset; std::map keeps the Bitmap references
    // handed out by getKnob valid across later insertions.
    std::map<KnobKey, WindowsLib::Bitmap> knobs;
};
}  // namespace Gui
