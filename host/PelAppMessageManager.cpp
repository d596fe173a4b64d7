/*
 * Handles the host's backend messages: the frame window's removal notice clears the application's
 * frame-window pointer.
 */
#include "PelAppMessageManager.h"

#include "PelApp.h"

PelAppMessageManager::PelAppMessageManager(MessageManagerMaster& backendMaster, PelApp& application)
    : MessageManager(backendMaster)
    , owner(&application)
{
}

void PelAppMessageManager::handleMessage(const MSG& msg)
{
    if (msg.message == MSG_REMOVE_WINDOW_HANDLE)
        owner->setFrameWindow(nullptr);
}
