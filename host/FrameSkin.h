#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"
#include "base/WindowDc.h"

#include <string>

// The drawn border and caption of the skinned frame: eight bitmaps tiled round the window, the title and the
// five caption buttons as characters of the "Webdings" font.
class FrameSkin
{
  public:
    static const int LEFT_BORDER = 10;
    static const int TOP_BORDER = 24;
    static const int RIGHT_BORDER = 10;
    static const int BOTTOM_BORDER = 10;

    // What the caption shows.
    struct Caption
    {
        std::string title;
        bool active = true;
        bool systemPanelShowing = true;
        bool docked = false;
        bool closeHot = false;
        bool minimizeHot = false;
        bool systemPanelHot = false;
        bool dockHot = false;
        bool menuHot = false;
    };

    explicit FrameSkin(HINSTANCE instance);

    // With a region (screen coordinates) only that part of the frame is drawn; null draws the whole frame.
    void paint(HWND window, HRGN updateRegion, const Caption& caption) const;
    // A rounded rectangle over the whole window less the more strongly rounded top-left corner; the caller
    // owns the result.
    HRGN makeWindowRegion(int width, int height, int ellipseWidth, int ellipseHeight) const;

  private:
    struct Bitmap
    {
        WindowsLib::UniqueGdiObject handle;
        int width = -1;
        int height = -1;
    };

    static void load(Bitmap& bitmap, HINSTANCE instance, int resource);
    static void draw(HDC dc, HDC memory, const Bitmap& bitmap, int x, int y);
    void paintEdges(HDC dc, int width, int height) const;
    void paintCaption(HDC dc, int width, const Caption& caption) const;

    Bitmap topEdge;
    Bitmap bottomEdge;
    Bitmap leftEdge;
    Bitmap rightEdge;
    Bitmap topLeftCorner;
    Bitmap topRightCorner;
    Bitmap bottomLeftCorner;
    Bitmap bottomRightCorner;
    WindowsLib::UniqueGdiObject captionFont;
    // The part of the square (0, 0)-(50, 50) outside a rounded rectangle with a 24 x 23 corner ellipse.
    WindowsLib::UniqueGdiObject cornerRegion;
};
