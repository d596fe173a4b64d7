#include "gui/framework/GuiMessageManagerMaster.h"

#include "gui/framework/GuiMessageManager.h"

namespace Gui
{
void GuiMessageManagerMaster::addMessageManager(GuiMessageManager* manager)
{
    if (manager != nullptr)
        managers.push_back(manager);
}

GuiMessageManager* GuiMessageManagerMaster::find(UINT id) const
{
    for (GuiMessageManager* manager : managers)
        if (manager->wantMessage(id))
            return manager;
    return nullptr;
}

bool GuiMessageManagerMaster::wantMessage(UINT id) const
{
    return find(id) != nullptr;
}

LRESULT GuiMessageManagerMaster::handleMessage(HWND, UINT id, WPARAM wParam, LPARAM lParam)
{
    if (GuiMessageManager* manager = find(id))
        manager->handleMessage(id, wParam, lParam);
    return 0;
}

void GuiMessageManagerMaster::postMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    PostMessageA(window, id, wParam, lParam);
}
}  // namespace Gui
