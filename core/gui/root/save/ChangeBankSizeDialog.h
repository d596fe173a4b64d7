#pragma once

#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui::Save
{
// Changes the number of programs of the current bank, the file bankFile. The backend thread answers.
class ChangeBankSizeDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 15;

    ChangeBankSizeDialog(Backend::PelPostIF& backend, int programCount, const std::string& bankFile)
        : BackendDialog(backend, COMPLETION, "Changing Bank Size...")
        , count(programCount)
        , bank(bankFile)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postChangeBankSize(count, dialog); }
    std::string failureHeadline() const override { return "The size of \"" + bank + "\" was not changed."; }
    std::string source() const override { return bank; }

  private:
    int count;
    std::string bank;
};
}  // namespace Gui::Save
