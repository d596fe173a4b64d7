#pragma once

#include "gui/toolkit/Button.h"
#include "gui/toolkit/SkinPanel.h"

#include <string>

namespace Gui::Help
{
// Shows the help text of whatever control the mouse is over (its "HELP" string number), with buttons that
// open the manual and toggle the about text; while the about text shows, hover help leaves it alone.
class HelpPanel final : public SkinPanel, public Button::Listener
{
  public:
    // The help id of a text given as such.
    static constexpr int TEXT_HELP_ID = 5498;
    static constexpr int MAX_HELP_LENGTH = 5000;

    explicit HelpPanel(PelGuiIF& pelGui);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void buttonChanged(int id, bool checked) override;

    void showAbout(bool on);
    // The library's string; nothing when it is the one shown or the about text shows.
    void displayHelp(int stringId);
    // The help of the control's "HELP" property; no control makes the next request show its text again.
    void displayHelp(HWND control);
    void displayHelp(const std::string& text);

    int getCurrentHelpId() const { return currentHelpId; }
    bool isAboutShown() const { return aboutShown; }
    // The text the view shows.
    std::string getText() const;
    Button& getManualButton() { return manualButton; }
    Button& getAboutButton() { return aboutButton; }

    // "Pelkora 3 version 3.2 ", then the library file's last-write time in parentheses when it can be read.
    static std::string aboutText(const std::string& libraryPath);

  private:
    static LRESULT CALLBACK textViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void setText(const std::string& text) const;

    bool aboutShown = false;
    std::string helpText;
    int currentHelpId = 0;
    Button manualButton;
    Button aboutButton;
};
}  // namespace Gui::Help
