#pragma once

#include "base/PelPostIF.h"
#include "gui/shell/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Changes the number of programs of the current bank. The backend thread answers.
class ChangeBankSizeDialog final : public ModalDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 115;

    ChangeBankSizeDialog(Backend::PelPostIF& backend, int programCount)
        : ModalDialog(COMPLETION, "Changing Bank Size...")
        , posts(backend)
        , count(programCount)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postChangeBankSize(count, dialog); }
    bool workerRunning() const override { return posts.isBackendRunning(); }

  private:
    Backend::PelPostIF& posts;
    int count;
};
}  // namespace Save
}  // namespace Gui
