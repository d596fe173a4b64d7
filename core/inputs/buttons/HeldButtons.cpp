/*
 * Remembers, for each button that is down, clones of the up functions its configuration held at
 * the press. On release it runs those clones, so the release does what that press set up, even if
 * the configuration has changed or been deleted in the meantime.
 */
#include "inputs/buttons/HeldButtons.h"

#include "inputs/buttons/ButtonConfiguration.h"

#include <utility>

namespace Backend
{
void HeldButtons::remember(int button, const ButtonConfiguration* configuration)
{
    UpFunctions& functions = held[button];
    // A second press of the same button replaces the earlier record. A null configuration leaves
    // an empty list, so release still returns true for that button.
    functions.clear();
    if (configuration == nullptr)
        return;
    for (const ButtonConfiguration::ButtonFunction& entry : configuration->getEntries())
    {
        // Null up sides are skipped, but a NoFunction is cloned and later executed.
        if (entry.up)
            functions.emplace_back(entry.up->clone());
    }
}

bool HeldButtons::release(int button)
{
    const auto found = held.find(button);
    // Returns false for a button that was never remembered or has already been released.
    if (found == held.end())
        return false;
    // Out of the map first: a function may press or release buttons itself.
    const UpFunctions functions = std::move(found->second);
    held.erase(found);
    for (const std::unique_ptr<FunctionManagement::Function>& function : functions)
        function->execute();
    return true;
}
}  // namespace Backend
