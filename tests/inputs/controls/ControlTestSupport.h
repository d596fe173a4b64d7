/*
 * Gives the control tests a recording core and short builders. ControlCore is a FakePel whose
 * played messages and GUI posts can be read back as text. GUI posts go to a hidden message-only
 * window owned by the test thread; takeGuiTexts drains them and frees their payloads, and
 * takePlayed renders the played MIDI messages and clears them. cc, program and pitchBend make
 * functions whose output, channel and zone are -1 unless given, and makeControl sets only the
 * cell, kind, value and functions on a default Control.
 */
#pragma once

#include "base/ComUtil.h"
#include "base/MessageManagerMaster.h"
#include "base/MidiMessage.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"
#include "fakes/FakePel.h"
#include "inputs/controls/Control.h"
#include "inputs/controls/ControlGuiMessages.h"

#include <string>
#include <vector>

namespace ControlTest
{
using Backend::Controls::Control;
using Backend::Controls::ControlFunction;
namespace ControlGuiMessages = Backend::Controls::ControlGuiMessages;
using Backend::Controls::ControlType;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

// COM on the test thread, for the XML reader.
class ComScope
{
  public:
    // Each CoInitialize is paired with one CoUninitialize in the destructor; copying is deleted so
    // that a copy cannot uninitialize a second time.
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};

// The recording core with a message master of its own (not started: tests call the component directly)
// and a message-only window of the test thread as the GUI.
class ControlCore final : public FakePel
{
  public:
    // With HWND_MESSAGE as parent the window is never shown and only receives posted messages; it
    // belongs to the thread that builds the core, and only that thread's PeekMessage can see its
    // queue.
    ControlCore()
        : window(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
        // Points the GUI side of the fake core at this window, so posts land where takeGuiTexts
        // looks.
        guiWindowHandle = window;
    }
    ~ControlCore() override
    {
        // Draining first frees the payloads of any posts no test read, before the window goes
        // away.
        takeGuiTexts();
        DestroyWindow(window);
    }
    ControlCore(const ControlCore&) = delete;
    ControlCore& operator=(const ControlCore&) = delete;

    // Components that ask the core for its master get this unstarted one.
    MessageManagerMaster& getMessageManagerMaster() override { return master; }

    // "value 3,4 100", "select 3,4 1", "update 2", "map 5": every window message posted so far, oldest
    // first; payloads are counted and freed.
    std::vector<std::string> takeGuiTexts()
    {
        std::vector<std::string> texts;
        MSG msg;
        // Only message ids from WM_APP+1200 to WM_APP+1210 are taken, and anything else stays
        // queued; an id in that range with no case below prints as other and its offset from
        // WM_APP.
        while (PeekMessageA(&msg, window, WM_APP + 1200, WM_APP + 1210, PM_REMOVE))
        {
            // wParam is decoded as a cell key for every message, though only the value and select
            // texts use it.
            const Cell cell = Cell::fromKey(static_cast<int32_t>(msg.wParam));
            switch (msg.message)
            {
            case ControlGuiMessages::MSG_SET_CONTROL_VALUE:
                texts.push_back("value " + cell.toString() + " " +
                                std::to_string(static_cast<int>(msg.lParam)));
                break;
            case ControlGuiMessages::MSG_DATA_SELECT_CONTROL:
                texts.push_back("select " + cell.toString() + " " +
                                std::to_string(static_cast<int>(msg.lParam)));
                break;
            case ControlGuiMessages::MSG_UPDATE_CONTROLS:
                // The payload is read here, before freePayload below releases it.
                texts.push_back("update " +
                                std::to_string(reinterpret_cast<std::vector<Control>*>(msg.lParam)->size()));
                break;
            case ControlGuiMessages::MSG_SET_CONTROL_MAP:
                texts.push_back(
                    "map " +
                    std::to_string(
                        reinterpret_cast<Backend::Controls::ControlMap*>(msg.lParam)->getControls().size()));
                break;
            default:
                texts.push_back("other " + std::to_string(msg.message - WM_APP));
                break;
            }
            ControlGuiMessages::freePayload(msg.message, msg.wParam, msg.lParam);
        }
        return texts;
    }

    // "cc 7 100 o2 c0 z-1": the played messages so far, then forgotten.
    std::vector<std::string> takePlayed()
    {
        std::vector<std::string> texts;
        for (const PelMidiMessage& message : playedMessages)
        {
            std::string name;
            switch (message.getMessageType())
            {
            case MidiMessage::CONTROLLER_CHANGE:
                name = "cc";
                break;
            case MidiMessage::PROGRAM_CHANGE:
                name = "pc";
                break;
            case MidiMessage::PITCH_BEND:
                name = "pb";
                break;
            default:
                name = "t" + std::to_string(static_cast<int>(message.getMessageType()));
                break;
            }
            // Data bytes are cast to unsigned char so they print as 0 to 255, and a default
            // channel prints as d; an unset cc 7 at value 100 reads cc 7 100 o-1 cd z-1.
            texts.push_back(
                name + " " + std::to_string(static_cast<unsigned char>(message.getD1())) + " " +
                std::to_string(static_cast<unsigned char>(message.getD2())) + " o" +
                std::to_string(message.getOutput()) + " c" +
                (message.isDefaultChannel() ? std::string("d") : std::to_string(message.getChannel())) +
                " z" + std::to_string(message.getZone()));
        }
        // Clearing makes each call report only the messages played since the previous one.
        playedMessages.clear();
        return texts;
    }

    MessageManagerMaster master;

  private:
    HWND window;
};

inline ControlFunction cc(int controller, char output = -1, char channel = -1, char zone = -1)
{
    // The controller number is narrowed to char as the first data byte, and both other bytes start
    // at 0.
    return ControlFunction(MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(controller), 0, 0),
                           output, channel, zone);
}

inline ControlFunction program(char output = -1, char channel = -1, char zone = -1)
{
    return ControlFunction(MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0), output, channel, zone);
}

inline ControlFunction pitchBend(char output = -1, char channel = -1, char zone = -1)
{
    return ControlFunction(MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0), output, channel, zone);
}

inline Control makeControl(const Cell& cell, int value, std::vector<ControlFunction> functions,
                           int type = ControlType::KNOB)
{
    // Other fields keep Control's defaults, so tests set min, max and the rest themselves.
    Control control;
    control.cell = cell;
    control.type = ControlType(type);
    control.value = value;
    control.functions = std::move(functions);
    return control;
}
}  // namespace ControlTest
