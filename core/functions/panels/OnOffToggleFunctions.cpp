/*
 * Runs the fourteen on, off or toggle kinds. The twelve panel kinds hand the core's show and
 * toggle member pointers to showOrToggle, which chooses one from the stored type. MIDI thru and
 * the global keyboard pass the type straight to the core.
 */
#include "functions/panels/OnOffToggleFunctions.h"

#include "base/PelIF.h"

namespace Backend::FunctionManagement::Functions
{

void ShowSystem::execute() const
{
    // Each panel pairs a show member taking a bool with a toggle member taking none, matching the
    // pointer types showOrToggle accepts.
    showOrToggle(&PelIF::showSystemPanel, &PelIF::toggleSystemPanel);
}

void ShowHelp::execute() const
{
    showOrToggle(&PelIF::showHelp, &PelIF::toggleHelp);
}

void ShowDisplay::execute() const
{
    showOrToggle(&PelIF::showDisplay, &PelIF::toggleDisplay);
}

void ShowOscillator::execute() const
{
    // The core's members for this panel use the short name Osc.
    showOrToggle(&PelIF::showOsc, &PelIF::toggleOsc);
}

void ShowJoystick::execute() const
{
    showOrToggle(&PelIF::showJoystick, &PelIF::toggleJoystick);
}

void ShowMidiInput::execute() const
{
    showOrToggle(&PelIF::showMidiInput, &PelIF::toggleMidiInput);
}

void ShowComputerInput::execute() const
{
    showOrToggle(&PelIF::showComputerInput, &PelIF::toggleComputerInput);
}

void ShowControl::execute() const
{
    showOrToggle(&PelIF::showControl, &PelIF::toggleControl);
}

void ShowOutput::execute() const
{
    showOrToggle(&PelIF::showOutput, &PelIF::toggleOutput);
}

void ShowCc::execute() const
{
    showOrToggle(&PelIF::showCc, &PelIF::toggleCc);
}

void ShowZone::execute() const
{
    showOrToggle(&PelIF::showZone, &PelIF::toggleZone);
}

void ShowLayer::execute() const
{
    showOrToggle(&PelIF::showLayer, &PelIF::toggleLayer);
}

void ChangeMidiThru::execute() const
{
    // Unlike the panels, the type goes to the core itself, with a constant true second argument.
    pel->changeMidiThru(type, true);
}

void ChangeGlobalKeyboard::execute() const
{
    // Same pattern as MIDI thru: stored type plus a constant true.
    pel->changeGlobalKeyboard(type, true);
}

}  // namespace Backend::FunctionManagement::Functions
