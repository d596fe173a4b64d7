#pragma once

#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui::Save
{
// Saves the current bank (the file currentBank), with the current program in its slot, into a bank file. The
// backend thread answers.
class SaveToBankDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 14;

    SaveToBankDialog(Backend::PelPostIF& backend, const std::string& bankFile,
                     const std::string& currentBank = std::string())
        : BackendDialog(backend, COMPLETION, "Saving...")
        , file(bankFile)
        , bank(currentBank)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToBank(file, dialog); }
    std::string failureHeadline() const override { return "\"" + file + "\" was not saved."; }
    std::string source() const override { return bank; }

  private:
    std::string file;
    std::string bank;
};
}  // namespace Gui::Save
