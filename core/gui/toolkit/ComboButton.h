#pragma once

#include "base/WindowBase.h"

#include <string>
#include <vector>

namespace Gui
{
class PelGuiIF;

// A button that steps through its labels on each click and tells its parent (COMBOBUTTONCHANGED).
class ComboButton : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "ComboButton";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 106;

    explicit ComboButton(Gui::PelGuiIF* pelGui);
    ~ComboButton() override = default;

    void create(HINSTANCE instance, HWND parent, int x, int y, int width, int height);

    std::vector<std::string> labels;
    int index = 0;
    int getId() const { return id; }

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void advance();
    void paint();

    Gui::PelGuiIF* gui;
    int id = 0;
};
}  // namespace Gui
