#pragma once

#include "backend/layers/LayerList.h"
#include "base/WindowBase.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/SelectionCursors.h"
#include "gui/toolkit/StripRows.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Gui
{
class Button;
class PelGuiIF;

namespace Layers
{
// The picture of the layers: one strip per layer under the keys of its note range, with a mute (or, in
// solo mode, solo) box on the left. Keeps the edit and data selections and reports clicks to its parent
// (LCLBUTTONDOWN, LCRBUTTONDOWN, LCMBUTTONDOWN, LCMUTE, LCSOLO with wParam = the layer); it changes no
// layer itself. Painting and hit tests look only at the rows they reach, so thousands of layers cost what a
// screenful does.
class LayerCtl final : public Component::ComponentCtl<Backend::Layers::LayerId>,
                       private WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void soloModeOff() = 0;

      protected:
        ~Listener() = default;
    };

    struct Strip
    {
        signed char minNote = 0;
        signed char maxNote = 127;
        bool editSelected = false;
        bool dataSelected = false;
        bool mute = false;
        bool solo = false;
        std::string text;
    };

    // The rectangle of a key in this control's client coordinates; false for a note without a key.
    using KeyRectSource = std::function<bool(int note, HWND control, RECT& rect)>;

    static constexpr char WINDOW_PROPERTY[] = "LayerCtl";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 105;
    static constexpr int WIDTH = 554;
    static constexpr int ROW_HEIGHT = 16;
    static constexpr int BOX_WIDTH = 15;
    static constexpr int HELP_ID = 192;

    LayerCtl(PelGuiIF& pelGui, Listener& soloListener, Button& soloModeButton);

    void create(HINSTANCE instance, HWND parent);
    HWND getWindow() const { return WindowBase::getWindow(); }
    // Where the source has no key (no keyboard window yet), keys are spread evenly over the control's width.
    void setKeyRectSource(KeyRectSource source) { keyRects = std::move(source); }

    // Inserted before index, appended for index < 0; both selection flags clear.
    void setStrip(int index, char minNote, char maxNote, bool mute, bool solo, const std::string& text);
    // Every strip at once, laid out and repainted once however many there are.
    void setStrips(std::vector<Strip> all);
    void removeStrip(int index);
    void clearStrips() { strips.clear(); }
    void updateHeight();
    // 0 the whole control, i + 1 row i, -(i + 1) the box of row i.
    void invalidate(int code);
    bool isMultipleSelected(int kind) const;
    // Switches solo mode on when any strip is soloed; never off.
    void updateSoloMode();
    void setSoloMode(bool on);
    bool isSoloMode() const { return soloMode; }
    bool isShowInfo() const { return showInfo; }
    void setShowInfo(bool show) { showInfo = show; }

    int getStripCount() const { return static_cast<int>(strips.size()); }
    // Null outside the strips.
    Strip* getStrip(int index);
    const Strip* getStrip(int index) const;

    // The parts of the control a point falls on: strip i, box i, or nothing (-1).
    struct Hit
    {
        int row = -1;
        bool box = false;
    };
    Hit hitTest(POINT point) const;
    RECT getStripRect(int row) const;
    static RECT getBoxRect(int row);

    bool isSelected(const Backend::Layers::LayerId& id, int kind) const override;
    void setSelected(const Backend::Layers::LayerId& id, bool selected, int kind) override;
    void setOthersSelected(const Backend::Layers::LayerId& except, bool selected, int kind) override;
    bool selectRange(const Backend::Layers::LayerId& first, const Backend::Layers::LayerId& last,
                     int kind) override;
    Backend::Layers::LayerId getFirstSelected(int kind) override { return getNextSelected(true, kind); }
    bool isAnySelected(int kind) override { return getFirstSelected(kind) >= 0; }
    Backend::Layers::LayerId getNextSelected(bool restart, int kind) override;

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    static bool& flagOf(Strip& strip, int kind)
    {
        return kind == DATA ? strip.dataSelected : strip.editSelected;
    }
    static bool flagOf(const Strip& strip, int kind)
    {
        return kind == DATA ? strip.dataSelected : strip.editSelected;
    }
    bool keyRect(int note, RECT& rect) const;
    RECT rowRect(int row) const;
    void paint();
    void paintRow(HDC dc, int row) const;
    // The rows whose strip or box, with its frame, may meet the rectangle.
    StripRows::Range rowsMeeting(const RECT& rect) const;
    void handleButtonDown(UINT message, LPARAM lParam);

    PelGuiIF* gui;
    std::vector<Strip> strips;
    Component::SelectionCursors cursors;
    KeyRectSource keyRects;
    bool showInfo = false;
    bool soloMode = false;
    Listener* listener;
    Button* soloButton;
};
}  // namespace Layers
}  // namespace Gui
