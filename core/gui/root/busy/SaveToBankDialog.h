#pragma once

#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Saves the current bank, with the current program in its slot, into a bank file. The backend thread answers.
class SaveToBankDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 114;

    SaveToBankDialog(Backend::PelPostIF& backend, const std::string& bankFile)
        : BackendDialog(backend, COMPLETION, "Saving...")
        , file(bankFile)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToBank(file, dialog); }

  private:
    std::string file;
};
}  // namespace Save
}  // namespace Gui
