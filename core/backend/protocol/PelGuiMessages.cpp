#include "backend/protocol/PelGuiMessages.h"

#include "backend/protocol/Bank.h"
#include "backend/protocol/Program.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/WindowPost.h"

#include <memory>

using WindowsLib::takeWindowPayload;

namespace Backend
{
namespace PelGuiMessages
{
void freePayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case MSG_DEFAULT_BANK_CHANGED:
        takeWindowPayload<std::string>(lParam);
        break;
    case MSG_BANK_CHANGED:
        takeWindowPayload<Bank>(lParam);
        break;
    case MSG_PROGRAM_CHANGED:
    case MSG_PROGRAM_NAME_CHANGED:
        takeWindowPayload<Program>(lParam);
        break;
    case MSG_MOVE_WINDOW:
        takeWindowPayload<RelativeFixedValue>(wParam);
        takeWindowPayload<RelativeFixedValue>(lParam);
        break;
    case MSG_MIDI_INPUT_PORTS_CHANGED:
        takeWindowPayload<std::vector<MidiEngine::MidiInputPort>>(lParam);
        break;
    case MSG_MIDI_OUTPUT_PORTS_CHANGED:
        takeWindowPayload<std::vector<MidiEngine::MidiOutputPort>>(lParam);
        break;
    default:
        break;
    }
}

void postValue(HWND window, UINT message, int value)
{
    WindowsLib::postWindowMessage(window, message, static_cast<WPARAM>(static_cast<INT_PTR>(value)), 0);
}

void postDefaultBankChanged(HWND window, const std::string& bankFile)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_DEFAULT_BANK_CHANGED, 0,
                                      std::make_unique<std::string>(bankFile));
}

void postBankChanged(HWND window, const Bank& bank)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_BANK_CHANGED, 0, std::make_unique<Bank>(bank));
}

void postProgramChanged(HWND window, const Program& program)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_PROGRAM_CHANGED, 0, std::make_unique<Program>(program));
}

void postProgramNameChanged(HWND window, const Program& program)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_PROGRAM_NAME_CHANGED, 0,
                                      std::make_unique<Program>(program));
}

void postMidiInputPortsChanged(HWND window, const std::vector<MidiEngine::MidiInputPort>& ports)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_MIDI_INPUT_PORTS_CHANGED, 0,
                                      std::make_unique<std::vector<MidiEngine::MidiInputPort>>(ports));
}

void postMidiOutputPortsChanged(HWND window, const std::vector<MidiEngine::MidiOutputPort>& ports)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_MIDI_OUTPUT_PORTS_CHANGED, 0,
                                      std::make_unique<std::vector<MidiEngine::MidiOutputPort>>(ports));
}

void postMoveWindow(HWND window, const RelativeFixedValue& x, const RelativeFixedValue& y)
{
    if (window != nullptr)
        WindowsLib::postWindowPayloads(window, MSG_MOVE_WINDOW, std::make_unique<RelativeFixedValue>(x),
                                       std::make_unique<RelativeFixedValue>(y));
}

void postDisplayMidiOutputEvent(HWND window, const MidiEngine::PelMidiMessage& message)
{
    WindowsLib::postWindowMessage(window, MSG_DISPLAY_MIDI_OUTPUT_EVENT,
                                  static_cast<WPARAM>(message.getWparam()),
                                  static_cast<LPARAM>(message.getLparam()));
}
}  // namespace PelGuiMessages
}  // namespace Backend
