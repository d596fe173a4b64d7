#pragma once

#include "gui/toolkit/Panel.h"
#include "gui/toolkit/Skinner.h"

namespace Gui
{
class PelGuiIF;

// The panel every screen panel derives from: skinned, and passing focus requests, help requests, keys and
// clicks up the window tree to the GUI root.
class SkinPanel : public Panel
{
  public:
    SkinPanel(Gui::PelGuiIF& pelGui, bool withoutGap, int dialogTemplateId, bool withBorder);
    // A window that outlives the panel no longer reaches the panel's skinner.
    ~SkinPanel() override;

    // Hiding also hands the keyboard focus back to the GUI root (MSG_SET_FOCUS to the parent).
    bool show(bool visible) override;
    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    // The common handling of a skinned container's messages; true when it answered (result set).
    static bool forwardToParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    Gui::PelGuiIF* gui;
    Skinner skinner;
};
}  // namespace Gui
