#pragma once

#include "gui/screens/computerinput/DownFunctionPanel.h"
#include "gui/screens/computerinput/MainSettingsPanel.h"
#include "gui/screens/computerinput/UpFunctionPanel.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui::ComputerInput
{
class ComputerInputPanel;

// The lower part of the computer-keyboard screen, shown while keys are selected: the key's line and, below
// it, the down and up function panels of the shown entry.
class SettingsPanel final : public SkinPanel
{
  public:
    explicit SettingsPanel(ComputerInputPanel& owner);
    ~SettingsPanel() override = default;

    // Once this panel is a child of the screen: its own panels join it.
    void setupPanels();
    // The function panels show the entry at the function index again.
    void refreshFunctionPanels();
    // Whether the down or the up side of the shown entry holds a function kind, so that ">" may step on.
    bool hasSelectedFunction() const;
    void updateMidiOutputList();
    // The function panels' fixed lists; once, after the windows exist.
    void initializeLists();
    // Before the screen replaces configurations: no settings dialog keeps a function of theirs.
    void clearFunctionBatches();

    MainSettingsPanel& getMainSettingsPanel() { return mainSettings; }
    DownFunctionPanel& getDownFunctionPanel() { return downFunction; }
    UpFunctionPanel& getUpFunctionPanel() { return upFunction; }

  private:
    MainSettingsPanel mainSettings;
    DownFunctionPanel downFunction;
    UpFunctionPanel upFunction;
};
}  // namespace Gui::ComputerInput
