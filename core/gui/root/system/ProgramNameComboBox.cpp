/*
 * Lets the user rename the current program in place: a Control-click on the combo box opens a
 * child edit box inside it, holding the program's name. Leaving the edit box by focus loss, Return
 * or a click posts the new name to the core, while Escape leaves without posting. The box closes
 * itself by a posted message after focus goes, and a window flag keeps it to one posted name per
 * editing.
 */
#include "gui/root/system/ProgramNameComboBox.h"

#include "backend/protocol/Program.h"
#include "base/PelGuiIF.h"
#include "base/PelPostIF.h"
#include "base/PelUtils.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WindowProperties.h"

namespace Gui::System
{
namespace
{
// Posted to the editor once it lost the focus: it is destroyed outside its own handler.
const UINT MSG_END_EDITING = WM_CLOSE;
}  // namespace

ProgramNameComboBox::ProgramNameEditBox::ProgramNameEditBox(Backend::PelPostIF& corePosts)
    : posts(&corePosts)
{
}

void ProgramNameComboBox::ProgramNameEditBox::focusPanel(HWND editor)
{
    // The editor's parent is the field, so this focuses the field's parent; the editor then loses
    // focus, which ends editing.
    SetFocus(GetParent(GetParent(editor)));
}

LRESULT ProgramNameComboBox::ProgramNameEditBox::windowProc(HWND hwnd, UINT message, WPARAM wParam,
                                                            LPARAM lParam)
{
    switch (message)
    {
    case WM_KILLFOCUS:
        if (!WindowProperties::hasFlag(hwnd, CANCEL_PROPERTY))
        {
            // Text beyond MAX_NAME_LENGTH characters is cut off.
            char name[MAX_NAME_LENGTH + 1] = {};
            GetWindowTextA(hwnd, name, sizeof name);
            posts->postChangeProgramName(name);
        }
        // Marked so that a second loss of focus before the window goes sends nothing more.
        WindowProperties::setFlag(hwnd, CANCEL_PROPERTY, true);
        PostMessageA(hwnd, MSG_END_EDITING, 0, 0);
        break;
    case WM_GETDLGCODE: {
        LRESULT code = EditBox::windowProc(hwnd, message, wParam, lParam);
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // Without DLGC_WANTMESSAGE a dialog would take Escape and Return as its own keys and the
        // editor would never see them.
        if (msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
            (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        // Set before focus moves, so the WM_KILLFOCUS that follows posts nothing.
        if (wParam == VK_ESCAPE)
            WindowProperties::setFlag(hwnd, CANCEL_PROPERTY, true);
        if (wParam == VK_ESCAPE || wParam == VK_RETURN)
            focusPanel(hwnd);
        break;
    case WM_LBUTTONDOWN:
        // Not passed on: a click inside the editor ends editing and posts the name.
        focusPanel(hwnd);
        return 0;
    default:
        break;
    }
    return EditBox::windowProc(hwnd, message, wParam, lParam);
}

ProgramNameComboBox::ProgramNameComboBox(PelGuiIF& pelGui, Backend::PelPostIF& corePosts)
    : ComboBox(pelGui.getGdiManager())
    , gui(&pelGui)
    , editor(corePosts)
{
}

void ProgramNameComboBox::startRenaming(HWND field)
{
    // Already renaming.
    if (editor.getWindow() != nullptr)
        return;
    // The Control key would otherwise stay lit on the computer-keyboard screen.
    gui->clearComputerKeyboardHilight();
    // The editor stands inside the field's frame, two pixels in.
    RECT client = {};
    GetClientRect(field, &client);
    editor.create(gui->getCurrentProgram().name, client.right - 2, client.bottom, field,
                  Backend::PelUtils::getDllInstance());
    if (editor.getWindow() == nullptr)
        return;
    SendMessageA(editor.getWindow(), WM_SETFONT, SendMessageA(field, WM_GETFONT, 0, 0), FALSE);
    SendMessageA(editor.getWindow(), EM_SETSEL, 1000, 1000);
    // Focus must be in the editor, since only its loss of focus commits the name.
    SetFocus(editor.getWindow());
}

LRESULT ProgramNameComboBox::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CTLCOLOREDIT: {
        const GdiManager& palette = gui->getGdiManager();
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, palette.getTextBrush().getColor());
        SetBkColor(dc, palette.getBackroundBrush().getColor());
        // The returned brush stays owned by the GDI manager.
        return reinterpret_cast<LRESULT>(palette.getBackroundBrush().getHandle());
    }
    case WM_LBUTTONDOWN:
        // A negative state means Control is held; plain clicks reach the combo box unchanged.
        if (GetKeyState(VK_CONTROL) < 0)
        {
            startRenaming(hwnd);
            return 0;
        }
        break;
    default:
        break;
    }
    return ComboBox::windowProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::System
