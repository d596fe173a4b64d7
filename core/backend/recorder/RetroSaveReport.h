#pragma once

#include "base/SaveResult.h"

#include <string>
#include <vector>

namespace Backend::Recorder
{
// What one save of the recording did for each port, in port order: the heap payload (lParam) of
// RetroRecorder::MSG_SAVE_MIDI_DONE, which the waiting window takes with WindowsLib::takeWindowPayload. The
// message's wParam is getResult().
struct RetroSaveReport
{
    struct Port
    {
        std::string name;
        // The MIDI file written; empty when none was, also when nothing was played since the last save.
        std::string file;
        // A SaveResult: NOT_WRITTEN keeps the port's buffer for the next save; EVENTS_LOST says that the
        // buffer missed events, and file holds what it kept.
        int result = SaveResult::SAVED;
    };

    std::vector<Port> ports;

    // SAVED when every port's file was; otherwise the first result that is not.
    int getResult() const;
};
}  // namespace Backend::Recorder
