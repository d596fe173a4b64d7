#pragma once

#include "backend/recorder/RetroRecorderMessageManager.h"
#include "backend/recorder/RetroSaveReport.h"
#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <memory>
#include <string>

namespace Gui::Save
{
// Writes the retrospective recording as one MIDI file per output port. The recorder thread answers with what
// it did for each port.
class SaveMidiDialog final : public ModalDialog
{
  public:
    static constexpr UINT COMPLETION = MessageBlocks::LOCAL + 12;

    SaveMidiDialog(Backend::Recorder::RetroRecorderMessageManager& retroRecorder, const std::string& fileName)
        : ModalDialog(COMPLETION, "Saving Midi...")
        , recorder(retroRecorder)
        , file(fileName)
    {
    }

    // The message for a save that was not SAVED for every port: a line per port, with the file written or the
    // port's name, and why not.
    static std::string failureText(const std::string& file, const Backend::Recorder::RetroSaveReport& report);

  protected:
    void run(HWND dialog) override { recorder.postSaveMidi(file, dialog); }
    bool workerRunning() const override { return recorder.isRunning(); }
    std::string failureHeadline() const override { return headline(file); }
    void takeAnswer(LPARAM lParam) override;
    void reportFailure(HWND owner, int failure) const override;

  private:
    static std::string headline(const std::string& file);

    Backend::Recorder::RetroRecorderMessageManager& recorder;
    std::string file;
    std::unique_ptr<Backend::Recorder::RetroSaveReport> report;
};
}  // namespace Gui::Save
