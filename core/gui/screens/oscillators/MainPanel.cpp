/*
 * Connects the oscillator screen's strips to the backend. OscCtl reports play toggles, speed edits
 * and selection clicks through the Listener methods. Those post requests to the screen's
 * OscMessageManager or go to handleClick with EDIT or DATA. refresh rebuilds every strip from the
 * screen's list, and insertStrip and newElement let StripMainPanel add single strips.
 */
#include "gui/screens/oscillators/MainPanel.h"

#include "backend/oscillators/OscMessageManager.h"
#include "base/OnOffToggle.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/Trace.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "resources/OscZonesResources.h"

namespace Gui::Oscillators
{
using Backend::Oscillators::Oscillator;

namespace
{
const char* const MAIN_PANEL_TRACE_SOURCE = "src\\Gui\\Oscillators\\MainPanel";

// These are the ids StripMainPanel gets for this screen: add, delete, P and F buttons, their help
// texts, the function menu and its items.
const Component::StripCommands COMMANDS = {IDC_OSC_ADD,
                                           IDC_OSC_DELETE,
                                           IDC_OSC_P,
                                           IDC_OSC_F,
                                           IDS_OSC_ADD_HELP,
                                           IDS_OSC_DELETE_HELP,
                                           IDR_OSC_FUNCTION_MENU,
                                           IDM_OSC_EDIT_PRESETS,
                                           IDM_OSC_SELECT_ALL,
                                           IDM_OSC_INVERT,
                                           IDM_OSC_SELECT_ALL_EDIT,
                                           IDM_OSC_INVERT_EDIT};
}  // namespace

MainPanel::MainPanel(PelGuiIF& pelGui, OscPanel& oscPanel)
    : StripMainPanel(pelGui, oscPanel, IDD_OSC_MAIN_PANEL, COMMANDS, OscCtl::ROW_HEIGHT)
    , screen(&oscPanel)
    , strips(pelGui, *this)
{
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Oscillators::MainPanel");
    createButtons(dialog);
    // The strip window is created after the buttons, inside the same dialog.
    strips.create(instance, dialog);
    // The strips are pixels wide, the template dialog units: the panel widens to hold them.
    growToFitChildren(0);
    // Runs once the strip window exists, so resize can size it to the oscillators.
    refresh();
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "OUT");
}

void MainPanel::playingToggled(int index)
{
    // An index with no oscillator posts nothing.
    const Oscillator* oscillator = screen->getOscillator(index);
    if (oscillator == nullptr)
        return;
    // The list's flag decides, not the strip: the strip follows the backend's answer.
    screen->getBackendManager().postChangePlaying(SelectType(SelectType::BY_INDEX, index),
                                                  oscillator->playing ? OnOffToggle::OFF : OnOffToggle::ON);
}

void MainPanel::speedModeChanged(int index, const TimeIntervalType& mode)
{
    if (screen->getOscillator(index) == nullptr)
        return;
    screen->getBackendManager().postSetSpeedMode(index, mode.getType());
}

void MainPanel::speedChanged(int index, int ticks)
{
    screen->getBackendManager().postChangeSpeed(index, RelativeFixedValue(false, ticks));
}

void MainPanel::refresh()
{
    // The settings panel is hidden before the strips are rebuilt.
    screen->showSettingsPanel(false);
    // A rebuilt strip shows what the oscillator does now: playing, and in the data selection. The strips are
    // laid out once, however many there are.
    strips.setOscillators(screen->getOscillators().getOscillators());
    updatePanelHeight();
    // -1 invalidates the whole strip window.
    strips.repaintOsc(-1);
}

void MainPanel::insertStrip(int at, const Oscillator& added)
{
    strips.addOsc(at, added.speed, added.speedMode, added.midiMessage);
}

Oscillator MainPanel::newElement() const
{
    Oscillator added;
    // A new oscillator starts with a speed of 480 ticks; its other fields keep Oscillator's
    // defaults.
    added.speed = 480;
    return added;
}
}  // namespace Gui::Oscillators
