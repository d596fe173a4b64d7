/*
 * Runs the display-log thread's message loop. Posters on other threads copy their data onto the
 * heap and queue it. handleMessage then runs on the worker thread, takes ownership of the data
 * back and applies it to the log. The worker is built with MSG_STOP as its stop message, and
 * threadStarted puts the banner into the text when the thread begins.
 */
#include "backend/display/DisplayMessageManager.h"

#include "backend/display/DisplayListener.h"
#include "backend/display/DisplayLog.h"
#include "base/PelMidiMessage.h"

namespace Backend::Display
{
using MidiEngine::MidiInputPort;
using MidiEngine::MidiOutputPort;
using MidiEngine::PelMidiMessage;

DisplayMessageManager::DisplayMessageManager(DisplayLog& owner)
    : log(&owner)
    , worker(*this, MSG_STOP)
{
}

void DisplayMessageManager::threadStarted()
{
    log->appendText(DisplayLog::BANNER);
}

void DisplayMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_APPEND_TEXT:
        // The unique_ptr frees the string at the end of the statement, after appendText has copied
        // it into the text.
        log->appendText(*takeLParamPayload<std::string>(msg));
        break;
    case MSG_SHOW_ALL_TEXT:
        log->showAllText();
        break;
    case MSG_SHOW_NEW_TEXT:
        log->showNewText();
        break;
    case MSG_MIDI_INPUT_EVENT: {
        // The payload is taken before the flag is checked, so a filtered-out event is still freed.
        const std::unique_ptr<PelMidiMessage> message = takeLParamPayload<PelMidiMessage>(msg);
        if (log->getInputEvents())
        {
            log->appendMidiEvent(*message, false);
        }
        break;
    }
    case MSG_MIDI_OUTPUT_EVENT: {
        const std::unique_ptr<PelMidiMessage> message = takeLParamPayload<PelMidiMessage>(msg);
        if (log->getOutputEvents())
        {
            log->appendMidiEvent(*message, true);
        }
        break;
    }
    case MSG_SET_LISTENER:
        // Only the pointer is taken; the log never deletes the listener.
        log->setListener(reinterpret_cast<DisplayListener*>(msg.lParam));
        // The poster waits for this before its old listener goes.
        if (msg.wParam != 0)
            SetEvent(reinterpret_cast<HANDLE>(msg.wParam));
        break;
    case MSG_SET_DISPLAY_NUMBERS:
        log->setLineNumbers(msg.wParam != 0);
        break;
    case MSG_SET_DISPLAY_MIDI_INPUT_EVENTS:
        log->setInputEvents(msg.wParam != 0);
        break;
    case MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS:
        log->setOutputEvents(msg.wParam != 0);
        break;
    case MSG_SET_MIDI_INPUT_PORTS:
        // Taken with takePayload to match postPayload on the sending side; the log copies the list
        // and the heap copy is freed here.
        log->setMidiInputPorts(*takePayload<std::vector<MidiInputPort>>(msg));
        break;
    case MSG_SET_MIDI_OUTPUT_PORTS:
        log->setMidiOutputPorts(*takePayload<std::vector<MidiOutputPort>>(msg));
        break;
    // Unknown messages, MSG_STOP among the cases not listed, do nothing here.
    default:
        break;
    }
}

bool DisplayMessageManager::postMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Widens both parameters to the worker's 64-bit fields, with lParam keeping its sign.
    return worker.postMessage(message, static_cast<uint64_t>(wParam), static_cast<int64_t>(lParam));
}

bool DisplayMessageManager::postAppendText(const std::string& text)
{
    // The text is copied onto the heap so the caller's string may go at once; a false return means
    // the copy was already deleted.
    return worker.postLParamPayload(MSG_APPEND_TEXT, std::make_unique<std::string>(text));
}

bool DisplayMessageManager::postMidiInputEvent(const PelMidiMessage& message)
{
    // The message is copied, so the caller may reuse its own at once.
    return worker.postLParamPayload(MSG_MIDI_INPUT_EVENT, std::make_unique<PelMidiMessage>(message));
}

bool DisplayMessageManager::postMidiOutputEvent(const PelMidiMessage& message)
{
    return worker.postLParamPayload(MSG_MIDI_OUTPUT_EVENT, std::make_unique<PelMidiMessage>(message));
}

bool DisplayMessageManager::postSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    // Sent as a general payload rather than in lParam; the matching take is in handleMessage.
    return worker.postPayload(MSG_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

bool DisplayMessageManager::postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    return worker.postPayload(MSG_SET_MIDI_OUTPUT_PORTS,
                              std::make_unique<std::vector<MidiOutputPort>>(ports));
}

}  // namespace Backend::Display
