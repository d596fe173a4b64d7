#pragma once

#include "base/Win32.h"

#include <string>

namespace Gui
{
// A subclassed "Edit" window; derived edit boxes override windowProc and pass on what they do not handle.
class EditBox
{
  public:
    static const char* const WINDOW_PROPERTY;
    static const char* const PREVIOUS_PROC_PROPERTY;

    EditBox() = default;
    virtual ~EditBox();

    EditBox(const EditBox&) = delete;
    EditBox& operator=(const EditBox&) = delete;

    // A visible edit at (2, 0) of the size, with the text.
    void create(const std::string& text, int width, int height, HWND parent, HINSTANCE instance);
    HWND getWindow() const { return window; }

  protected:
    virtual LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK wndProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void detach();

    HWND window = nullptr;
};
}  // namespace Gui
