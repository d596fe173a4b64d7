/*
 * Carries zone requests from other threads to the ZoneManager: the post methods put them on the
 * master's queue, and handleMessage, on the receiving side, unpacks them and calls the manager.
 * Small values travel in wParam and lParam; selections travel as heap payloads that are taken back
 * here.
 */
#include "backend/zones/ZoneMessageManager.h"

#include "backend/zones/ZoneManager.h"
#include "base/MessageManagerMaster.h"
#include "base/SelectType.h"

#include <memory>

namespace Backend::Zones
{
ZoneMessageManager::ZoneMessageManager(MessageManagerMaster& owner, ZoneManager& manager)
    : MessageManager(owner)
    , zoneManager(manager)
{
}

void ZoneMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_SET_ZONE_TRANSPOSE:
        // Only the low byte of each is kept, which is all a char holds, so a value sign-extended
        // by the sender turns back into the same char.
        zoneManager.setZoneTranspose(static_cast<ZoneId>(msg.wParam & 0xFF),
                                     static_cast<char>(msg.lParam & 0xFF));
        break;
    case MSG_SELECT_ZONE:
        // A null payload is skipped; the unique_ptr frees the copy once the call returns.
        if (std::unique_ptr<SelectType> which = takePayload<SelectType>(msg))
        {
            zoneManager.selectZone(*which);
        }
        break;
    case MSG_SET_SELECTED_ZONES:
        if (std::unique_ptr<std::vector<ZoneId>> ids = takePayload<std::vector<ZoneId>>(msg))
        {
            zoneManager.setSelectedZones(*ids);
        }
        break;
    default:
        break;
    }
}

void ZoneMessageManager::postSetZoneTranspose(ZoneId id, char transpose)
{
    // Sign-extended, as the zones screen posts them.
    master->postMessage(MSG_SET_ZONE_TRANSPOSE, static_cast<uint64_t>(static_cast<int64_t>(id)), transpose);
}

void ZoneMessageManager::postSelectZone(const SelectType& which)
{
    master->postPayload(MSG_SELECT_ZONE, std::make_unique<SelectType>(which));
}

void ZoneMessageManager::postSetSelectedZones(const std::vector<ZoneId>& ids)
{
    master->postPayload(MSG_SET_SELECTED_ZONES, std::make_unique<std::vector<ZoneId>>(ids));
}
}  // namespace Backend::Zones
