/*
 * Posts zone changes to the GUI window, copying a zone or the whole map onto the heap as the
 * message payload; freePayload takes such payloads back by their posted type.
 */
#include "backend/protocol/ZoneGuiMessages.h"

#include "backend/zones/ZoneMap.h"
#include "base/WindowPost.h"

#include <memory>

namespace Backend::Zones::ZoneGuiMessages
{
using WindowsLib::takeWindowPayload;

void freePayload(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    // Each payload is taken back as the type it was posted with; other messages have nothing to
    // take.
    switch (message)
    {
    case MSG_UPDATE_ZONE:
        takeWindowPayload<Zone>(lParam);
        break;
    case MSG_SET_ZONE_MAP:
        takeWindowPayload<ZoneMap>(lParam);
        break;
    default:
        break;
    }
}

void postUpdateZone(HWND window, const Zone& zone)
{
    // No window, no post and no copy.
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_UPDATE_ZONE, 0, std::make_unique<Zone>(zone));
}

void postZoneMap(HWND window, const ZoneMap& zones)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, MSG_SET_ZONE_MAP, 0, std::make_unique<ZoneMap>(zones));
}

void postDataSelectZone(HWND window, ZoneId id, bool selected)
{
    // The id is sign-extended through INT_PTR, so NO_ZONE arrives as -1 rather than 255; lParam is
    // 1 for selected, 0 otherwise.
    WindowsLib::postWindowMessage(window, MSG_DATA_SELECT_ZONE, static_cast<WPARAM>(static_cast<INT_PTR>(id)),
                                  selected ? 1 : 0);
}
}  // namespace Backend::Zones::ZoneGuiMessages
