/*
 * Runs the master's worker thread and the send pattern. sendMessage posts and then blocks until
 * the handler sets the wait event or the worker thread ends. handleMessage gives each thread
 * message to the first manager, in registration order, that wants it.
 */
#include "base/MessageManagerMaster.h"

#include "base/MessageManager.h"

// Auto-reset and initially unset, so each SetEvent releases one waitForHandler and then resets
// itself.
MessageManagerMaster::MessageManagerMaster()
    : waitEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    // The component readers of XML files use COM on this thread.
    , worker(*this, MSG_QUIT, WorkerThread::Com::INITIALISE)
{
}

MessageManagerMaster::~MessageManagerMaster()
{
    // Stops while the managers list still exists, so the remaining posts can still be dispatched.
    stop();
}

void MessageManagerMaster::addMessageManager(MessageManager* manager)
{
    managers.push_back(manager);
}

bool MessageManagerMaster::sendMessage(UINT message, uint64_t wParam, int64_t lParam)
{
    return postMessage(message, wParam, lParam) && waitForHandler();
}

bool MessageManagerMaster::waitForHandler()
{
    const HANDLE thread = worker.getThreadHandle();
    // No thread handle means there is nothing that could ever signal, so waiting would never end.
    if (thread == nullptr)
        return false;
    HANDLE waits[] = {waitEvent.get(), thread};
    // A thread ending gives WAIT_OBJECT_0 + 1, and a failed wait also returns false.
    return WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0;
}

void MessageManagerMaster::handleMessage(const MSG& msg)
{
    // Registration order decides which manager gets a shared number; a message no manager wants is
    // dropped.
    for (MessageManager* manager : managers)
    {
        if (manager->wantMessage(msg.message))
        {
            manager->handleMessage(msg);
            return;
        }
    }
}
