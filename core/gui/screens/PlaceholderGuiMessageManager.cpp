/*
 * Claims a fixed range of message numbers for a screen without a real manager, and only frees each
 * message's payload.
 */
#include "gui/screens/PlaceholderGuiMessageManager.h"

#include "base/GuiMessageBlock.h"

namespace Gui
{
PlaceholderGuiMessageManager::PlaceholderGuiMessageManager(GuiMessageManagerMaster& owner, UINT firstId,
                                                           UINT lastId)
    : GuiMessageManager(owner)
    , first(firstId)
    , last(lastId)
{
}

void PlaceholderGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    GuiMessageBlock::freePayload(id, wParam, lParam);
}
}  // namespace Gui
