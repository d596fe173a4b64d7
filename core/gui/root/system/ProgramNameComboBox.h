#pragma once

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/EditBox.h"

namespace Backend
{
class PelPostIF;
}

namespace Gui
{
class PelGuiIF;

namespace System
{
// The system panel's program field: a click opens the program list, a Control-click renames the current
// program in place. The new name goes to the core, which reports the renamed program back.
class ProgramNameComboBox final : public ComboBox
{
  public:
    // The in-place editor: Enter or a click elsewhere sends its name, Escape drops it.
    class ProgramNameEditBox final : public EditBox
    {
      public:
        static constexpr char CANCEL_PROPERTY[] = "CANCEL";
        static constexpr int MAX_NAME_LENGTH = 199;

        explicit ProgramNameEditBox(Backend::PelPostIF& corePosts);

      protected:
        LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

      private:
        // The panel's dialog, whose focus ends the editing.
        static void focusPanel(HWND editor);

        Backend::PelPostIF* posts;
    };

    ProgramNameComboBox(PelGuiIF& pelGui, Backend::PelPostIF& corePosts);

    // The editor's window while a rename is under way, else null.
    HWND getEditorWindow() const { return editor.getWindow(); }

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void startRenaming(HWND field);

    PelGuiIF* gui;
    ProgramNameEditBox editor;
};
}  // namespace System
}  // namespace Gui
