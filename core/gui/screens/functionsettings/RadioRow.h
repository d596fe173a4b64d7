#pragma once

#include "base/Win32.h"
#include "gui/toolkit/RadioButton.h"

namespace Gui
{
class PelGuiIF;

namespace FunctionSettingsWindow
{
// Three radio buttons made from a template's placeholders, choosing a value 0, 1 or 2.
class RadioRow
{
  public:
    // fallback: the button of any other value, and the value read when none is checked.
    RadioRow(Button::Listener* listener, PelGuiIF* gui, int fallback);
    void create(HWND dialog, int firstId, int secondId, int thirdId);
    void showValue(int value);
    int readValue() const;
    bool hasId(int id) const;
    void setVisible(bool visible);
    // The two-brush look of mixed values, on all three.
    void markMixed(bool mixed);
    void repaint();

  private:
    RadioButton buttons[3];
    int fallbackIndex;
};

}  // namespace FunctionSettingsWindow
}  // namespace Gui
