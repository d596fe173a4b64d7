#pragma once

#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Saves the current program into a slot of the current bank. The backend thread answers.
class SaveToCurrentBankDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 114;

    SaveToCurrentBankDialog(Backend::PelPostIF& backend, int programIndex)
        : BackendDialog(backend, COMPLETION, "Saving...")
        , index(programIndex)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToCurrentBank(index, dialog); }

  private:
    int index;
};
}  // namespace Save
}  // namespace Gui
