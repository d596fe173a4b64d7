/*
 * A modal busy dialog for importing a version-2 bank: run posts the import of the version-2 file
 * into the new file to the backend, passing the dialog's window, and workerRunning reports whether
 * the backend is still running.
 */
#pragma once

#include "base/PelPostIF.h"
#include "gui/shell/busy/ModalDialog.h"

#include <string>

namespace Gui
{
// Converts a version-2 bank into a new bank file. The backend thread answers.
class ImportVersion2BankDialog final : public ModalDialog
{
  public:
    // The message id handed to the modal base; the program import uses WM_APP + 124.
    static constexpr UINT COMPLETION = WM_APP + 123;

    ImportVersion2BankDialog(Backend::PelPostIF& backend, const std::string& version2File, const std::string& newFileName)
        : ModalDialog(COMPLETION, "Importing Bank...")
        , posts(backend)
        , file(version2File)
        , newFile(newFileName)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postImportVersion2Bank(file, newFile, dialog); }
    bool workerRunning() const override { return posts.isBackendRunning(); }

  private:
    Backend::PelPostIF& posts;
    std::string file;
    std::string newFile;
};
}  // namespace Gui
