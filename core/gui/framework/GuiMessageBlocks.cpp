#include "gui/framework/GuiMessageBlocks.h"

#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/OscGuiMessages.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "base/MessageBlocks.h"
#include "base/WindowPost.h"
#include "inputs/controls/ControlGuiMessages.h"
#include "inputs/joystick/JoystickGuiMessages.h"
#include "inputs/keyboard/ComputerInputGuiMessages.h"
#include "midiinput/manager/MidiInputGuiMessages.h"

namespace Gui::GuiMessageBlocks
{
namespace
{
struct Block
{
    UINT first;
    WindowsLib::PayloadFreer freePayload;
};

// Every component that posts to the GUI; the host's block carries no window messages.
const Block BLOCKS[] = {
    {MessageBlocks::CORE, &Backend::PelGuiMessages::freePayload},
    {MessageBlocks::COMPUTER_INPUT, &Backend::ComputerInput::ComputerInputGuiMessages::freePayload},
    {MessageBlocks::MIDI_INPUT, &Backend::MidiInput::MidiInputGuiMessages::freePayload},
    {MessageBlocks::CONTROLS, &Backend::Controls::ControlGuiMessages::freePayload},
    {MessageBlocks::LAYERS, &Backend::Layers::LayerGuiMessages::freePayload},
    {MessageBlocks::ZONES, &Backend::Zones::ZoneGuiMessages::freePayload},
    {MessageBlocks::JOYSTICK, &Backend::Joystick::JoystickGuiMessages::freePayload},
    {MessageBlocks::OSCILLATORS, &Backend::Oscillators::OscGuiMessages::freePayload},
};

const Block* find(UINT message)
{
    const UINT first = MessageBlocks::blockOf(message);
    for (const Block& block : BLOCKS)
    {
        if (first != 0 && block.first == first)
            return &block;
    }
    return nullptr;
}
}  // namespace

void freePayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const Block* block = find(message))
        block->freePayload(message, wParam, lParam);
}

bool isKnown(UINT message)
{
    return find(message) != nullptr;
}
}  // namespace Gui::GuiMessageBlocks
