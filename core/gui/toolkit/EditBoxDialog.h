#pragma once

#include "base/WindowBase.h"

#include <functional>
#include <string>

namespace Gui
{
// The modal text-entry dialog (template 240): a caption, a prompt and one edit. OK with a blank entry is
// refused unless blanks are allowed; an entry that check refuses (after telling the user why) too.
class EditBoxDialog : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "EditBoxDialog";

    EditBoxDialog() = default;
    ~EditBoxDialog() override = default;

    std::string caption;
    std::string prompt;
    std::string text;
    bool allowBlank = false;
    bool cancelled = true;
    // Runs on OK with the trimmed entry, which it may change; false keeps the dialog open.
    std::function<bool(HWND dialog, std::string& entry)> check;

    // Runs the dialog; false when it was cancelled.
    bool run(HWND owner);
    const std::string& getText() const { return text; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void handleOk(HWND hwnd);
};
}  // namespace Gui
