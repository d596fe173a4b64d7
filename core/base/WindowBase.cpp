/*
 * Implements the binding that windowProcStatic and dialogProcStatic rely on. bind records the
 * window and property in the object and stores the object's address both as the property and as
 * the window's user data, and unbind clears both. Because the destructor unbinds, messages
 * arriving after the object is gone go to the default procedures.
 */
#include "base/WindowBase.h"

namespace WindowsLib
{
WindowBase::~WindowBase()
{
    unbind();
}

LRESULT WindowBase::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

INT_PTR WindowBase::dialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

HWND WindowBase::createWindow(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                              int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance)
{
    // The procedure binds the object from the creation parameter, which must be this base's address.
    return CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menu, instance,
                           static_cast<WindowBase*>(this));
}

void WindowBase::bind(HWND hwnd, const char* property, void* object)
{
    // A null creation parameter binds nothing, so the window stays with the default procedures.
    auto* self = static_cast<WindowBase*>(object);
    if (self == nullptr)
        return;
    self->boundWindow = hwnd;
    self->boundProperty = property;
    SetPropA(hwnd, property, self);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
}

void WindowBase::unbind()
{
    // Only a window that still exists has a property and user data to clear.
    if (boundWindow != nullptr && boundProperty != nullptr && IsWindow(boundWindow))
    {
        RemovePropA(boundWindow, boundProperty);
        SetWindowLongPtrA(boundWindow, GWLP_USERDATA, 0);
    }
    boundWindow = nullptr;
    boundProperty = nullptr;
}
}  // namespace WindowsLib
