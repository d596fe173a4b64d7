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

std::string SaveMidiDialog::failureText(const std::string& file, const RetroSaveReport& report)
{
    bool anyWritten = false;
    std::string lines;
    for (const RetroSaveReport::Port& port : report.ports)
    {
        const std::string why = SaveFailure::reason(port.result, std::string());
        const std::string written = "\"" + port.file + "\"";
        anyWritten = anyWritten || !port.file.empty();
        lines += "\n";
        if (port.result == SaveResult::SAVED)
            lines += port.file.empty() ? "Nothing played: " + port.name : "Saved: " + written;
        else if (port.file.empty())
            lines += "Not saved: " + port.name + ". " + why;
        else
            lines += "Saved in part: " + written + ". " + why;
    }
    const std::string head =
        anyWritten ? "Not all MIDI files of \"" + file + "\" were saved." : headline(file);
    return head + lines;
}

void SaveMidiDialog::takeAnswer(LPARAM lParam)
{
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
