#include "gui/shell/help/HelpPanel.h"

namespace Gui
{
namespace Help
{
HelpPanel::HelpPanel(PelGuiIF& pelGui)
    : ScreenPlaceholder(pelGui, "HELP")
{
}
}  // namespace Help
}  // namespace Gui
