#pragma once

#include "base/PelPostIF.h"
#include "gui/shell/busy/ModalDialog.h"

#include <string>

namespace Gui
{
namespace Save
{
// Saves the current program into a program file. The backend thread answers.
class SaveToProgramDialog final : public ModalDialog
{
  public:
    static constexpr UINT COMPLETION = WM_APP + 113;

    SaveToProgramDialog(Backend::PelPostIF& backend, const std::string& programFile)
        : ModalDialog(COMPLETION, "Saving...")
        , posts(backend)
        , file(programFile)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postSaveToProgram(file, dialog); }
    bool workerRunning() const override { return posts.isBackendRunning(); }

  private:
    Backend::PelPostIF& posts;
    std::string file;
};
}  // namespace Save
}  // namespace Gui
