/*
 * Ties a manager to its master, which answers the thread question.
 */
#include "base/MessageManager.h"

#include "base/MessageManagerMaster.h"

MessageManager::MessageManager(MessageManagerMaster& owner)
    : master(&owner)
{
}

bool MessageManager::currentThreadIsManagerThread() const
{
    return master->currentThreadIsManagerThread();
}
