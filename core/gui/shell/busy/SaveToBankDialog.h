#pragma once

#include "base/PelPostIF.h"
#include "gui/shell/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Saves the current bank, with the current program in its slot, into a bank file. The backend thread answers.
class SaveToBankDialog final : public ModalDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 114;

    SaveToBankDialog(Backend::PelPostIF& backend, const std::string& bankFile)
        : ModalDialog(COMPLETION, "Saving...")
        , posts(backend)
        , file(bankFile)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToBank(file, dialog); }
    bool workerRunning() const override { return posts.isBackendRunning(); }

  private:
    Backend::PelPostIF& posts;
    std::string file;
};
}  // namespace Save
}  // namespace Gui
