#include "gui/framework/SaveFailure.h"

#include "base/PelUtils.h"
#include "base/SaveResult.h"

namespace Gui::SaveFailure
{
std::string reason(int result, const std::string& source)
{
    switch (result)
    {
    case SaveResult::SOURCE_NOT_READ:
        return (source.empty() ? std::string("The file") : "\"" + source + "\"") +
               " could not be read: it may have been moved, renamed or damaged.";
    case SaveResult::INVALID_NAME:
        return "The name cannot stand as a file name.";
    case SaveResult::UNKNOWN_PRESET_KIND:
        return "The file's name does not say whose preset it is: it must begin with \"key\", \"midiin\", "
               "\"control\" or \"layer\" and a blank.";
    case SaveResult::NAME_TAKEN:
        return "A file of that name is already in the folder: it was left as it was.";
    case SaveResult::NO_ANSWER:
        return "The program's core had stopped.";
    case SaveResult::EVENTS_LOST:
        return "Events played were lost: the file holds only what the recorder kept.";
    case SaveResult::OTHER_ENCODING:
        return "The bank is written in an encoding other than UTF-8, which cannot hold the program's names "
               "and "
               "texts beyond plain ASCII as they are. Save the program into a bank written in UTF-8.";
    default:
        return "The file could not be written: its folder may be missing or read-only, or the disk full.";
    }
}

void report(HWND owner, const std::string& headline, int result, const std::string& source)
{
    Backend::PelUtils::showMessageBox(owner, headline + "\n" + reason(result, source), "Not Saved",
                                      MB_OK | MB_ICONERROR);
}
}  // namespace Gui::SaveFailure
