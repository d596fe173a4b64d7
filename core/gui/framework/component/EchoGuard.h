#pragma once

#include <functional>
#include <unordered_map>

namespace Gui::Component
{
// Which of the backend's echoes of a screen's configurations the screen may take. A screen posts the
// configuration of an element with or without asking for an echo; an echo carries the settings of the post
// that asked for it, so one overtaken by a later post of the same element without echo would put older
// settings back into the screen's copy, and the next edit would post them to the backend. Per element: the
// echoes asked for and not yet come, and how many of them such a post overtook.
template <class Id, class Hash = std::hash<Id>> class EchoGuard
{
  public:
    // The configuration of id was posted, asking for an echo or not.
    void posted(const Id& id, bool echo)
    {
        if (echo)
            ++pending[id].awaited;
        else if (const auto found = pending.find(id); found != pending.end())
            found->second.stale = found->second.awaited;
    }

    // The echo of id came: true when the screen takes it, false when it carries settings older than the
    // screen's own.
    bool takeEcho(const Id& id)
    {
        const auto found = pending.find(id);
        if (found == pending.end())
            return true;
        --found->second.awaited;
        const bool stale = found->second.stale > 0;
        if (stale)
            --found->second.stale;
        if (found->second.awaited <= 0)
            pending.erase(found);
        return !stale;
    }

  private:
    struct Pending
    {
        int awaited = 0;
        int stale = 0;
    };
    std::unordered_map<Id, Pending, Hash> pending;
};
}  // namespace Gui::Component
