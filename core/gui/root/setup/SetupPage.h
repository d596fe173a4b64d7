#pragma once

#include "base/WindowBase.h"

namespace Gui
{
// One page of the setup property sheet. The sheet hands a page its PROPSHEETPAGE at WM_INITDIALOG; the
// page procedure binds the object from that record's lParam and passes the notifications on as calls.
class SetupPage : public WindowsLib::WindowBase
{
  public:
    // The page record for the sheet, bound to this object under Property.
    template <const char* Property> PROPSHEETPAGEA makePage(int templateId)
    {
        PROPSHEETPAGEA page = {};
        page.dwSize = sizeof page;
        page.dwFlags = PSP_HASHELP;
        page.hInstance = instance();
        page.pszTemplate = MAKEINTRESOURCEA(templateId);
        page.pfnDlgProc = &pageProcStatic<Property>;
        page.lParam = reinterpret_cast<LPARAM>(static_cast<WindowsLib::WindowBase*>(this));
        return page;
    }

  protected:
    SetupPage() = default;
    ~SetupPage() override = default;

    virtual void initialize(HWND hwnd) = 0;
    virtual void command(HWND, WORD, WORD) {}
    // Leaving the page (also on OK): false keeps it open.
    virtual bool canLeave(HWND) { return true; }
    // OK: posts the page's values; false refuses and keeps the sheet open on the page.
    virtual bool apply(HWND hwnd) = 0;

    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    template <const char* Property>
    static INT_PTR CALLBACK pageProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            lParam = reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam;
        return dialogProcStatic<Property>(hwnd, message, wParam, lParam);
    }
    static HINSTANCE instance();
    INT_PTR handleNotify(HWND hwnd, const NMHDR& header);
};
}  // namespace Gui
