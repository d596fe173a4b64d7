/*
 * Keeps this screen's own copy of the oscillator list, applies the backend's per-oscillator
 * messages to that copy and to the main panel's strips, and posts selections and the whole list
 * back through the inherited manager. Each backend setter first looks the oscillator up with
 * getOscillator, so an index outside the copy is dropped before any strip is touched. Speed and
 * speed-mode updates always write the copy but call the strip's setter only when the strip shows a
 * different value. createWnd names the window, setupPanels adds both child panels and shows the
 * main one, and the settings panel is shown, refreshed and filled only through calls made here.
 */
#include "gui/screens/oscillators/OscPanel.h"

#include "backend/oscillators/OscManager.h"
#include "backend/oscillators/OscMessageManager.h"
#include "base/PelGuiIF.h"
#include "base/PresetFolder.h"
#include "base/Trace.h"
#include "gui/framework/GuiMessageManagerMaster.h"

#include <algorithm>
#include <cctype>

namespace Gui::Oscillators
{
using Backend::Oscillators::Oscillator;

// Members are built in declaration order (main panel, settings panel, list copy, message manager),
// which this list follows, so both panels receive a reference to this screen before the list copy
// exists.
OscPanel::OscPanel(Backend::Oscillators::OscMessageManager& backendManager, PelGuiIF& pelGui,
                   const Backend::Oscillators::OscList& initialOscillators,
                   const std::vector<PresetInfo>& initialPresets)
    : StripListScreen(backendManager, pelGui, true, initialPresets)
    , mainPanel(pelGui, *this)
    , settingsPanel(pelGui, *this)
    , oscillators(initialOscillators)
    , messageManager(pelGui.getGuiMessageManagerMaster(), *this)
{
}

void OscPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    // The window is named only when base creation produced one.
    if (getWindow() != nullptr)
        SetWindowTextA(getWindow(), "Gui::Oscillators::OscPanel");
}

void OscPanel::setupPanels()
{
    traceCall("src\\Gui\\Oscillators\\OscPanel", __LINE__, __func__, "IN");
    add(mainPanel);
    add(settingsPanel);
    // Only the main panel is shown here; the settings panel stays as it is until showSettingsPanel
    // is called.
    mainPanel.show(true);
    traceCall("src\\Gui\\Oscillators\\OscPanel", __LINE__, __func__, "OUT");
}

void OscPanel::initialize()
{
    settingsPanel.initialize();
}

void OscPanel::showSettingsPanel(bool show)
{
    settingsPanel.show(show);
}

void OscPanel::refreshSettingsPanel()
{
    settingsPanel.refresh();
}

void OscPanel::postSelection(const std::vector<int>& ids)
{
    manager->postSetSelectedOscillators(ids);
}

std::string OscPanel::getPresetFolderName() const
{
    return Backend::Oscillators::OscManager::PRESET_FOLDER_NAME;
}

void OscPanel::postElements()
{
    manager->postSetOscillators(oscillators);
}

Oscillator* OscPanel::getOscillator(int index)
{
    std::vector<Oscillator>& list = oscillators.getOscillators();
    // The size is cast to int so that a negative index compares correctly; with four oscillators,
    // indexes 0 to 3 give an element, while -1 and 4 give null.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void OscPanel::setOscList(const Backend::Oscillators::OscList& list)
{
    // Only the vector of oscillators is copied, and only the main panel is refreshed; the settings
    // panel keeps showing what it had until refreshSettingsPanel runs.
    oscillators.getOscillators() = list.getOscillators();
    mainPanel.refresh();
}

void OscPanel::setOscPlaying(int index, bool playing)
{
    Oscillator* oscillator = getOscillator(index);
    if (oscillator == nullptr)
        return;
    // The strip is told even if it already shows this state, unlike speed and speed mode below.
    oscillator->playing = playing;
    mainPanel.getStrips().setPlaying(index, playing);
}

void OscPanel::setOscSpeed(int index, int ticks)
{
    Oscillator* oscillator = getOscillator(index);
    if (oscillator == nullptr)
        return;
    oscillator->speed = ticks;
    OscCtl::Osc* strip = mainPanel.getStrips().getOsc(index);
    // A strip that already shows these ticks is left alone, so a value echoed back from the
    // backend does not set it twice.
    if (strip == nullptr || strip->speed == ticks)
        return;
    strip->setSpeed(ticks);
}

void OscPanel::setOscSpeedMode(int index, int mode)
{
    Oscillator* oscillator = getOscillator(index);
    if (oscillator == nullptr)
        return;
    // The int from the message is converted once per use to TimeIntervalType, for the copy and for
    // the comparison with the strip.
    oscillator->speedMode = TimeIntervalType(mode);
    OscCtl::Osc* strip = mainPanel.getStrips().getOsc(index);
    if (strip == nullptr || strip->speedMode == TimeIntervalType(mode))
        return;
    strip->setSpeedMode(TimeIntervalType(mode));
}

void OscPanel::setOscValue(int index, int value)
{
    // The value is not stored in the copy; only the strip shows it, after the index has been
    // checked against the copy.
    if (getOscillator(index) == nullptr)
        return;
    mainPanel.getStrips().setValue(index, value);
}

void OscPanel::dataSelectOsc(int index, bool selected)
{
    Oscillator* oscillator = getOscillator(index);
    if (oscillator == nullptr)
        return;
    oscillator->selected = selected;
    // Selecting makes the oscillator data-current, while deselecting leaves the current one
    // unchanged.
    mainPanel.getStrips().setSelected(index, selected, OscCtl::DATA);
    if (selected)
        setDataCurrent(index);
}
}  // namespace Gui::Oscillators
