#pragma once

#include "gui/toolkit/Button.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui::ComputerInput
{
class ComputerInputPanel;

// The line above the function panels: the selected key's name, GLOBAL KEY, and "<", ">" with the number of
// the function entry shown (the function index, counted from 0).
class MainSettingsPanel final : public SkinPanel, public Button::Listener
{
  public:
    explicit MainSettingsPanel(ComputerInputPanel& owner);
    ~MainSettingsPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    void setFunctionIndex(int index);
    int getFunctionIndex() const { return functionIndex; }
    void refresh();
    void buttonChanged(int id, bool checked) override;
    void setGlobalKey(bool on);
    void refreshName();
    void refreshGlobalKeyMark();
    void refreshStepButtons();

    Button& getGlobalKeyButton() { return globalKeyButton; }
    Button& getPreviousButton() { return previousButton; }
    Button& getNextButton() { return nextButton; }

  private:
    ComputerInputPanel& screen;
    int functionIndex = 0;
    Button previousButton;
    Button nextButton;
    Button globalKeyButton;
};
}  // namespace Gui::ComputerInput
