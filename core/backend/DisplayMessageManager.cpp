/*
 * Runs the display log's own message thread, so other threads reach the log only by posting thread
 * messages to it. The code needs prepareStart before the thread runs, waitUntilReady after it
 * starts, and postStop then markStopped to end it. Posters hold postLock shared and check state,
 * while each move out of RUNNING takes it exclusively. Once state reads STOPPING, no further post
 * enters the queue, so the drain after the loop sees every accepted message. Heap payloads travel
 * as raw pointers in a parameter and are owned again in handleMessage, which frees them whether or
 * not the log shows them.
 */
#include "backend/DisplayMessageManager.h"

#include "backend/DisplayListener.h"
#include "backend/DisplayLog.h"
#include "base/MessageManager.h"
#include "base/PelMidiMessage.h"

#include <mutex>

namespace Backend
{
namespace Display
{
using MidiEngine::MidiInputPort;
using MidiEngine::MidiOutputPort;
using MidiEngine::PelMidiMessage;

// Only the log pointer is set; state starts at CREATED, so posts made now sleep until
// waitUntilReady moves it to RUNNING.
DisplayMessageManager::DisplayMessageManager(DisplayLog& owner)
    : log(&owner)
{
}

unsigned __stdcall DisplayMessageManager::workerThreadStatic(void* manager)
{
    static_cast<DisplayMessageManager*>(manager)->workerThread();
    return 0;
}

void DisplayMessageManager::workerThread()
{
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // creates the queue
    // Appended before the ready event is set and before any message is read, so the banner always
    // comes before posted text.
    log->appendText(DisplayLog::BANNER);
    // Releases waitUntilReady; the event is manual-reset, so it stays signalled.
    SetEvent(readyEvent.get());

    // GetMessageA returns 0 for WM_QUIT and -1 on failure, so either one ends the loop just as
    // MSG_STOP does.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != MSG_STOP)
    {
        handleMessage(msg);
    }
    {
        // Taken exclusively, so no poster is between its state check and its PostThreadMessageA
        // call; after this block every post returns false. A STOPPED set by markStopped is left as
        // it is.
        std::unique_lock<std::shared_mutex> lock(postLock);
        if (state.load() != State::STOPPED)
        {
            state.store(State::STOPPING);
        }
    }
    // Posts accepted before the loop ended some other way still carry payloads to free.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // The stop message and WM_QUIT carry no payload and are skipped; anything else is handled
        // so that its payload is freed.
        if (msg.message != MSG_STOP && msg.message != WM_QUIT)
        {
            handleMessage(msg);
        }
    }
}

void DisplayMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_APPEND_TEXT:
        // The copy from postAppendText arrives as a pointer in lParam; it is owned here and freed
        // after appendText returns.
        log->appendText(*takeLParamPayload<std::string>(msg));
        break;
    case MSG_SHOW_ALL_TEXT:
        log->showAllText();
        break;
    case MSG_SHOW_NEW_TEXT:
        log->showNewText();
        break;
    case MSG_MIDI_INPUT_EVENT: {
        // Owned before the flag is checked, so an event the log does not show is still freed.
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
        // The listener pointer is not owned by the message and is not freed here.
        log->setListener(reinterpret_cast<DisplayListener*>(msg.lParam));
        break;
    case MSG_SET_DISPLAY_NUMBERS:
        // Flags come in wParam, and any nonzero value means on.
        log->setLineNumbers(msg.wParam != 0);
        break;
    case MSG_SET_DISPLAY_MIDI_INPUT_EVENTS:
        log->setInputEvents(msg.wParam != 0);
        break;
    case MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS:
        log->setOutputEvents(msg.wParam != 0);
        break;
    case MSG_SET_MIDI_INPUT_PORTS:
        // Unlike text and events, the port lists travel in wParam, where postWParamPayload puts
        // them.
        log->setMidiInputPorts(*takePayload<std::vector<MidiInputPort>>(msg));
        break;
    case MSG_SET_MIDI_OUTPUT_PORTS:
        log->setMidiOutputPorts(*takePayload<std::vector<MidiOutputPort>>(msg));
        break;
    default:
        break;
    }
}

