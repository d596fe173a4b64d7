#pragma once

#include "base/WindowBase.h"

namespace Gui::Save
{
// The Change Bank Size dialog (107): a program count from 1 to MAX_PROGRAMS; a smaller count than the
// current one is confirmed first.
class BankSizeDialog final : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "BankSizeDialog";
    static constexpr unsigned MAX_PROGRAMS = 1000;

    explicit BankSizeDialog(int currentCount)
        : originalCount(currentCount)
    {
    }

    // The new count, 0 when cancelled.
    int run(HWND owner);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void handleOk(HWND hwnd);

    int originalCount;
};
}  // namespace Gui::Save
