/*
 * Moves the four MIDI-display check boxes between the stored GUI settings and the backend.
 * initialize shows the stored values, accept copies the boxes into fields without posting, and
 * post sends them only after the whole sheet was accepted.
 */
#include "gui/root/setup/DisplayDialog.h"

#include "base/PelPostIF.h"
#include "base/RegistrySettings.h"
#include "gui/root/setup/SetupChecks.h"
#include "resources/DialogsResources.h"

namespace Gui
{
using SetupChecks::check;
using SetupChecks::isChecked;

void DisplayDialog::initialize(HWND hwnd)
{
    check(hwnd, IDC_SETUP_LARGE_DISPLAY_FONT, settings.getLargeDisplayFont());
    check(hwnd, IDC_SETUP_DISPLAY_INPUT_EVENTS, settings.getDisplayMidiInputEvents());
    check(hwnd, IDC_SETUP_DISPLAY_OUTPUT_EVENTS, settings.getDisplayMidiOutputEvents());
    check(hwnd, IDC_SETUP_DISPLAY_NUMBERS, settings.getDisplayNumbers());
}

// No value on this page can be invalid, so it never refuses OK.
bool DisplayDialog::accept(HWND hwnd)
{
    inputEvents = isChecked(hwnd, IDC_SETUP_DISPLAY_INPUT_EVENTS);
    outputEvents = isChecked(hwnd, IDC_SETUP_DISPLAY_OUTPUT_EVENTS);
    numbers = isChecked(hwnd, IDC_SETUP_DISPLAY_NUMBERS);
    largeFont = isChecked(hwnd, IDC_SETUP_LARGE_DISPLAY_FONT);
    return true;
}

void DisplayDialog::post()
{
    posts.postSetDisplayMidiInputEvents(inputEvents);
    posts.postSetDisplayMidiOutputEvents(outputEvents);
    posts.postSetDisplayNumbers(numbers);
    posts.postSetLargeDisplayFont(largeFont);
}
}  // namespace Gui