bool DisplayMessageManager::postMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (;;)
    {
        {
            // Shared, so posts from many threads run side by side but never across a stop, which
            // needs the lock exclusively.
            std::shared_lock<std::shared_mutex> lock(postLock);
            const State current = state.load();
            if (current == State::STOPPING || current == State::STOPPED)
            {
                return false;
            }
            // In CREATED nothing is posted: the lock is dropped and the loop sleeps until the
            // state moves on.
            if (current == State::RUNNING)
            {
                if (PostThreadMessageA(threadId.load(), message, wParam, lParam))
                {
                    return true;
                }
                // A failed post to a thread that has ended gives up; otherwise the queue is taken
                // as full and the post is retried.
                if (WaitForSingleObject(threadHandle, 0) == WAIT_OBJECT_0)
                {
                    return false;
                }
            }
        }
        // Sleeps outside the lock, so postStop and the worker's exit can take it exclusively in
        // the meantime.
        Sleep(RETRY_MILLISECONDS);  // not started yet, or the queue is full
    }
}

bool DisplayMessageManager::postAppendText(const std::string& text)
{
    // postLParamPayload keeps ownership when the post is refused, so the copy is then freed.
    return postLParamPayload(MSG_APPEND_TEXT, std::make_unique<std::string>(text));
}

bool DisplayMessageManager::postMidiInputEvent(const PelMidiMessage& message)
{
    return postLParamPayload(MSG_MIDI_INPUT_EVENT, std::make_unique<PelMidiMessage>(message));
}

bool DisplayMessageManager::postMidiOutputEvent(const PelMidiMessage& message)
{
    return postLParamPayload(MSG_MIDI_OUTPUT_EVENT, std::make_unique<PelMidiMessage>(message));
}

bool DisplayMessageManager::postSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    return postWParamPayload(MSG_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

bool DisplayMessageManager::postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    return postWParamPayload(MSG_SET_MIDI_OUTPUT_PORTS, std::make_unique<std::vector<MidiOutputPort>>(ports));
}

bool DisplayMessageManager::currentThreadIsManagerThread() const
{
    const DWORD id = threadId.load();
    // Zero marks no thread, so this is false before prepareStart and after markStopped.
    return id != 0 && id == GetCurrentThreadId();
}

void DisplayMessageManager::prepareStart(DWORD id, HANDLE thread)
{
    // Manual-reset and unsignalled; it must exist before the thread runs, because the worker
    // signals it.
    readyEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    threadId.store(id);
    threadHandle = thread;
}

void DisplayMessageManager::waitUntilReady()
{
    // A post before the queue exists would fail: wait for it, or for a thread that died early.
    HANDLE waits[] = {readyEvent.get(), threadHandle};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    State expected = State::CREATED;
    // Moves only from CREATED, so a STOPPING that the worker already set, as when its loop ended
    // at once, is kept and posts fail.
    state.compare_exchange_strong(expected, State::RUNNING);
}

void DisplayMessageManager::postStop()
{
    for (;;)
    {
        {
            std::unique_lock<std::shared_mutex> lock(postLock);
            // A second call, or a call after the worker began to stop, returns at once.
            if (state.load() != State::RUNNING)
            {
                return;
            }
            // A thread that has already ended counts as stopped too, so the loop never spins on a
            // dead queue.
            if (PostThreadMessageA(threadId.load(), MSG_STOP, 0, 0) ||
                WaitForSingleObject(threadHandle, 0) == WAIT_OBJECT_0)
            {
                state.store(State::STOPPING);
                return;
            }
        }
        Sleep(RETRY_MILLISECONDS);  // queue full
    }
}

void DisplayMessageManager::markStopped()
{
    std::unique_lock<std::shared_mutex> lock(postLock);
    // The thread fields are cleared under the exclusive lock, so no poster reads them halfway; the
    // handle is not closed here.
    state.store(State::STOPPED);
    threadHandle = nullptr;
    threadId.store(0);
    readyEvent.reset();
}

}  // namespace Display
}  // namespace Backend
