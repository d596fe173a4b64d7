/*
 * Busy dialog that asks the backend thread to convert a version-2 program file into a new program
 * file and waits for its completion message, which carries the SaveResult.
 */
#pragma once

#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui
{
// Converts a version-2 program into a new program file. The backend thread answers.
class ImportVersion2ProgramDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 24;

    ImportVersion2ProgramDialog(Backend::PelPostIF& backend, const std::string& version2File,
                                const std::string& newFileName)
        : BackendDialog(backend, COMPLETION, "Importing Program...")
        , file(version2File)
        , newFile(newFileName)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postImportVersion2Program(file, newFile, dialog); }
    // The headline names the file to be written while source() gives the version-2 file read, so a
    // failure message shows both.
    std::string failureHeadline() const override { return "\"" + newFile + "\" was not imported."; }
    std::string source() const override { return file; }

  private:
    std::string file;
    std::string newFile;
};
}  // namespace Gui
