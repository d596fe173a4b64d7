#pragma once

#include "support/MachineLock.h"

// Held by every test that owns the machine-wide pipe name of the virtual port (as its host or as the driver's
// client); declared before the objects that use the pipe, so that it is let go after them.
class PipeLock : public MachineLock
{
  public:
    PipeLock()
        : MachineLock("PelMidiPortPipeTests", 100000)
    {
    }
};
