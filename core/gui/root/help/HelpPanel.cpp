/*
 * Runs the help panel: a skinned dialog with a manual button, an about toggle and a read-only text
 * view. The view shows the hovered control's help string, a given text, or the about line.
 * currentHelpId remembers what is shown so repeated requests do nothing, and aboutShown blocks all
 * help requests until the toggle is off. Before createWnd there is no view, and getText returns
 * the stored helpText.
 */
#include "gui/root/help/HelpPanel.h"

#include "base/PelGuiIF.h"
#include "base/PelUtils.h"
#include "base/UniqueHandle.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "resources/GuiRootResources.h"

#include <cstdio>
#include <vector>

namespace Gui::Help
{
namespace
{
const char* const ORIG_PROC_PROPERTY = "ORIG_PROC";

// Strips spaces, tabs and line breaks at both ends; a string of only those gives an empty result.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The file's last-write time in local time as "MM/DD/YYYY hh:mm:ss"; empty when it cannot be read.
std::string fileTimeText(const std::string& path)
{
    // Shared reading: the loader holds the library open while it is loaded.
    const WindowsLib::UniqueFileHandle file(
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    FILETIME written = {};
    FILETIME local = {};
    SYSTEMTIME time = {};
    // Any failing step, including a file that cannot be opened, yields an empty string, so the
    // about line then carries no time.
    if (!file || !GetFileTime(file.get(), nullptr, nullptr, &written) ||
        !FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &time))
        return "";
    char text[32] = {};
    // Month first, then day, four-digit year and 24-hour time, each zero-padded to its width.
    std::snprintf(text, sizeof text, "%02u/%02u/%04u %02u:%02u:%02u", time.wMonth, time.wDay, time.wYear,
                  time.wHour, time.wMinute, time.wSecond);
    return text;
}

std::string libraryPath()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(Backend::PelUtils::getDllInstance(), path, MAX_PATH);
    // A length equal to MAX_PATH means the path was cut short, so it is treated like a failure and
    // gives an empty path.
    return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
}
}  // namespace

HelpPanel::HelpPanel(PelGuiIF& pelGui)
    : SkinPanel(pelGui, false, IDD_HELP_PANEL, false)
    , manualButton(this, &pelGui, false, true)
    , aboutButton(this, &pelGui, true, false)
{
}

void HelpPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Help::HelpPanel");
    manualButton.createFromPlaceholder(GetDlgItem(dialog, IDC_HELP_MANUAL));
    aboutButton.createFromPlaceholder(GetDlgItem(dialog, IDC_HELP_ABOUT));
    const HWND textView = GetDlgItem(dialog, IDC_HELP_TEXT);
    WindowProperties::setFlag(textView, "TEXT", true);
    WindowProperties::setFlag(textView, "NOWHEEL", true);
    SendMessageA(textView, WM_SETFONT, reinterpret_cast<WPARAM>(gui->getGdiManager().getFont8().getHandle()),
                 FALSE);
    // Subclassed so that plain clicks hand focus back to the panel; the original procedure is kept
    // under ORIG_PROC_PROPERTY for textViewProc to pass messages on.
    WindowProperties::subclass(textView, ORIG_PROC_PROPERTY, &HelpPanel::textViewProc);
    WindowProperties::setInt(manualButton.getWindow(), "HELP", IDS_HELP_MANUAL);
    WindowProperties::setInt(aboutButton.getWindow(), "HELP", IDS_HELP_ABOUT);
    WindowProperties::setInt(textView, "HELP", IDS_HELP_TEXT_VIEW);
    // The text box ends at the template's edge, which dialog units may round a pixel short of it.
    growToFitChildren(0);
}

LRESULT CALLBACK HelpPanel::textViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
        // Text is selected only with Control held; a plain click hands the focus back.
        if (GetKeyState(VK_CONTROL) >= 0)
        {
            SetFocus(GetParent(hwnd));
            return 0;
        }
        break;
    case WM_DESTROY:
        return WindowProperties::unsubclassAndPass(ORIG_PROC_PROPERTY, hwnd, message, wParam, lParam);
    default:
        break;
    }
    return WindowProperties::callPrevious(ORIG_PROC_PROPERTY, hwnd, message, wParam, lParam);
}

void HelpPanel::buttonChanged(int id, bool checked)
{
    if (id == IDC_HELP_MANUAL)
        Backend::PelUtils::showManual("");
    else if (id == IDC_HELP_ABOUT)
        showAbout(checked);
}

std::string HelpPanel::aboutText(const std::string& path)
{
    // Parentheses are added only around a time that was read; without one the line ends in the
    // version text's trailing space.
    std::string time = trimmed(fileTimeText(path));
    if (!time.empty())
        time = "(" + time + ")";
    return "Pelkora 3 version 3.2 " + time;
}

void HelpPanel::showAbout(bool on)
{
    if (on)
    {
        WindowProperties::setFlag(GetDlgItem(getWindow(), IDC_HELP_TEXT), "MYSET", true);
        setText(aboutText(libraryPath()));
    }
    else
    {
        setText("");
    }
    aboutShown = on;
}

void HelpPanel::setText(const std::string& text) const
{
    // Without a window nothing is written; displayHelp still keeps its text in helpText, which
    // getText returns instead.
    if (getWindow() != nullptr)
        SetDlgItemTextA(getWindow(), IDC_HELP_TEXT, text.c_str());
}

std::string HelpPanel::getText() const
{
    return getWindow() != nullptr ? WindowText::getDlgItemTextAsString(getWindow(), IDC_HELP_TEXT) : helpText;
}

void HelpPanel::displayHelp(int stringId)
{
    // A repeated id returns early, so requests for the same control do not reload its string.
    if (aboutShown || stringId == currentHelpId)
        return;
    currentHelpId = stringId;
    helpText.clear();
    if (stringId > 0)
    {
        // Room for MAX_HELP_LENGTH characters plus the terminator; LoadStringA cuts a longer
        // string to fit.
        std::vector<char> text(MAX_HELP_LENGTH + 1);
        const int length = LoadStringA(Backend::PelUtils::getDllInstance(), static_cast<UINT>(stringId),
                                       text.data(), static_cast<int>(text.size()));
        // LoadStringA returns 0 for a missing string, leaving helpText empty; the guard keeps a
        // non-positive length from turning into a huge size_t.
        helpText.assign(text.data(), static_cast<size_t>(length > 0 ? length : 0));
    }
    setText(helpText);
}

void HelpPanel::displayHelp(HWND control)
{
    if (control == nullptr)
    {
        // -1 differs from the id last shown, so the next request for that id shows its text again.
        currentHelpId = -1;
        return;
    }
    displayHelp(WindowProperties::getInt(control, "HELP"));
}

void HelpPanel::displayHelp(const std::string& text)
{
    if (aboutShown)
        return;
    // Free text is recorded under TEXT_HELP_ID, so the next request for the string id shown before
    // is no longer a repeat.
    currentHelpId = TEXT_HELP_ID;
    helpText = text;
    setText(helpText);
}
}  // namespace Gui::Help
