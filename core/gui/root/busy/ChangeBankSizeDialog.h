#pragma once

#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Changes the number of programs of the current bank. The backend thread answers.
class ChangeBankSizeDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 115;

    ChangeBankSizeDialog(Backend::PelPostIF& backend, int programCount)
        : BackendDialog(backend, COMPLETION, "Changing Bank Size...")
        , count(programCount)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postChangeBankSize(count, dialog); }

  private:
    int count;
};
}  // namespace Save
}  // namespace Gui
