#pragma once

#include "gui/framework/preset/PresetListDialog.h"

namespace Gui
{
class PelGuiIF;

namespace Preset
{
// The "Sequence Preset Dialog": dialog 121 for the step sequences of the layers screen. A new preset takes
// the sequence shown when the dialog opened; an existing name is never overwritten.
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
    void initialize(HWND hwnd) override { SetWindowTextA(hwnd, "Sequence Preset Dialog"); }
    bool add(HWND hwnd) override;
    void remove(const std::string& name) override;
    void rename(const std::string& oldName, const std::string& newName) override;

  private:
    PelGuiIF& gui;
    std::string sequence;
};
}  // namespace Preset
}  // namespace Gui
