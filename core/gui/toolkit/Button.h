#pragma once

#include "base/WindowBase.h"

#include <string>

namespace Gui
{
class PelGuiIF;

// An owner-drawn push or toggle button. In capture mode the listener hears of a click on release inside
// the button rather than on the press.
class Button : public WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void buttonChanged(int id, bool checked) = 0;

      protected:
        ~Listener() = default;
    };

    static constexpr char WINDOW_PROPERTY[] = "Button";
    static const char* const WINDOW_CLASS;

    Button(Listener* buttonListener, Gui::PelGuiIF* pelGui, bool isToggle, bool capture);
    ~Button() override = default;

    // Takes over a dialog control (rectangle, id, text, visibility), destroys it and stands in its place.
    void createFromPlaceholder(HWND placeholder);
    // A hidden 29 x 20 button at (x, 6).
    void create(const std::string& caption, int x, HWND parent, int controlId, HINSTANCE instance);

    virtual void buttonDown();

    int getId() const { return id; }
    bool isChecked() const { return checked; }
    // Sets the state and repaints; the listener is not told.
    void setCheckedState(bool state);
    const std::string& getText() const { return text; }

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void repaint();

    Listener* listener;
    int id = 0;
    bool checked = false;
    Gui::PelGuiIF* gui;

  private:
    void createWindowAt(HWND parent, HINSTANCE instance, bool visible);
    void buttonUp(LPARAM lParam);
    void paint();
    // The font the text is drawn in: the small fonts in a small button, else the button's own.
    HFONT fontForSize(const RECT& client) const;

    std::string text;
    bool toggle;
    RECT rect = {-1, -1, -1, -1};
    HFONT font = nullptr;
    bool captureMode;
};
}  // namespace Gui
