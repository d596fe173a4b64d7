#pragma once

#include "gui/framework/preset/PresetListDialog.h"

namespace Gui
{
class PelGuiIF;

namespace Preset
{
// The "Sequence Preset Dialog": dialog 121 for the step sequences of the layers screen. A new preset takes
// the sequence shown when the dialog opened; an existing name is never overwritten. A new preset is listed
// when the core has saved it: the GUI fills the dialog again then.
class SequencePresetDialog final : public PresetListDialog
{
  public:
    SequencePresetDialog(PelGuiIF& pelGui, const std::string& sequenceText)
        : gui(pelGui)
        , sequence(sequenceText)
    {
    }

  protected:
    std::vector<std::string> names() const override;
    void initialize(HWND hwnd) override;
    void finish() override;
    bool add(HWND hwnd) override;
    void remove(const std::string& name) override;
    void rename(const std::string& oldName, const std::string& newName) override;

  private:
    PelGuiIF& gui;
    std::string sequence;
};
}  // namespace Preset
}  // namespace Gui
