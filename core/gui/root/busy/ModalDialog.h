#pragma once

#include "base/PelPostIF.h"
#include "base/WindowBase.h"

#include <string>

namespace Gui
{
// A small modal "busy" dialog (template 213) that starts a worker's job when it opens and ends when the
// worker posts the completion message back to it, with its answer (a SaveResult) in wParam. It also ends when
// the worker thread is not running (seen when the dialog opens and then on a timer), so a worker that stopped
// never leaves it open. Whatever was not written is told the user once the dialog is gone.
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

    // Runs the dialog owned by owner until the work is done; the worker's answer, a SaveResult.
    int runDialog(HWND owner);

    UINT getCompletionMessage() const { return completionMessage; }
    const std::string& getText() const { return text; }

  protected:
    // Starts the work; the worker posts the completion message to dialog.
    virtual void run(HWND dialog) = 0;
    virtual bool workerRunning() const = 0;
    // The first line of the failure message: what was not written, by its name ("\"x.bnk\" was not saved.").
    virtual std::string failureHeadline() const = 0;
    // What the work had to read, for the failure message; empty when it read no file of the user's.
    virtual std::string source() const { return std::string(); }
    // The completion message's lParam: a kind whose worker answers with a heap payload takes it here.
    virtual void takeAnswer(LPARAM) {}
    // Tells the user what was not written, once the dialog is gone: the headline and why.
    virtual void reportFailure(HWND owner, int failure) const;

    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static constexpr UINT_PTR WATCH_TIMER = 1;

    void finish(HWND hwnd);

    UINT completionMessage;
    std::string text;
    int result = 0;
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
