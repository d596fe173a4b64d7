#pragma once

#include "backend/recorder/RetroRecorderMessageManager.h"
#include "base/MessageBlocks.h"
#include "gui/root/busy/ModalDialog.h"

#include <string>

namespace Gui::Save
{
// Writes the retrospective recording as one MIDI file per output port. The recorder thread answers.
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

  protected:
    void run(HWND dialog) override { recorder.postSaveMidi(file, dialog); }
    bool workerRunning() const override { return recorder.isRunning(); }
    std::string failureHeadline() const override
    {
        return "The MIDI files of \"" + file + "\" were not saved.";
    }

  private:
    Backend::Recorder::RetroRecorderMessageManager& recorder;
    std::string file;
};
}  // namespace Gui::Save
