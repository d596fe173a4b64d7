#pragma once

#include "base/Win32.h"
#include "gui/toolkit/ControlPainter.h"

namespace Gui
{
class PelGuiIF;

// Repaints the standard controls of the screens' dialogs and the owner-drawn popup menus in the GUI's
// palette and adds wheel stepping and value menus to numeric edits. The state lives in the windows (window
// properties and subclass procedures); a Skinner only knows the GUI, whose palette every paint takes. It
// subclasses the windows and marks their looks; ControlPainter paints them and EditStepper steps the edits.
class Skinner
{
  public:
    static constexpr int MENUGAP = ControlPainter::MENUGAP;
    static constexpr const char* SELECTED_CELL = ControlPainter::SELECTED_CELL;

    // How skinChild treats a "Button" window, from its style.
    enum class ButtonKind
    {
        PUSH,
        CHECK_BOX,
        RADIO
    };

    explicit Skinner(Gui::PelGuiIF& pelGui);

    // The hook that frames the popup menus of the calling thread.
    static void startHook();
    static void endHook();
    static bool isHookInstalled() { return m_hook != nullptr; }

    static void setNoWheel(HWND dialog, int itemId, bool noWheel);
    static void setNoWheel(HWND window, bool noWheel);
    static void showZeroAsBlank(HWND dialog, int itemId, bool blank);
    static void setMinMax(HWND dialog, int itemId, int min, int max);
    // A non-zero bound is "MIN" and clears "MINZERO"; 0 is "MINZERO" and clears "MIN". setMax likewise.
    static void setMin(HWND dialog, int itemId, int value);
    static void setMin(HWND window, int value);
    static void setMax(HWND dialog, int itemId, int value);
    static void setMax(HWND window, int value);
    static void setGrayText(HWND dialog, int itemId, bool gray, bool repaint);
    static void setText(HWND dialog, int itemId, bool text);
    static void setSelected(HWND dialog, int itemId, bool selected);
    // "GRAYTEXT" and a repaint; an invalid value shows "?" (an edit marked "MYSET" first, a combo box not).
    static void indicateInvalidValue(HWND dialog, int itemId, bool invalid);
    // The label's "DISABLED", the control enabled or not and its frame redrawn.
    static void enableControl(HWND dialog, int controlId, int labelId, bool enable);
    // The same for a control that paints itself from its enabled state (a TimeIntervalCtl); only its window
    // is needed, so that the skinner stays below the widgets that use it.
    template <class SelfPaintingControl>
    static void enableControl(SelfPaintingControl& control, HWND dialog, int labelId, bool enable)
    {
        enableSelfPaintingControl(control.getWindow(), dialog, labelId, enable);
    }

    static ButtonKind classifyButtonStyle(LONG_PTR style);

    // Skins the window and every descendant, and the children it gets later.
    void skinWindow(HWND window);
    // The window and its descendants let go of this skinner (they paint as standard windows from then on);
    // for a skinner that goes before its windows.
    void releaseWindow(HWND window) const;

    // Painting, wheel and value menu for the procedures (and for the widgets that own menus), in the GUI's
    // palette: ControlPainter and EditStepper do the work.
    bool handleDrawButtonItem(HWND hwnd, const DRAWITEMSTRUCT& item) const;
    bool handleDrawMenuItem(HWND hwnd, const DRAWITEMSTRUCT& item) const;
    bool handleMeasureMenuItem(HWND hwnd, MEASUREITEMSTRUCT& item) const;
    bool handleNCPaint(HWND hwnd) const;
    void handlePaintTrackbar(HWND hwnd) const;
    bool handleEditBoxMouseWheel(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) const;
    bool handleContextMenu(HWND edit, WPARAM wParam, LPARAM lParam) const;

    Gui::PelGuiIF& getGui() const { return *gui; }

  private:
    static BOOL CALLBACK skinChildCallback(HWND child, LPARAM skinner);
    static LRESULT CALLBACK hookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK pushButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK checkBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK radioButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK trackbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK menuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The shared part of the three button procedures; true when it answered the message.
    static bool handleButtonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    static void enableSelfPaintingControl(HWND control, HWND dialog, int labelId, bool enable);
    void skinChild(HWND child);
    ControlPainter painter() const;
    static void checkRadioButton(HWND button);

    Gui::PelGuiIF* gui;
    static HHOOK m_hook;
};
}  // namespace Gui
