/*
 * A modal busy dialog for importing a version-2 program: run posts the import of the version-2
 * file into the new file to the backend, passing the dialog's window, and workerRunning reports
 * whether the backend is still running.
 */
#pragma once

#include "base/PelPostIF.h"
#include "gui/shell/busy/ModalDialog.h"

#include <string>

namespace Gui
{
// Converts a version-2 program into a new program file. The backend thread answers.
class ImportVersion2ProgramDialog final : public ModalDialog
{
  public:
    // The message id handed to the modal base; the bank import uses WM_APP + 123.
    static constexpr UINT COMPLETION = WM_APP + 124;

    ImportVersion2ProgramDialog(Backend::PelPostIF& backend, const std::string& version2File, const std::string& newFileName)
        : ModalDialog(COMPLETION, "Importing Program...")
        , posts(backend)
        , file(version2File)
        , newFile(newFileName)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postImportVersion2Program(file, newFile, dialog); }
    bool workerRunning() const override { return posts.isBackendRunning(); }

  private:
    Backend::PelPostIF& posts;
    std::string file;
    std::string newFile;
};
}  // namespace Gui
