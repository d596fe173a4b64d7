/*
 * Words the MIDI save's failure. takeAnswer keeps the recorder's per-port report from the
 * completion message. reportFailure turns that report into one message with a line per port, or
 * falls back to the plain headline when no report came.
 */
#include "gui/root/save/SaveMidiDialog.h"

#include "base/PelUtils.h"
#include "base/SaveResult.h"
#include "base/WindowPost.h"
#include "gui/framework/SaveFailure.h"

namespace Gui::Save
{
using Backend::Recorder::RetroSaveReport;

std::string SaveMidiDialog::headline(const std::string& file)
{
    return "The MIDI files of \"" + file + "\" were not saved.";
}

namespace
{
std::string why(const RetroSaveReport::Port& port)
{
    // Only EVENTS_LOST with a nonzero loss mask gets the lost-events wording; every other result
    // uses the shared reason text.
    if (port.result != SaveResult::EVENTS_LOST || port.lost == 0)
        return SaveFailure::reason(port.result, std::string());
    const char* const buffer = "the recorder's buffer file could not be written (its folder may be missing "
                               "or read-only, or the disk full)";
    const char* const queue = "the recorder could not keep up with what was played";
    std::string text = "Events played were lost: ";
    if ((port.lost & RetroSaveReport::LOST_IN_QUEUE) != 0)
        text += queue;
    // The joiner goes in only when both loss bits are set, giving the queue reason, then ", and ",
    // then the buffer reason.
    if (port.lost == (RetroSaveReport::LOST_IN_QUEUE | RetroSaveReport::LOST_IN_BUFFER))
        text += ", and ";
    if ((port.lost & RetroSaveReport::LOST_IN_BUFFER) != 0)
        text += buffer;
    return text + ".";
}
}  // namespace

std::string SaveMidiDialog::failureText(const std::string& file, const RetroSaveReport& report)
{
    bool anyWritten = false;
    bool anyNotWritten = false;
    std::string lines;
    for (const RetroSaveReport::Port& port : report.ports)
    {
        const std::string written = "\"" + port.file + "\"";
        // A port with a file name had something written, even if only in part.
        anyWritten = anyWritten || !port.file.empty();
        anyNotWritten =
            anyNotWritten || (port.result != SaveResult::SAVED && port.result != SaveResult::EVENTS_LOST);
        lines += "\n";
        if (port.result == SaveResult::SAVED)
            lines += port.file.empty() ? "Nothing played: " + port.name : "Saved: " + written;
        else if (port.file.empty())
            lines += "Not saved: " + port.name + ". " + why(port) +
                     (port.kept ? " Its recording is kept for the next save." : "");
        else
            lines += "Saved in part: " + written + ". " + why(port);
    }
    // Every file that was to be written was, but some lack events.
    if (!anyNotWritten)
        return "Not all that was played was saved in the MIDI files of \"" + file + "\"." + lines;
    const std::string head =
        anyWritten ? "Not all MIDI files of \"" + file + "\" were saved." : headline(file);
    return head + lines;
}

void SaveMidiDialog::takeAnswer(LPARAM lParam)
{
    // This runs only when the completion message arrives, so a recorder that stopped leaves report
    // empty.
    report = WindowsLib::takeWindowPayload<RetroSaveReport>(lParam);
}

void SaveMidiDialog::reportFailure(HWND owner, int failure) const
{
    // Without the recorder's answer (it had stopped) there is nothing to tell port by port.
    if (!report)
    {
        ModalDialog::reportFailure(owner, failure);
        return;
    }
    Backend::PelUtils::showMessageBox(owner, failureText(file, *report), "Not Saved", MB_OK | MB_ICONERROR);
}
}  // namespace Gui::Save
