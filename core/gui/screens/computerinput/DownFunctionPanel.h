#pragma once

#include "gui/screens/computerinput/FunctionPanel.h"
#include "gui/toolkit/Button.h"

namespace Gui::ComputerInput
{
// The down function of the shown entry, with REPEAT: the entry's down function runs again on every
// auto-repeat of the held key.
class DownFunctionPanel final : public FunctionPanel, public Button::Listener
{
  public:
    explicit DownFunctionPanel(ComputerInputPanel& owner);
    ~DownFunctionPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void refresh() override;
    void buttonChanged(int id, bool on) override;
    void setRepeat(bool on);
    // Grey REPEAT and list where the selected keys differ.
    void refreshMixedMarks();

    Button& getRepeatButton() { return repeatButton; }

  protected:
    int getSettingsSpacing() const override { return 8; }

  private:
    Button repeatButton;
};
}  // namespace Gui::ComputerInput
