#pragma once

#include "base/Win32.h"

#include <string>

// The host program's start and end, and the process-wide objects between them.
namespace Host
{
// The whole program: a second start brings the first one forward and returns at once.
int winMain(HINSTANCE instance, const char* commandLine, int showCommand);
// SW_HIDE for the command line "hide" exactly; otherwise what Windows passed.
int showCommandFor(const std::string& commandLine, int showCommand);
// Takes the GUI, the frame, the sequencer and the core down in order; runs once, later calls return at once.
void shutDown();
}  // namespace Host
