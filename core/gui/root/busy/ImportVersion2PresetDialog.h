#pragma once

#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui
{
// Converts a version-2 preset into a preset of its component, under the given name. The backend thread
// answers.
class ImportVersion2PresetDialog final : public BackendDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 25;

    ImportVersion2PresetDialog(Backend::PelPostIF& backend, const std::string& version2File,
                               const std::string& name)
        : BackendDialog(backend, COMPLETION, "Importing Preset...")
        , file(version2File)
        , presetName(name)
    {
    }

  protected:
    void run(HWND dialog) override { posts.postImportVersion2Preset(file, presetName, dialog); }
    std::string failureHeadline() const override
    {
        return "The preset \"" + presetName + "\" was not imported.";
    }
    std::string source() const override { return file; }

  private:
    std::string file;
    std::string presetName;
};
}  // namespace Gui
