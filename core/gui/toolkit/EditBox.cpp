/*
 * Wraps a standard "Edit" child so a C++ object receives its messages. create makes the window,
 * stores this object under WINDOW_PROPERTY and installs wndProcStatic, which finds the object
 * through that property and calls the virtual windowProc. The property is set before the subclass
 * and cleared on WM_DESTROY or in detach. A message that arrives without it goes to the saved
 * procedure.
 */
#include "gui/toolkit/EditBox.h"

#include "gui/toolkit/WindowProperties.h"

namespace Gui
{
const char* const EditBox::WINDOW_PROPERTY = "EditBox";
const char* const EditBox::PREVIOUS_PROC_PROPERTY = "CppLib::EditBox::wndProcStatic";

EditBox::~EditBox()
{
    detach();
}

void EditBox::create(const std::string& text, int width, int height, HWND parent, HINSTANCE instance)
{
    window = CreateWindowExA(0, "Edit", text.c_str(), WS_CHILD | WS_VISIBLE, 2, 0, width, height, parent,
                             nullptr, instance, nullptr);
    // On failure window stays null and nothing is subclassed, so detach later does nothing.
    if (window == nullptr)
        return;
    SetPropA(window, WINDOW_PROPERTY, this);
    WindowProperties::subclass(window, PREVIOUS_PROC_PROPERTY, &EditBox::wndProcStatic);
}

void EditBox::detach()
{
    // A window that outlives the object gets its own procedure back.
    if (window != nullptr && IsWindow(window) && GetPropA(window, WINDOW_PROPERTY) == this)
    {
        RemovePropA(window, WINDOW_PROPERTY);
        const auto previous = RemovePropA(window, PREVIOUS_PROC_PROPERTY);
        if (previous != nullptr)
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
    window = nullptr;
}

LRESULT EditBox::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        // Removed before passing the message on, so any later message finds no object in
        // wndProcStatic and goes straight to the saved procedure.
        RemovePropA(hwnd, WINDOW_PROPERTY);
        window = nullptr;
        return WindowProperties::unsubclassAndPass(PREVIOUS_PROC_PROPERTY, hwnd, message, wParam, lParam);
    }
    return WindowProperties::callPrevious(PREVIOUS_PROC_PROPERTY, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK EditBox::wndProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<EditBox*>(GetPropA(hwnd, WINDOW_PROPERTY));
    if (self == nullptr)
        return WindowProperties::callPrevious(PREVIOUS_PROC_PROPERTY, hwnd, message, wParam, lParam);
    return self->windowProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui
