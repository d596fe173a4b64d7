#pragma once

#include "base/Win32.h"

namespace WindowsLib
{
// Binds a C++ object to its window. The static procedures store the object under a window property when the
// window is created (WM_NCCREATE for a window, WM_INITDIALOG for a dialog) and hand every later message to
// the virtual procedure; at WM_NCDESTROY the property goes, before the object may. An object that dies
// first removes its property, so a window that outlives it no longer finds it. The procedures read the
// object from the window's user data, which holds the same pointer for as long as the property does: under
// Wine each property lookup is two trips to the server, and the GUI's window takes hundreds of messages a
// second.
class WindowBase
{
  public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // The window, null before creation and after WM_NCDESTROY.
    HWND getWindow() const { return boundWindow; }

    // The object bound to a window under the property, null when there is none.
    template <typename T> static T* find(HWND hwnd, const char* property)
    {
        return static_cast<T*>(static_cast<WindowBase*>(GetPropA(hwnd, property)));
    }

    // Window procedure of a class whose windows are created with createWindow.
    template <const char* Property>
    static LRESULT CALLBACK windowProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            bind(hwnd, Property, reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        WindowBase* self = bound(hwnd);
        if (self == nullptr)
            return DefWindowProcA(hwnd, message, wParam, lParam);
        if (message == WM_NCDESTROY)
            self->unbind();
        return self->windowProc(hwnd, message, wParam, lParam);
    }

    // Dialog procedure of a dialog created with createDialog or runModal.
    template <const char* Property>
    static INT_PTR CALLBACK dialogProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            bind(hwnd, Property, reinterpret_cast<void*>(lParam));
        WindowBase* self = bound(hwnd);
        if (self == nullptr)
            return FALSE;
        if (message == WM_NCDESTROY)
            self->unbind();
        return self->dialogProc(hwnd, message, wParam, lParam);
    }

    // Registers a window class of this module unless it already has one of that name: a class is registered
    // once, by whichever window is made first. True when the class exists afterwards. Inline, so that the
    // host's own frame window registers its class the same way.
    static bool registerWindowClass(HINSTANCE instance, const char* className, WNDPROC procedure,
                                    HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                    HICON icon = nullptr)
    {
        WNDCLASSA windowClass = {};
        if (GetClassInfoA(instance, className, &windowClass))
            return true;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = icon;
        windowClass.hCursor = cursor;
        windowClass.hbrBackground = background;
        windowClass.lpszClassName = className;
        return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

  protected:
    WindowBase() = default;
    virtual ~WindowBase();

    // The handling of the bound window's messages; the defaults are DefWindowProcA and FALSE.
    virtual LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The class of windows made with createWindow, windowProcStatic<Property> its procedure.
    template <const char* Property>
    static bool registerWindowClass(HINSTANCE instance, const char* className, HCURSOR cursor = nullptr,
                                    HBRUSH background = nullptr)
    {
        return registerWindowClass(instance, className, &windowProcStatic<Property>, cursor, background);
    }

    // CreateWindowExA with this object as the creation parameter; the class's procedure must be
    // windowProcStatic. Returns the window (null on failure).
    HWND createWindow(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                      int width, int height, HWND parent, HMENU menu, HINSTANCE instance);
    // A modeless dialog from a template, with dialogProcStatic<Property> and this object as its parameter.
    template <const char* Property> HWND createDialog(HINSTANCE instance, int templateId, HWND parent)
    {
        return CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), parent, &dialogProcStatic<Property>,
                                  reinterpret_cast<LPARAM>(this));
    }
    // A modal dialog from a template; its result.
    template <const char* Property> INT_PTR runModal(HINSTANCE instance, int templateId, HWND owner)
    {
        return DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId), owner, &dialogProcStatic<Property>,
                               reinterpret_cast<LPARAM>(this));
    }

  private:
    static void bind(HWND hwnd, const char* property, void* object);
    // The object bound to the window, null when none is.
    static WindowBase* bound(HWND hwnd)
    {
        return reinterpret_cast<WindowBase*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    }
    void unbind();

    HWND boundWindow = nullptr;
    const char* boundProperty = nullptr;
};
}  // namespace WindowsLib
