// Every heap payload that the core and its components post to the GUI is freed by the one function that
// frees any message's payload, so that a window that is gone, a test sink and the GUI lose nothing.

#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/layers/Layer.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "backend/layers/LayerList.h"
#include "backend/protocol/OscGuiMessages.h"
#include "backend/oscillators/OscList.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/protocol/Program.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "backend/zones/ZoneMap.h"
#include "base/NoteToggle.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "fakes/AllocationCounter.h"
#include "fakes/GuiWindowSink.h"

#include <gtest/gtest.h>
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
    bank.path = "b.bnk";
    bank.names = {"one", "two"};
    Program program;
    program.name = "one";
    const std::vector<MidiEngine::MidiInputPort> inputs(2);
    const std::vector<MidiEngine::MidiOutputPort> outputs(3);
    Layers::LayerList layers;
    Layers::Layer layer;
    layer.setArpeggio(ArpeggioManagement::createArpeggioFromV2(24, 12, 0));
    layers.addLayer(layer);
    layers.addLayer(Layers::Layer());
    Zones::ZoneMap zones;
    zones[3].transpose = 2;
    zones[5].transpose = -1;
    Oscillators::OscList oscillators;
    oscillators.addOscillator(Oscillators::Oscillator());
    const RelativeFixedValue value(true, 3);
    const SelectType which(SelectType::BY_INDEX, 1);

    GuiWindowSink gui;
    const HWND window = gui.get();
    const HeapBalance balance;
    PelGuiMessages::postValue(window, PelGuiMessages::MSG_ALWAYS_ON_TOP_CHANGED, 1);
    PelGuiMessages::postDefaultBankChanged(window, "b.bnk");
    PelGuiMessages::postBankChanged(window, bank);
    PelGuiMessages::postProgramChanged(window, program);
    PelGuiMessages::postProgramNameChanged(window, program);
    PelGuiMessages::postMidiInputPortsChanged(window, inputs);
    PelGuiMessages::postMidiOutputPortsChanged(window, outputs);
    PelGuiMessages::postMoveWindow(window, value, value);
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
    EXPECT_GT(balance.unfreed(), 0);
    EXPECT_EQ(21u, gui.take().size());
    EXPECT_EQ(0, balance.unfreed());
}
}  // namespace
}  // namespace GuiMessagesTest
