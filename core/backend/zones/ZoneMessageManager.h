#pragma once

#include "backend/zones/Zone.h"
#include "base/MessageManager.h"
#include "base/Win32.h"

#include <vector>

class MessageManagerMaster;
class SelectType;

namespace Backend::Zones
{
class ZoneManager;

// The zones component's share of the backend thread: the zones screen's requests arrive here.
class ZoneMessageManager final : public MessageManager
{
  public:
    static const UINT MSG_FIRST = WM_APP + 2200;  // accepted, carries nothing
    // wParam: zone id, lParam: transposition (the low 8 bits of each).
    static const UINT MSG_SET_ZONE_TRANSPOSE = WM_APP + 2201;
    // wParam: a heap SelectType, deleted by the handler.
    static const UINT MSG_SELECT_ZONE = WM_APP + 2202;
    // wParam: a heap vector of zone ids, deleted by the handler.
    static const UINT MSG_SET_SELECTED_ZONES = WM_APP + 2203;
    static const UINT MSG_LAST = WM_APP + 2204;  // accepted, carries nothing

    ZoneMessageManager(MessageManagerMaster& owner, ZoneManager& manager);

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    void postSetZoneTranspose(ZoneId id, char transpose);
    void postSelectZone(const SelectType& which);
    void postSetSelectedZones(const std::vector<ZoneId>& ids);

  private:
    ZoneManager& zoneManager;
};
}  // namespace Backend::Zones
