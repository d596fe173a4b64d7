#include "gui/framework/ChangeFailure.h"

#include "base/PelUtils.h"
#include "base/PresetChangeFailure.h"

namespace Gui::ChangeFailure
{
std::string reason(const PresetChangeFailure& failure)
{
    using Reason = PresetChangeFailure::Reason;
    switch (failure.reason)
    {
    case Reason::NO_PRESET:
        return "The preset folder holds no preset of that name.";
    case Reason::INVALID_NAME:
        return "The name cannot stand as a file name.";
    case Reason::NAME_TAKEN:
        return "The preset folder already holds a preset or file named \"" + failure.newName + "\".";
    case Reason::FILE_MISSING:
        return "Its file is missing from the preset folder.";
    case Reason::FILE_IN_USE:
        return "Its file is in use by another program, or may not be changed.";
    default:
        return failure.rename ? "The file could not be renamed." : "The file could not be deleted.";
    }
}

void report(HWND owner, const PresetChangeFailure& failure)
{
    const char* const done = failure.rename ? "renamed" : "deleted";
    Backend::PelUtils::showMessageBox(
        owner, "The preset \"" + failure.name + "\" was not " + done + ".\n" + reason(failure),
        failure.rename ? "Not Renamed" : "Not Deleted", MB_OK | MB_ICONERROR);
}
}  // namespace Gui::ChangeFailure
