#pragma once

#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui::Save
{
// Saves the current program into a program file. The backend thread answers.
class SaveToProgramDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 13;

    SaveToProgramDialog(Backend::PelPostIF& backend, const std::string& programFile)
        : BackendDialog(backend, COMPLETION, "Saving...")
        , file(programFile)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToProgram(file, dialog); }
    std::string failureHeadline() const override { return "\"" + file + "\" was not saved."; }

  private:
    std::string file;
};
}  // namespace Gui::Save
