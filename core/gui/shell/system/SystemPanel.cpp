#include "gui/shell/system/SystemPanel.h"

namespace Gui
{
namespace System
{
SystemPanel::SystemPanel(PelGuiIF& pelGui)
    : ScreenPlaceholder(pelGui, "SYSTEM")
{
}
}  // namespace System
}  // namespace Gui
