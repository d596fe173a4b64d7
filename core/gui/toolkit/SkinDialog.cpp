/*
 * Creates a modeless child dialog from a core-library template, moves it to its position and skins
 * it. The messages it gets go up to its parent through SkinPanel's shared handling.
 */
#include "gui/toolkit/SkinDialog.h"

#include "base/PelUtils.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/TextFit.h"

namespace Gui
{
SkinDialog::SkinDialog(int dialogTemplateId)
    : templateId(dialogTemplateId)
{
}

void SkinDialog::create(HWND parent, Skinner& skinner, int x, int y)
{
    if (templateId <= 0)
        return;
    const HWND dialog =
        createDialog<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), templateId, parent);
    if (dialog == nullptr)
        return;
    ShowWindow(dialog, SW_SHOW);
    // Only the position changes; SWP_NOSIZE keeps the size the template gave.
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    skinner.skinWindow(dialog);
    TextFit::fitLabels(dialog);
}

INT_PTR SkinDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Only a non-zero forwarded result (keys, left clicks) reports the message as handled.
    if (SkinPanel::forwardToParent(hwnd, message, wParam, lParam, result))
        return result != 0 ? TRUE : FALSE;
    return FALSE;
}
}  // namespace Gui
