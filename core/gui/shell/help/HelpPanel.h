#pragma once

#include "gui/screens/ScreenPlaceholder.h"

#include <string>

namespace Gui
{
namespace Help
{
// The help panel: for now the current help as the GUI root sets it, in a placeholder panel.
class HelpPanel final : public ScreenPlaceholder
{
  public:
    // The help id of a text given as such.
    static constexpr int TEXT_HELP_ID = 5498;

    explicit HelpPanel(PelGuiIF& pelGui);

    void displayHelp(int stringId) { currentHelpId = stringId; }
    void displayText(const std::string& text)
    {
        currentHelpId = TEXT_HELP_ID;
        currentText = text;
    }
    int getCurrentHelpId() const { return currentHelpId; }
    const std::string& getCurrentText() const { return currentText; }

  private:
    int currentHelpId = -1;
    std::string currentText;
};
}  // namespace Help
}  // namespace Gui
