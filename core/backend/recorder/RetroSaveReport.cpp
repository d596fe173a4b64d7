/*
 * Reduces the per-port results to one: the first that is not SAVED, else SAVED, also for no ports.
 */
#include "backend/recorder/RetroSaveReport.h"

namespace Backend::Recorder
{
int RetroSaveReport::getResult() const
{
    for (const Port& port : ports)
    {
        if (port.result != SaveResult::SAVED)
            return port.result;
    }
    return SaveResult::SAVED;
}
}  // namespace Backend::Recorder
