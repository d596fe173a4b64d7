#pragma once

#include "base/WindowBase.h"

#include <string>

namespace Backend
{
class PelPostIF;
}

namespace Gui
{
class PelGuiIF;

namespace Save
{
// The Save dialog (117): saves the current program into a slot of the current bank, or into a bank or
// program file, changes the bank's size, or writes the retrospective recording as MIDI files. Each of these
// runs as a busy dialog, after which this dialog closes.
class SaveDialog final : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "OBJECTPTR";

    SaveDialog(PelGuiIF& pelGui, Backend::PelPostIF& backend)
        : gui(pelGui)
        , posts(backend)
    {
    }

    void run(HWND owner);

    // "<index + 1>: <name>", as the dialog lists programs.
    static std::string programEntry(int index, const std::string& name);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void initialize(HWND hwnd);
    void saveToCurrentBank(HWND hwnd);
    void saveToFile(HWND hwnd);
    void saveMidi(HWND hwnd);
    void changeBankSize(HWND hwnd);
    void handleCommand(HWND hwnd, WPARAM wParam);

    PelGuiIF& gui;
    Backend::PelPostIF& posts;
};
}  // namespace Save
}  // namespace Gui
