#pragma once

#include "gui/toolkit/Button.h"
#include "gui/toolkit/MusicKeyboardCtl.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui
{
class GdiManager;
}

namespace Backend
{
class PelPostIF;
}

namespace Gui::Output
{
class OutputPanel;

// The output screen's music keyboard, which plays notes by mouse and lights the sounding ones, with the
// "CC", "Z" and "L" buttons that show or hide the panels of the output screen.
class MusicKeyboardPanel final : public SkinPanel, public Button::Listener
{
  public:
    MusicKeyboardPanel(Backend::PelPostIF& corePosts, PelGuiIF& pelGui, OutputPanel& outputPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void buttonChanged(int id, bool checked) override;

    MusicKeyboardCtl& getKeyboard() { return keyboard; }
    Button& getCcButton() { return ccButton; }
    Button& getZoneButton() { return zoneButton; }
    Button& getLayerButton() { return layerButton; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static MusicKeyboardCtl::Brushes brushesOf(const GdiManager& gdi);
    void playNote(int note, bool on);

    Backend::PelPostIF* posts;
    OutputPanel* owner;
    MusicKeyboardCtl keyboard;
    Button ccButton;
    Button zoneButton;
    Button layerButton;
};
}  // namespace Gui::Output
