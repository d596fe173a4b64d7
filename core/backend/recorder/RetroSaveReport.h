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
    // What lost events from a recording (a port can have both).
    enum Loss : int
    {
        // Its buffer file could not be opened or written.
        LOST_IN_BUFFER = 1,
        // The recorder's queue was full: it could not keep up with what was played.
        LOST_IN_QUEUE = 2,
    };

    struct Port
    {
        std::string name;
        // The MIDI file written; empty when none was, also when nothing was played since the last save.
        std::string file;
        // A SaveResult: NOT_WRITTEN keeps the port's buffer for the next save; EVENTS_LOST says that the
        // recording missed events, and file holds what it kept.
        int result = SaveResult::SAVED;
        // With EVENTS_LOST, the Loss flags of what lost them.
        int lost = 0;
        // With NOT_WRITTEN, the buffer holds a recording that the next save can still write.
        bool kept = false;
    };

    std::vector<Port> ports;

    // SAVED when every port's file was; otherwise the first result that is not.
    int getResult() const;
};
}  // namespace Backend::Recorder
