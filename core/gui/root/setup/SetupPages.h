#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "gui/root/setup/DisplayDialog.h"
#include "gui/root/setup/GeneralDialog.h"
#include "gui/root/setup/MidiPortDialog.h"
#include "gui/root/setup/RetrospectiveRecordDialog.h"

#include <vector>

namespace Gui
{
class PelGuiIF;

// The setup property sheet "Pelkora Setup": General, Retrospective Record, Display and, unless the GUI runs
// in a plug-in, the MIDI input and output pages. Each opening starts from the GUI's current settings and
// port lists; only an OK that every opened page accepted posts anything, after the sheet has closed.
class SetupPages
{
  public:
    SetupPages(Backend::PelPostIF& backend, PelGuiIF& pelGui, bool showAlwaysOnTop, bool showMetallicBorder,
               bool showPortPages);

    SetupPages(const SetupPages&) = delete;
    SetupPages& operator=(const SetupPages&) = delete;

    // Runs the sheet modally; the property sheet's result.
    INT_PTR showSetup(HWND parent);

    // The port pages' working copies, taken when the sheet opens.
    std::vector<Backend::MidiEngine::MidiInputPort>& getInputPorts() { return inputPorts; }
    std::vector<Backend::MidiEngine::MidiOutputPort>& getOutputPorts() { return outputPorts; }

  private:
    std::vector<SetupPage*> allPages();

    PelGuiIF& gui;
    GeneralDialog general;
    RetrospectiveRecordDialog retrospectiveRecord;
    DisplayDialog display;
    MidiInputDialog midiInputs;
    MidiOutputDialog midiOutputs;
    bool portPages;
    std::vector<Backend::MidiEngine::MidiInputPort> inputPorts;
    std::vector<Backend::MidiEngine::MidiOutputPort> outputPorts;
};
}  // namespace Gui
