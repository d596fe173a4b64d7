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

bool DisplayDialog::apply(HWND hwnd)
{
    posts.postSetDisplayMidiInputEvents(isChecked(hwnd, IDC_SETUP_DISPLAY_INPUT_EVENTS));
    posts.postSetDisplayMidiOutputEvents(isChecked(hwnd, IDC_SETUP_DISPLAY_OUTPUT_EVENTS));
    posts.postSetDisplayNumbers(isChecked(hwnd, IDC_SETUP_DISPLAY_NUMBERS));
    posts.postSetLargeDisplayFont(isChecked(hwnd, IDC_SETUP_LARGE_DISPLAY_FONT));
    return true;
}
}  // namespace Gui
