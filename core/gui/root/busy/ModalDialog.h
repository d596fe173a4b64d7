#pragma once

#include "base/PelPostIF.h"
#include "base/WindowBase.h"

#include <string>

namespace Gui
{
// A small modal "busy" dialog (template 213) that starts a worker's job when it opens and ends when the
// worker posts the completion message back to it. It also ends when the worker thread is not running (seen
// when the dialog opens and then on a timer), so a worker that stopped never leaves it open.
class ModalDialog : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "ModalDialog";
    static constexpr UINT WATCH_INTERVAL_MS = 250;

    ModalDialog(UINT completion, const std::string& shownText)
        : completionMessage(completion)
        , text(shownText)
    {
    }
    ~ModalDialog() override = default;

    // Runs the dialog owned by owner until the work is done.
    void runDialog(HWND owner);

    UINT getCompletionMessage() const { return completionMessage; }
    const std::string& getText() const { return text; }

  protected:
    // Starts the work; the worker posts the completion message to dialog.
    virtual void run(HWND dialog) = 0;
    virtual bool workerRunning() const = 0;

    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static constexpr UINT_PTR WATCH_TIMER = 1;

    void finish(HWND hwnd);

    UINT completionMessage;
    std::string text;
};

// A dialog whose work runs on the backend thread: it ends by itself once that thread no longer runs.
class BackendDialog : public ModalDialog
{
  public:
    BackendDialog(Backend::PelPostIF& backend, UINT completion, const std::string& shownText)
        : ModalDialog(completion, shownText)
        , posts(backend)
    {
    }

  protected:
    bool workerRunning() const override { return posts.isBackendRunning(); }

    Backend::PelPostIF& posts;
};
}  // namespace Gui
