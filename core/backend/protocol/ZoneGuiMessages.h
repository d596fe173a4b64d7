#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

namespace Backend::Zones
{
struct Zone;
class ZoneMap;
// As Zone.h declares it; the two must agree, which the definitions of the posts check.
using ZoneId = char;

// The window messages of the zones' block, which the zones screen's manager
// (Gui::Zones::ZoneGuiMessageManager) handles. Payloads are heap copies that the screen takes with
// WindowsLib::takeWindowPayload; freePayload frees those of a message nobody handles. Each
// is posted once, only to a window (a null handle posts nothing and copies nothing), and never waited for.
// The posts are defined with the zones, whose types the payloads are.
namespace ZoneGuiMessages
{
// lParam: Zone.
const UINT MSG_UPDATE_ZONE = MessageBlocks::ZONES + 1;
// lParam: ZoneMap.
const UINT MSG_SET_ZONE_MAP = MessageBlocks::ZONES + 2;
// wParam: zone id, sign-extended; lParam: 1 selected, 0 not.
const UINT MSG_DATA_SELECT_ZONE = MessageBlocks::ZONES + 3;

void postUpdateZone(HWND window, const Zone& zone);
void postZoneMap(HWND window, const ZoneMap& zones);
void postDataSelectZone(HWND window, ZoneId id, bool selected);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace ZoneGuiMessages
}  // namespace Backend::Zones
