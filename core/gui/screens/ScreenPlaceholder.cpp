/*
 * Builds the placeholder panel from its dialog template and writes the screen's name into its one
 * text control. isShowing reads the WS_VISIBLE style bit and is false before the window exists.
 */
#include "gui/screens/ScreenPlaceholder.h"

#include "resources/CoreResources.h"

namespace Gui
{
ScreenPlaceholder::ScreenPlaceholder(PelGuiIF& pelGui, std::string screenName)
    : SkinPanel(pelGui, false, IDD_SCREEN_PLACEHOLDER, true)
    , name(std::move(screenName))
{
}

void ScreenPlaceholder::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    SetDlgItemTextA(getWindow(), IDC_SCREEN_PLACEHOLDER_TEXT, name.c_str());
}

bool ScreenPlaceholder::isShowing() const
{
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}
}  // namespace Gui
