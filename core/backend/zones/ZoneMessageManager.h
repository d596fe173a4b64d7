#pragma once

#include "backend/zones/Zone.h"
#include "base/MessageBlocks.h"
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
    static const UINT MSG_FIRST = MessageBlocks::ZONES;  // accepted, carries nothing
    // wParam: zone id, lParam: transposition (the low 8 bits of each).
    static const UINT MSG_SET_ZONE_TRANSPOSE = MessageBlocks::ZONES + 1;
    // wParam: a heap SelectType, deleted by the handler.
    static const UINT MSG_SELECT_ZONE = MessageBlocks::ZONES + 2;
    // wParam: a heap vector of zone ids, deleted by the handler.
    static const UINT MSG_SET_SELECTED_ZONES = MessageBlocks::ZONES + 3;
    static const UINT MSG_LAST = MessageBlocks::ZONES + 4;  // accepted, carries nothing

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
