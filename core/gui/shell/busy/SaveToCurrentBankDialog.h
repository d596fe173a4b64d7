#pragma once

#include "base/PelPostIF.h"
#include "gui/shell/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Saves the current program into a slot of the current bank. The backend thread answers.
class SaveToCurrentBankDialog final : public ModalDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 114;

    SaveToCurrentBankDialog(Backend::PelPostIF& backend, int programIndex)
        : ModalDialog(COMPLETION, "Saving...")
        , posts(backend)
        , index(programIndex)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToCurrentBank(index, dialog); }
    bool workerRunning() const override { return posts.isBackendRunning(); }

  private:
    Backend::PelPostIF& posts;
    int index;
};
}  // namespace Save
}  // namespace Gui
