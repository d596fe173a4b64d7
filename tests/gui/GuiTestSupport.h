#pragma once

#include "base/WindowBase.h"
#include "fakes/FakePelGui.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "support/WaitUntil.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace GuiTest
{
struct Received
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A visible top-level window at the screen's origin that records what its children tell it and answers
// UD_COMBOBOXVALIDATE with validateAnswer.
class HostWindow : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "GuiTestHost";

    HostWindow(int width, int height);
    ~HostWindow() override;

    HWND get() const { return getWindow(); }
    size_t count(UINT message) const;
    const Received* last(UINT message) const;

    std::vector<Received> received;
    LRESULT validateAnswer = 0;

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Runs an action from a thread timer while a modal loop (an open menu) runs; the timer goes with the object.
class DuringModalLoop
{
  public:
    explicit DuringModalLoop(std::function<void()> action);
    ~DuringModalLoop();

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    UINT_PTR timer;
};

// Runs an action on the first dialog box (class "#32770") owned by this thread's windows that opens, or on
// the first whose caption is title (an empty title: a dialog without caption), for nested modal dialogs.
class DuringDialog
{
  public:
    explicit DuringDialog(std::function<void(HWND)> action);
    DuringDialog(const std::string& title, std::function<void(HWND)> action);
    ~DuringDialog();

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    UINT_PTR timer;
};

// Presses a dialog's button as the dialog hears it: a WM_COMMAND with the button's id.
void clickDialogButton(HWND dialog, int id);

// One key event typed as the user types it (SendInput, so the key state follows), handled by the thread's
// focused window before this returns.
void sendKey(WORD virtualKey, bool up, bool extended = false);

// The open popup menu's window and menu, null when none is open.
HWND findMenuWindow();
HMENU openMenu();
// The item data of an owner-drawn item: its record's text and checked flag.
std::string itemText(HMENU menu, int position);
bool itemChecked(HMENU menu, int position);
UINT itemType(HMENU menu, int position);
// Chooses the item at position of the open menu with the keyboard (down arrows and Enter).
void chooseOpenMenuItem(int position);
void closeOpenMenu();

// The colour of a window's client pixel on the screen after the window painted itself again; waits (pumping)
// up to two seconds for the expected colour, so a mismatch costs time but never passes.
COLORREF pixel(HWND window, int x, int y, COLORREF expected);
COLORREF settledScreenPixel(int x, int y, COLORREF expected);
COLORREF screenPixel(int x, int y);

// The toolkit in a window of its own: palette, a fake GUI root, a skinned host window.
class GuiFixture : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // The controls dialog of the test resources as a skinned child of the host window.
    HWND createControls();

    std::unique_ptr<Gui::GdiManager> gdi;
    FakePelGui gui;
    std::unique_ptr<Gui::Skinner> skinner;
    std::unique_ptr<HostWindow> host;
};
}  // namespace GuiTest
