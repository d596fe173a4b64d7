#pragma once

#include "gui/screens/computerinput/FunctionPanel.h"

namespace Gui::ComputerInput
{
// The up function of the shown entry.
class UpFunctionPanel final : public FunctionPanel
{
  public:
    explicit UpFunctionPanel(ComputerInputPanel& owner);
    ~UpFunctionPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void refresh() override;

  protected:
    int getSettingsSpacing() const override { return 3; }
};
}  // namespace Gui::ComputerInput
