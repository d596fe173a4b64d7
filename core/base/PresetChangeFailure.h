#pragma once

#include "base/PresetInfo.h"

#include <string>
#include <vector>

// The core's answer to a rename or delete of a preset that its folder refused (PresetFolder): the screen,
// which changed its own list at once, shows what the folder holds under the names involved again and tells
// the user why.
struct PresetChangeFailure
{
    enum class Reason
    {
        NONE,
        // The folder lists no preset of that name.
        NO_PRESET,
        INVALID_NAME,
        // Another entry or file of the folder has the new name.
        NAME_TAKEN,
        FILE_MISSING,
        // Another program holds the file open, or it may not be changed (read-only).
        FILE_IN_USE,
        OTHER,
    };

    bool rename = false;
    std::string name;
    // The name asked for; empty for a delete.
    std::string newName;
    Reason reason = Reason::OTHER;
    // The folder's entries of name and newName, as they are after the refusal.
    std::vector<PresetInfo> held;
};
