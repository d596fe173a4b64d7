#pragma once

#include "base/Win32.h"

// Every range of WM_APP numbers in the program, in one place; each message number is written as its range's
// start plus an offset.
namespace MessageBlocks
{
// A window's messages to itself (a control's or a dialog's private numbers).
constexpr UINT WINDOW = WM_APP;

// The numbers above LOCAL go only to one queue or window each, so the groups below may share numbers: the
// worker threads with queues of their own (engine, display log, recorder: LOCAL + 1 stops them; the
// thread-message master stops with LOCAL + 101), the GUI's private window messages (LOCAL + 1 to 5, 9, 21),
// those between the GUI and the host's frame (LOCAL + 5 to 22) and the completion messages posted to a
// waiting dialog (LOCAL + 12 to 15, 23 to 25).
constexpr UINT LOCAL = WM_APP + 100;

// Each component owns SIZE numbers from its start, for its thread messages to the backend thread and its
// window messages to its screen (a number means different things on the two sides). Each start carries no
// message.
constexpr UINT SIZE = 250;
constexpr UINT CORE = WM_APP + 450;
constexpr UINT COMPUTER_INPUT = WM_APP + 700;
constexpr UINT MIDI_INPUT = WM_APP + 950;
constexpr UINT CONTROLS = WM_APP + 1200;
constexpr UINT HOST = WM_APP + 1450;
constexpr UINT LAYERS = WM_APP + 1950;
constexpr UINT ZONES = WM_APP + 2200;
constexpr UINT JOYSTICK = WM_APP + 2450;
constexpr UINT OSCILLATORS = WM_APP + 2700;

// Every component block, in number order.
constexpr UINT COMPONENTS[] = {
    CORE, COMPUTER_INPUT, MIDI_INPUT, CONTROLS, HOST, LAYERS, ZONES, JOYSTICK, OSCILLATORS,
};

// The blocks follow each other without overlapping.
constexpr bool inOrder()
{
    UINT next = COMPONENTS[0];
    for (UINT first : COMPONENTS)
    {
        if (first < next)
            return false;
        next = first + SIZE;
    }
    return next <= 0xBFFF;
}
static_assert(inOrder(), "the component blocks overlap or leave the application's range");

// The last number of the component block that starts at first.
constexpr UINT lastOf(UINT first)
{
    return first + SIZE - 1;
}

// The start of the component block that holds message, or 0.
constexpr UINT blockOf(UINT message)
{
    for (UINT first : COMPONENTS)
    {
        if (message >= first && message <= lastOf(first))
            return first;
    }
    return 0;
}
}  // namespace MessageBlocks
