#pragma once

#include "gui/shell/SkinPanel.h"

#include <string>

namespace Gui
{
// Stands in for a screen that is not built yet: a one-line panel with the screen's name, shown, hidden and
// stacked by the GUI root like the real screen.
class ScreenPlaceholder : public SkinPanel
{
  public:
    ScreenPlaceholder(PelGuiIF& pelGui, std::string screenName);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    bool isShowing() const;

  private:
    std::string name;
};
}  // namespace Gui
