#pragma once

#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui::Save
{
// Saves the current program into a slot of the current bank, the file bankFile. The backend thread answers.
class SaveToCurrentBankDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 14;

    SaveToCurrentBankDialog(Backend::PelPostIF& backend, int programIndex, const std::string& bankFile)
        : BackendDialog(backend, COMPLETION, "Saving...")
        , index(programIndex)
        , bank(bankFile)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToCurrentBank(index, dialog); }
    std::string failureHeadline() const override { return "\"" + bank + "\" was not saved."; }
    std::string source() const override { return bank; }

  private:
    int index;
    std::string bank;
};
}  // namespace Gui::Save
