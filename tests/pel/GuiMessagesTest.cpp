// Every heap payload that the core and its components post to the GUI is freed by the one table of blocks
// that frees any message's payload, so that a window that is gone, a test sink and the GUI lose nothing.

#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerList.h"
#include "backend/oscillators/OscList.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/OscGuiMessages.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/protocol/Program.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "backend/zones/ZoneMap.h"
#include "base/MessageBlocks.h"
#include "base/NoteToggle.h"
#include "base/PelMidiMessage.h"
#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/WindowPost.h"
#include "fakes/AllocationCounter.h"
#include "fakes/GuiWindowSink.h"
#include "gui/framework/GuiMessageBlocks.h"
#include "inputs/controls/Control.h"
#include "inputs/controls/ControlGuiMessages.h"
#include "inputs/controls/ControlMap.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/AxisConfigurationMap.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickButtonConfigurationMap.h"
#include "inputs/joystick/JoystickGuiMessages.h"
#include "inputs/keyboard/ComputerInputGuiMessages.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "inputs/keyboard/KeyConfigurationMap.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/events/MidiEventConfigurationMap.h"
#include "midiinput/manager/MidiInputGuiMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace GuiMessagesTest
{
namespace
{
using namespace Backend;
using AllocationCounter::HeapBalance;

TEST(GuiMessagesTest, EveryPayloadPostedToTheGuiIsFreedByTheOneFunction)
{
    // Short texts: the runtime library keeps them inside the objects, where the counter sees every block.
    Bank bank;
    // Two programs in the bank and short names, so the bank payload holds several strings.
    bank.path = "b.bnk";
    bank.names = {"one", "two"};
    Program program;
    program.name = "one";
    // Two input ports and three output ports, so the port-list payloads are not empty.
    const std::vector<MidiEngine::MidiInputPort> inputs(2);
    const std::vector<MidiEngine::MidiOutputPort> outputs(3);
    Layers::LayerList layers;
    Layers::Layer layer;
    // One layer carries an arpeggio and the other is default-built, so the posted layer list has
    // both.
    layer.setArpeggio(ArpeggioManagement::createArpeggioFromV2(24, 12, 0));
    layers.addLayer(layer);
    layers.addLayer(Layers::Layer());
    Zones::ZoneMap zones;
    // Two zones get non-zero transposes; zone 3 is also posted on its own below.
    zones[3].transpose = 2;
    zones[5].transpose = -1;
    Oscillators::OscList oscillators;
    oscillators.addOscillator(Oscillators::Oscillator());
    const RelativeFixedValue value(true, 3);
    const SelectType which(SelectType::BY_INDEX, 1);

    // The sink window passes each payload it receives to freePayload.
    GuiWindowSink gui{&Gui::GuiMessageBlocks::freePayload};
    const HWND window = gui.get();
    // The balance starts after the inputs are built, so it counts only blocks that the posts
    // allocate and that freeing releases.
    const HeapBalance balance;
    // 22 posts, covering the core, layer, zone and oscillator messages.
    PelGuiMessages::postValue(window, PelGuiMessages::MSG_ALWAYS_ON_TOP_CHANGED, 1);
    PelGuiMessages::postDefaultBankChanged(window, "b.bnk");
    PelGuiMessages::postBankChanged(window, bank);
    PelGuiMessages::postProgramChanged(window, program);
    PelGuiMessages::postProgramNameChanged(window, program);
    PelGuiMessages::postMidiInputPortsChanged(window, inputs);
    PelGuiMessages::postMidiOutputPortsChanged(window, outputs);
    PelGuiMessages::postMoveWindow(window, value, value);
    PelGuiMessages::postSequencePresetSaved(window, 1, "Rise");
    PelGuiMessages::postDisplayMidiOutputEvent(window, MidiEngine::PelMidiMessage());
    Layers::LayerGuiMessages::postLayerList(window, layers);
    Layers::LayerGuiMessages::postDataSelectLayer(window, 1, true);
    Layers::LayerGuiMessages::postEditSelectLayer(window, which);
    Layers::LayerGuiMessages::postLayerTranspose(window, 1, value);
    Layers::LayerGuiMessages::postLayerVelocity(window, 1, value);
    Layers::LayerGuiMessages::postLayerMute(window, 1, true);
    Layers::LayerGuiMessages::postLayerNoteToggle(window, 1, NoteToggle());
    Zones::ZoneGuiMessages::postUpdateZone(window, zones[3]);
    Zones::ZoneGuiMessages::postZoneMap(window, zones);
    Zones::ZoneGuiMessages::postDataSelectZone(window, 3, true);
    Oscillators::OscGuiMessages::postOscList(window, oscillators);
    Oscillators::OscGuiMessages::postOscValue(window, Oscillators::OscGuiMessages::MSG_SET_OSC_VALUE, 0, 64);
    // A positive balance before take() shows that the posts did allocate. Without this check, the
    // zero below would also pass if nothing had been allocated.
    EXPECT_GT(balance.unfreed(), 0);
    // take() collects one message per post. The zero after it shows that every payload was freed
    // by the time take() returned.
    EXPECT_EQ(22u, gui.take().size());
    EXPECT_EQ(0, balance.unfreed());
}

// Eleven payloads from the input sources, plus one saved and one not-changed answer for each of
// six components, make 23 messages.
TEST(GuiMessagesTest, TheInputSourcesPayloadsAndEveryPresetAnswerAreFreedToo)
{
    GuiWindowSink gui{&Gui::GuiMessageBlocks::freePayload};
    const HWND window = gui.get();
    const HeapBalance balance;
    ComputerInput::ComputerInputGuiMessages::postKeyConfigurations(
        window, std::vector<ComputerInput::KeyConfiguration>(2));
    ComputerInput::ComputerInputGuiMessages::postKeyConfigurationMap(
        window, ComputerInput::KeyConfigurationMap(), true);
    MidiInput::MidiInputGuiMessages::postUpdateEventConfigurations(
        window, std::vector<MidiInput::MidiEventConfiguration>(2));
    MidiInput::MidiInputGuiMessages::postMidiEventConfigurationMap(window,
                                                                   MidiInput::MidiEventConfigurationMap());
    Controls::ControlGuiMessages::postUpdateControls(window, std::vector<Controls::Control>(2), true, false);
    Controls::ControlGuiMessages::postControlMap(window, Controls::ControlMap());
    Joystick::JoystickGuiMessages::postButtonConfigurations(
        window, std::vector<Joystick::JoystickButtonConfiguration>(2));
    Joystick::JoystickGuiMessages::postButtonConfigurationMap(window,
                                                              Joystick::JoystickButtonConfigurationMap());
    Joystick::JoystickGuiMessages::postAxisConfigurationMap(window, Joystick::AxisConfigurationMap());
    Joystick::JoystickGuiMessages::postAxisConfigurations(window,
                                                          std::vector<Joystick::AxisConfiguration>(2));
    Joystick::JoystickGuiMessages::postDisabledInputs(window, std::set<int>{1, 2});
    // The saved answer is one PresetInfo, posted through the generic postWindowPayload under each
    // component's own message.
    for (UINT saved :
         {ComputerInput::ComputerInputGuiMessages::MSG_PRESET_SAVED,
          MidiInput::MidiInputGuiMessages::MSG_PRESET_SAVED, Controls::ControlGuiMessages::MSG_PRESET_SAVED,
          Layers::LayerGuiMessages::MSG_PRESET_SAVED, Joystick::JoystickGuiMessages::MSG_PRESET_SAVED,
          Oscillators::OscGuiMessages::MSG_PRESET_SAVED})
        WindowsLib::postWindowPayload(window, saved, 0, std::make_unique<PresetInfo>(PresetInfo{"a", false}));
    for (UINT refused : {ComputerInput::ComputerInputGuiMessages::MSG_PRESET_NOT_CHANGED,
                         MidiInput::MidiInputGuiMessages::MSG_PRESET_NOT_CHANGED,
                         Controls::ControlGuiMessages::MSG_PRESET_NOT_CHANGED,
                         Layers::LayerGuiMessages::MSG_PRESET_NOT_CHANGED,
                         Joystick::JoystickGuiMessages::MSG_PRESET_NOT_CHANGED,
                         Oscillators::OscGuiMessages::MSG_PRESET_NOT_CHANGED})
    {
        // The not-changed answer holds two PresetInfo entries, so freeing it has to release a
        // vector and its strings.
        auto failure = std::make_unique<PresetChangeFailure>();
        failure->held = {PresetInfo{"a", true}, PresetInfo{"b", false}};
        WindowsLib::postWindowPayload(window, refused, 0, std::move(failure));
    }
    EXPECT_GT(balance.unfreed(), 0);
    EXPECT_EQ(23u, gui.take().size());
    EXPECT_EQ(0, balance.unfreed());
}

TEST(GuiMessagesTest, TheTableKnowsEveryComponentThatPostsToTheGui)
{
    // For every component block except the host's, the table must know both the message after the
    // block's first value and the block's last message. For the host's block, both must be
    // unknown. The streamed offset from WM_APP names the block that fails.
    for (UINT first : MessageBlocks::COMPONENTS)
    {
        // The host's block only carries thread messages to the backend.
        const bool postsToGui = first != MessageBlocks::HOST;
        EXPECT_EQ(postsToGui, Gui::GuiMessageBlocks::isKnown(first + 1)) << first - WM_APP;
        EXPECT_EQ(postsToGui, Gui::GuiMessageBlocks::isKnown(MessageBlocks::lastOf(first))) << first - WM_APP;
    }
    // Just below CORE's block and just past the last oscillator message must be unknown, so the
    // known range is closed at both ends.
    EXPECT_FALSE(Gui::GuiMessageBlocks::isKnown(MessageBlocks::CORE - 1));
    EXPECT_FALSE(Gui::GuiMessageBlocks::isKnown(MessageBlocks::lastOf(MessageBlocks::OSCILLATORS) + 1));
}
}  // namespace
}  // namespace GuiMessagesTest
