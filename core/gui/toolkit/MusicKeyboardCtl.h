#pragma once

#include "base/Note.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"

#include <vector>

namespace WindowsLib
{
class Brush;
}

namespace Gui
{
class PelGuiIF;

// A keyboard of all 128 notes. It lights sounding keys, marks selected and unused ones and reports presses
// and releases of the left and right button to its parent (UD_MKLNOTEON ... UD_MKRNOTEOFF, wParam = note |
// velocity 100 << 16, lParam = the control id); what they play is the parent's business.
class MusicKeyboardCtl final : public WindowsLib::WindowBase
{
  public:
    struct Key
    {
        unsigned char note = 0;
        bool unused = false;
        bool selected = false;
        // Sounding note-ons of the key.
        int hilightCount = 0;
        WindowsLib::UniqueGdiObject paintRegion;
        WindowsLib::UniqueGdiObject hitRegion;
    };

    // The brushes in the order the owner passes them.
    struct Brushes
    {
        const WindowsLib::Brush* whiteNormal;
        const WindowsLib::Brush* whiteLit;
        const WindowsLib::Brush* blackNormal;
        const WindowsLib::Brush* blackLit;
        const WindowsLib::Brush* whiteUnused;
        const WindowsLib::Brush* whiteUnusedLit;
        const WindowsLib::Brush* blackUnused;
        const WindowsLib::Brush* blackUnusedLit;
        const WindowsLib::Brush* background;
        const WindowsLib::Brush* selected;
    };

    static constexpr char WINDOW_PROPERTY[] = "OBJECTPTR";
    static const char* const WINDOW_CLASS;
    static constexpr int KEY_COUNT = 128;
    static constexpr int WIDTH = 525;
    static constexpr int HEIGHT = 43;
    static constexpr int VELOCITY = 100;

    MusicKeyboardCtl(Gui::PelGuiIF& pelGui, const Brushes& keyBrushes);

    void create(HINSTANCE instance, HWND parent, int x, int y, int id);

    static bool isBlack(int note);
    // The key under the point, -1 for none; a point shared by a black key and a white key is the lower
    // note's.
    int hitTest(POINT point) const;
    // The key's bounding box in client pixels.
    RECT keyBounds(int note) const;

    void hilightNote(const Note& note, bool on);
    void clearHilight();
    void setSelected(const Note& note, bool selected);
    void setUnused(const Note& note, bool unused);
    // Ends above 127 count as 127 (a layer's "no note" is 255).
    void setRangeSelected(int first, int last, bool selected);
    void selectRange(int a, int b);
    // An except note of 254 (-2 as a byte) inverts every key instead.
    void setOthersSelected(const Note& except, bool selected);
    void setAllUnused();
    bool getNextSelected(Note& out, bool restart);
    bool isMultipleSelected() const;
    bool isAnySelected() const;

    const Key& getKey(int note) const { return keys.at(static_cast<size_t>(note)); }
    int getHeldLeft() const { return heldLeft; }
    int getHeldRight() const { return heldRight; }

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void buildRegions();
    void paint(HWND hwnd);
    const WindowsLib::Brush& fillOf(const Key& key) const;
    void repaintKey(int note);
    void repaintAll();
    void buttonDown(LPARAM lParam, bool left);
    void follow(LPARAM screenPoint);
    void release(bool left);
    void notify(UINT message, int note) const;

    Gui::PelGuiIF* gui;
    int cursor = -1;
    int heldLeft = -1;
    int heldRight = -1;
    std::vector<Key> keys;
    Brushes brushes;
    // Last, so that it goes first: the window's last messages still find every other member.
    WindowsLib::UniqueWindow window;
};
}  // namespace Gui
