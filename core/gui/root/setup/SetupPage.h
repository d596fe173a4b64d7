#pragma once

#include "base/WindowBase.h"

#include <functional>
#include <utility>

namespace Gui
{
// One page of the setup property sheet. The sheet hands a page its PROPSHEETPAGE at WM_INITDIALOG; the
// page procedure binds the object from that record's lParam and passes the notifications on as calls.
// OK posts nothing at once: every page the user opened checks and keeps its values, and only when all of
// them accepted and the sheet has closed are they posted, so a page that refuses leaves nothing half done.
class SetupPage : public WindowsLib::WindowBase
{
  public:
    // Called with no argument when this page refuses OK: every page then forgets what it accepted.
    void setRefusalHandler(std::function<void()> handler) { refused = std::move(handler); }
    // Forgets what the page accepted.
    void discardAccepted() { accepted = false; }
    // After the sheet closed: posts the values the page accepted, once; nothing when it accepted none.
    void postAccepted();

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
    // OK: reads and checks the page's values and keeps them for post; false refuses (having told the user
    // why) and the sheet shows this page.
    virtual bool accept(HWND hwnd) = 0;
    // Posts the values that accept kept.
    virtual void post() = 0;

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

    bool accepted = false;
    std::function<void()> refused;
};
}  // namespace Gui
