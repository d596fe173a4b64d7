#include "FrameSkin.h"

#include "base/SelectedObject.h"
#include "resources/HostResources.h"

namespace
{
const COLORREF INACTIVE_TEXT = RGB(90, 90, 90);
const COLORREF HOT_TEXT = RGB(255, 255, 150);

// The frame's DC, clipped to the update region (screen coordinates) when there is one.
WindowsLib::WindowDc frameDc(HWND window, HRGN updateRegion)
{
    if (updateRegion != nullptr)
    {
        // GetDCEx takes the region over, so it gets a copy.
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(clip, updateRegion, nullptr, RGN_COPY);
        WindowsLib::WindowDc dc(window, clip, DCX_WINDOW | DCX_INTERSECTRGN | DCX_CACHE);
        if (dc)
            return dc;
        DeleteObject(clip);
    }
    return WindowsLib::WindowDc::whole(window);
}

void drawText(HDC dc, const char* text, int left, int top, int right, int bottom, COLORREF colour)
{
    RECT rect = {left, top, right, bottom};
    SetTextColor(dc, colour);
    DrawTextA(dc, text, -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}
}  // namespace

FrameSkin::FrameSkin(HINSTANCE instance)
{
    load(topEdge, instance, IDB_TOP_EDGE);
    load(bottomEdge, instance, IDB_BOTTOM_EDGE);
    load(leftEdge, instance, IDB_LEFT_EDGE);
    load(rightEdge, instance, IDB_RIGHT_EDGE);
    load(topLeftCorner, instance, IDB_TOP_LEFT_CORNER);
    load(topRightCorner, instance, IDB_TOP_RIGHT_CORNER);
    load(bottomLeftCorner, instance, IDB_BOTTOM_LEFT_CORNER);
    load(bottomRightCorner, instance, IDB_BOTTOM_RIGHT_CORNER);
    captionFont.reset(CreateFontA(18, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                  "Webdings"));

    HRGN corner = CreateRectRgn(0, 0, 100, 100);
    HRGN rounded = CreateRoundRectRgn(0, 0, 100, 100, 24, 23);
    HRGN square = CreateRectRgn(0, 0, 50, 50);
    CombineRgn(corner, corner, rounded, RGN_DIFF);
    CombineRgn(corner, corner, square, RGN_AND);
    DeleteObject(rounded);
    DeleteObject(square);
    cornerRegion.reset(corner);
}

void FrameSkin::load(Bitmap& bitmap, HINSTANCE instance, int resource)
{
    bitmap.handle.reset(LoadBitmapA(instance, MAKEINTRESOURCEA(resource)));
    BITMAP info = {};
    if (bitmap.handle && GetObjectA(bitmap.handle.get(), sizeof info, &info) != 0)
    {
        bitmap.width = info.bmWidth;
        bitmap.height = info.bmHeight;
    }
}

HRGN FrameSkin::makeWindowRegion(int width, int height, int ellipseWidth, int ellipseHeight) const
{
    HRGN region = CreateRoundRectRgn(0, 0, width + 1, height + 1, ellipseWidth, ellipseHeight);
    CombineRgn(region, region, static_cast<HRGN>(cornerRegion.get()), RGN_DIFF);
    return region;
}

void FrameSkin::paint(HWND window, HRGN updateRegion, const Caption& caption) const
{
    const WindowsLib::WindowDc dc = frameDc(window, updateRegion);
    if (!dc)
        return;
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    paintEdges(dc.get(), width, height);
    paintCaption(dc.get(), width, caption);
}

void FrameSkin::draw(HDC dc, HDC memory, const Bitmap& bitmap, int x, int y)
{
    if (!bitmap.handle)
        return;
    const WindowsLib::SelectedObject selected(memory, bitmap.handle.get());
    BitBlt(dc, x, y, bitmap.width, bitmap.height, memory, 0, 0, SRCCOPY);
}

void FrameSkin::paintEdges(HDC dc, int width, int height) const
{
    const WindowsLib::UniqueMemoryDc memoryDc(CreateCompatibleDC(dc));
    if (!memoryDc)
        return;
    const HDC memory = memoryDc.get();
    // A bitmap that failed to load has no size; step by one so the loops still end.
    const auto step = [](const Bitmap& bitmap, bool across) {
        const int size = across ? bitmap.width : bitmap.height;
        return size > 0 ? size : 1;
    };
    for (int x = LEFT_BORDER; x + step(topEdge, true) < width; x += step(topEdge, true))
        draw(dc, memory, topEdge, x, 0);
    for (int x = LEFT_BORDER; x < width; x += step(bottomEdge, true))
        draw(dc, memory, bottomEdge, x, height - BOTTOM_BORDER);
    for (int y = TOP_BORDER; y < height; y += step(leftEdge, false))
        draw(dc, memory, leftEdge, 0, y);
    for (int y = TOP_BORDER; y < height; y += step(rightEdge, false))
        draw(dc, memory, rightEdge, width - RIGHT_BORDER, y);
    draw(dc, memory, bottomLeftCorner, 0, height - BOTTOM_BORDER);
    draw(dc, memory, bottomRightCorner, width - 21, height - BOTTOM_BORDER);
    draw(dc, memory, topLeftCorner, 0, 0);
    draw(dc, memory, topRightCorner, width - 21, 0);
}

void FrameSkin::paintCaption(HDC dc, int width, const Caption& caption) const
{
    const int w = width > 0 ? width : 10;
    SetBkMode(dc, TRANSPARENT);
    const COLORREF normal = caption.active ? GetTextColor(dc) : INACTIVE_TEXT;
    const auto colour = [normal](bool hot) { return hot ? HOT_TEXT : normal; };

    if (w > 300)
        drawText(dc, caption.title.c_str(), 29, 4, w - 40, 20, normal);

    {
        const WindowsLib::SelectedObject font(dc, captionFont.get());
        drawText(dc, "0", w - 35, 3, w - 25, 20, colour(caption.minimizeHot));
        drawText(dc, "<", 10, 3, 20, 20, colour(caption.menuHot));
        if (caption.systemPanelShowing)
            drawText(dc, "5", w - 51, 5, w - 41, 22, colour(caption.systemPanelHot));
        else
            drawText(dc, "6", w - 51, 3, w - 41, 20, colour(caption.systemPanelHot));
        if (caption.docked)
            drawText(dc, "6", w - 67, 3, w - 57, 20, colour(caption.dockHot));
        else
            drawText(dc, "5", w - 67, 5, w - 57, 20, colour(caption.dockHot));
    }

    drawText(dc, "x", w - 17, 3, w - 7, 20, colour(caption.closeHot));
}
