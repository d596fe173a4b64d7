// The core's window messages to the GUI root: dispatch, every number of the core's block reaching its
// operation with its arguments, and every heap payload freed.

#include "backend/protocol/PelGuiMessages.h"

#include "PelGuiFixture.h"
#include "backend/layers/LayerList.h"
#include "backend/oscillators/OscList.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/OscGuiMessages.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "backend/zones/ZoneMap.h"
#include "base/FrameMessages.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/SettingRows.h"
#include "base/WindowBase.h"
#include "fakes/AllocationCounter.h"
#include "fakes/FakePelGui.h"
#include "gui/framework/GuiMessageManager.h"
#include "gui/framework/GuiMessageManagerMaster.h"
#include "gui/root/PelGuiMessageManager.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/events/MidiEventConfigurationMap.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/manager/MidiInputGuiMessages.h"
#include "resources/GuiRootResources.h"

#include <functional>
#include <string>
#include <vector>

namespace PelGuiMessagesTest
{
namespace
{
using namespace Backend;
using AllocationCounter::HeapBalance;
namespace Posts = Backend::PelGuiMessages;

// A manager of one range that records what it handles.
class RangeManager final : public Gui::GuiMessageManager
{
  public:
    // Keeps a pointer to the caller's record, so the vector must outlive the manager; the handled
    // range includes both firstId and lastId.
    RangeManager(Gui::GuiMessageManagerMaster& owner, UINT firstId, UINT lastId,
                 std::vector<std::string>& record, std::string managerName)
        : Gui::GuiMessageManager(owner)
        , first(firstId)
        , last(lastId)
        , handled(&record)
        , name(std::move(managerName))
    {
    }
    bool wantMessage(UINT id) const override { return id >= first && id <= last; }
    // Records the manager's name followed by the number, for example "low15", so the test can see
    // which manager took a message.
    void handleMessage(UINT id, WPARAM, LPARAM) override { handled->push_back(name + std::to_string(id)); }

  private:
    UINT first;
    UINT last;
    std::vector<std::string>* handled;
    std::string name;
};

TEST(GuiMessageManagerMasterTest, TheFirstRegisteredManagerThatWantsTheNumberTakesIt)
{
    std::vector<std::string> handled;
    Gui::GuiMessageManagerMaster master;
    RangeManager low(master, 10, 20, handled, "low");
    RangeManager overlapping(master, 15, 30, handled, "overlapping");
    master.addMessageManager(&low);
    master.addMessageManager(&overlapping);

    EXPECT_FALSE(master.wantMessage(9));
    EXPECT_TRUE(master.wantMessage(30));
    // Both managers want 15, but the master asks them in the order they were added, so only low
    // handles it; 25 lies only in overlapping's range.
    EXPECT_EQ(0, master.handleMessage(nullptr, 15, 0, 0));
    EXPECT_EQ(0, master.handleMessage(nullptr, 25, 0, 0));
    // 31 is in neither range, yet handleMessage still returns 0 and nothing is recorded.
    EXPECT_EQ(0, master.handleMessage(nullptr, 31, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"low15", "overlapping25"}), handled);

    // With no thread id set, the check fails; once it has the calling thread's id, it passes.
    EXPECT_FALSE(master.currentThreadIsManagerThread());
    master.setThreadId(GetCurrentThreadId());
    EXPECT_TRUE(master.currentThreadIsManagerThread());
}

TEST(PelGuiMessageManagerTest, TakesTheCoreBlockWithItsEmptyFirstAndLastNumbers)
{
    FakePelGui gui;
    Gui::GuiMessageManagerMaster master;
    Gui::PelGuiMessageManager manager(master, gui);
    // The block's bounds are checked from both sides: 33217 and 33272 fall outside it. Both 33218
    // and 33271 are wanted, but handling them reaches no operation, so the fake's log stays empty.
    EXPECT_FALSE(manager.wantMessage(33217));
    EXPECT_TRUE(manager.wantMessage(33218));
    EXPECT_TRUE(manager.wantMessage(33271));
    EXPECT_FALSE(manager.wantMessage(33272));
    manager.handleMessage(33218, 1, 1);
    manager.handleMessage(33271, 1, 1);
    EXPECT_TRUE(gui.log.getCalls().empty());
}

// A window of the GUI's thread whose procedure asks the master first, as the GUI root's does.
class MasterWindow final : public WindowsLib::WindowBase
{
  public:
    // Used as a template argument to registerWindowClass, so it must be a constexpr array with
    // static storage.
    static constexpr char WINDOW_PROPERTY[] = "MasterWindowTest";
    explicit MasterWindow(Gui::GuiMessageManagerMaster& dispatcher)
        : master(&dispatcher)
    {
        registerWindowClass<WINDOW_PROPERTY>(GetModuleHandleA(nullptr), "MasterWindowTest");
        createWindow(0, "MasterWindowTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                     GetModuleHandleA(nullptr));
    }
    ~MasterWindow() override { DestroyWindow(getWindow()); }
    // Counts messages at or above WM_APP that the master did not claim; the big test ends by
    // expecting 0.
    size_t unhandled = 0;

  protected:
    // The master is asked before default processing, so a claimed message never reaches
    // DefWindowProcA.
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (master->wantMessage(message))
            return master->handleMessage(hwnd, message, wParam, lParam);
        if (message >= WM_APP)
            ++unhandled;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

  private:
    Gui::GuiMessageManagerMaster* master;
};

TEST(PelGuiMessageManagerTest, EveryNumberPostedByTheCoreReachesItsOperationAndItsPayloadIsFreed)
{
    // Short texts: the runtime library keeps them inside the objects, where the counter sees every block.
    Bank bank;
    bank.path = "b.bnk";
    bank.names = {"one", "two"};
    Program program;
    program.name = "one";
    // One named input port and two output ports, the second with index 1, give the port-list cases
    // non-empty payloads.
    std::vector<MidiEngine::MidiInputPort> inputs(1);
    inputs[0].name = "in";
    std::vector<MidiEngine::MidiOutputPort> outputs(2);
    outputs[1].index = 1;
    // A note-on whose channel must come through packing, and a timing tick, a system message whose
    // status byte has no channel part.
    const MidiEngine::PelMidiMessage noteOn(MidiEngine::MidiMessage::NOTE_ON, 60, 100, 3, 1, -1, -1, 0);
    const MidiEngine::PelMidiMessage clock(MidiEngine::MidiMessage::TIMING_TICK, 0, 0, 0, 2, -1, -1, 0);

    FakePelGui gui;
    Gui::GuiMessageManagerMaster master;
    Gui::PelGuiMessageManager manager(master, gui);
    // Registering the manager lets the master claim the core's block for the window created next.
    master.addMessageManager(&manager);
    MasterWindow windowObject(master);
    HWND target = windowObject.getWindow();
    ASSERT_NE(nullptr, target);

    struct Case
    {
        const char* name;
        std::function<void()> post;
        std::string expected;
    };
    // Each poster captures target by reference, so the same cases later post to whichever window
    // target names when they run.
    const auto value = [&](UINT message, int v) {
        return [&target, message, v] { Posts::postValue(target, message, v); };
    };
    std::vector<Case> cases = {
        {"dock", value(Posts::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED, 1), "handleDockToBottomEdgeChanged(true)"},
        {"default bank", [&] { Posts::postDefaultBankChanged(target, "b.bnk"); },
         "handleDefaultBankChanged(\"b.bnk\")"},
        {"bank", [&] { Posts::postBankChanged(target, bank); }, "handleBankChanged(\"b.bnk\")"},
        {"program", [&] { Posts::postProgramChanged(target, program); }, "handleProgramChanged(\"one\")"},
        {"program name", [&] { Posts::postProgramNameChanged(target, program); },
         "handleProgramNameChanged(\"one\")"},
        {"large font", value(Posts::MSG_LARGE_DISPLAY_FONT_CHANGED, 1),
         "handleLargeDisplayFontChanged(true)"},
        {"move",
         [&] { Posts::postMoveWindow(target, RelativeFixedValue(true, -7), RelativeFixedValue(false, 9)); },
         "moveWindow(" + Fakes::argText(RelativeFixedValue(true, -7)) + ", " +
             Fakes::argText(RelativeFixedValue(false, 9)) + ")"},
        {"save dialog", value(Posts::MSG_SHOW_SAVE_DIALOG, 0), "showSaveDialog()"},
        {"note on keeps its channel apart", [&] { Posts::postDisplayMidiOutputEvent(target, noteOn); },
         "displayMidiOutputEvent(" + Fakes::argText(noteOn) + ")"},
        {"system byte stays whole", [&] { Posts::postDisplayMidiOutputEvent(target, clock); },
         "displayMidiOutputEvent(" + Fakes::argText(clock) + ")"},
        {"inputs", [&] { Posts::postMidiInputPortsChanged(target, inputs); },
         "handleMidiInputPortsChanged(" + Fakes::argText(inputs) + ")"},
        {"outputs", [&] { Posts::postMidiOutputPortsChanged(target, outputs); },
         "handleMidiOutputPortsChanged(" + Fakes::argText(outputs) + ")"},
        {"default output, negative", value(Posts::MSG_DEFAULT_MIDI_OUTPUT_CHANGED, -1),
         "handleDefaultMidiOutputChanged(-1)"},
        {"reset", value(Posts::MSG_RESET_PEL, 0), "handleResetPel()"},
        {"program menu", value(Posts::MSG_SHOW_PROGRAM_MENU, 0), "showProgramMenu()"},
        {"output menu", value(Posts::MSG_SHOW_DEFAULT_MIDI_OUTPUT_MENU, 0), "showDefaultMidiOutputMenu()"},
        {"on top", value(Posts::MSG_ALWAYS_ON_TOP_CHANGED, 0), "handleAlwaysOnTopChanged(false)"},
        {"skin border", value(Posts::MSG_USE_SKIN_BORDER_CHANGED, 1), "handleUseSkinBorderChanged(true)"},
        {"buffer size", value(Posts::MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED, 65536),
         "handleRetroRecordBufferSizeChanged(65536)"},
        {"retro record", value(Posts::MSG_RETRO_RECORD_ENABLED_CHANGED, 1),
         "handleRetroRecordEnabledChanged(true)"},
        {"thru", value(Posts::MSG_MIDI_THRU_CHANGED, 1), "handleMidiThruChanged(true)"},
        {"global keyboard", value(Posts::MSG_GLOBAL_KEYBOARD_CHANGED, 0),
         "handleGlobalKeyboardChanged(false)"},
        {"mouse", value(Posts::MSG_MOUSE_SENSITIVITY_CHANGED, 3), "handleMouseSensitivityChanged(3)"},
        {"click zone", value(Posts::MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED, 1),
         "handleClickZoneChannelTransposeChanged(true)"},
        {"sequence saved", [&] { Posts::postSequencePresetSaved(target, 0, "Rise"); },
         "handleSequencePresetSaved(0, \"Rise\")"},
    };
    // The twelve panels, show (any non-zero wParam is true) then toggle.
    const char* const panels[] = {"SystemPanel", "Help",    "Display", "Osc", "Joystick", "ComputerInput",
                                  "MidiInput",   "Control", "Output",  "Cc",  "Layer",    "Zone"};
    // Show and toggle numbers alternate from MSG_SHOW_SYSTEM_PANEL: panel i shows at base + 2i and
    // toggles at base + 2i + 1, so Help (i = 1) uses base + 2 and base + 3. Even panels post 2 and
    // expect true, odd ones post 0 and expect false.
    for (UINT i = 0; i < 12; ++i)
    {
        const std::string panel = panels[i];
        cases.push_back({panels[i], value(Posts::MSG_SHOW_SYSTEM_PANEL + 2 * i, i % 2 == 0 ? 2 : 0),
                         "show" + panel + (i % 2 == 0 ? "(true)" : "(false)")});
        cases.push_back(
            {panels[i], value(Posts::MSG_SHOW_SYSTEM_PANEL + 2 * i + 1, 0), "toggle" + panel + "()"});
    }

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log accumulates across cases, so each case is judged by the growth since its own
        // start.
        const size_t before = gui.log.getCalls().size();
        c.post();
        TestSupport::pumpMessages();
        const std::vector<std::string> calls = gui.log.getCalls();
        // Exactly one new call: a number that reached no operation, or more than one, stops the
        // loop here with the case's name traced.
        ASSERT_EQ(before + 1, calls.size());
        EXPECT_EQ(c.expected, calls.back());
    }
    // Again into a GUI root without windows, counting the heap once its copies have their size.
    GuiFakePel core;
    // The log only frees its copies of the output events: its own text is no payload of the GUI's.
    core.displayLog.setOutputEvents(false);
    FakePelPosts posts;
    const SequenceManagement::SequencePresetManager sequences;
    // A real root with no windows and empty port lists, driven through its own manager and master
    // window, so the real handlers free the payloads rather than the fake.
    Gui::PelGui root(core, posts, core.registrySettings, {}, {}, sequences, false);
    Gui::GuiMessageManagerMaster rootMaster;
    Gui::PelGuiMessageManager rootManager(rootMaster, root);
    rootMaster.addMessageManager(&rootManager);
    MasterWindow rootWindow(rootMaster);
    const auto postAll = [&] {
        // The save case would open the real, modal Save dialog (its own tests drive it).
        for (const Case& c : cases)
            if (c.expected != "showSaveDialog()")
                c.post();
        TestSupport::pumpMessages();
    };
    // Repoints every case's poster at the real root's window, since all the lambdas read target
    // when called.
    target = rootWindow.getWindow();
    // An uncounted first round lets the root's copies and the log reach their full size, so the
    // counted round sees only payload traffic.
    postAll();
    // Waits for the log's thread to finish with the first round's copies before counting starts.
    core.waitUntilLogHandledPosts();
    {
        const HeapBalance balance;
        postAll();
        // A lost payload counts up. The output lists rebuilt for the ports count down: a string grown inside
        // the C++ runtime DLL is allocated there, uncounted, and freed here.
        EXPECT_GE(0, balance.unfreed());
        // The display log frees its copies of the output events on its own thread.
        core.waitUntilLogHandledPosts();
        EXPECT_GE(0, balance.unfreed());
    }
    // Back to the fake GUI's window: the remaining checks read its log and settings copy.
    target = windowObject.getWindow();

    // The three display flags have no operation: the settings copy takes them.
    gui.log.clear();
    Posts::postValue(target, Posts::MSG_DISPLAY_NUMBERS_CHANGED, 1);
    Posts::postValue(target, Posts::MSG_DISPLAY_MIDI_INPUT_EVENTS_CHANGED, 1);
    Posts::postValue(target, Posts::MSG_DISPLAY_MIDI_OUTPUT_EVENTS_CHANGED, 1);
    TestSupport::pumpMessages();
    // An empty log with the three flags set shows the manager stored them without calling any
    // operation.
    EXPECT_TRUE(gui.log.getCalls().empty());
    EXPECT_TRUE(gui.registrySettings.getDisplayNumbers());
    EXPECT_TRUE(gui.registrySettings.getDisplayMidiInputEvents());
    EXPECT_TRUE(gui.registrySettings.getDisplayMidiOutputEvents());

    // The generic echo names its setting: the copy takes a flag as 0 or 1 and a number as it is; a text
    // setting and a number of no setting change nothing.
    const auto echo = [&](int setting, int v) {
        // The setting number goes in wParam and the value in lParam, cast through int so a
        // negative value such as -64 keeps its sign.
        PostMessageA(target, Posts::MSG_SETTING_CHANGED, static_cast<WPARAM>(setting),
                     static_cast<LPARAM>(v));
    };
    echo(static_cast<int>(Setting::TAMSEL_VELOCITY), -64);
    echo(static_cast<int>(Setting::TAMSEL_STACK_NOTES), 0);
    // A flag posted as 5 is read back below as 1.
    echo(static_cast<int>(Setting::CLICK_ZONE_CHANNEL_TRANSPOSE), 5);
    // DEFAULT_BANK is a text setting, while COUNT and -1 name no setting; none of the three may
    // change the copy, which keeps an empty default bank.
    echo(static_cast<int>(Setting::DEFAULT_BANK), 7);
    echo(static_cast<int>(Setting::COUNT), 9);
    echo(-1, 9);
    TestSupport::pumpMessages();
    EXPECT_TRUE(gui.log.getCalls().empty());
    EXPECT_EQ(-64, gui.registrySettings.getTamselVelocity());
    EXPECT_FALSE(gui.registrySettings.getTamselStackNotes());
    EXPECT_EQ(1, gui.registrySettings.getValue(Setting::CLICK_ZONE_CHANNEL_TRANSPOSE));
    EXPECT_EQ("", gui.registrySettings.getDefaultBank());
    // Zero means every message posted to this window, including the ignored echoes, was claimed by
    // the master.
    EXPECT_EQ(0u, windowObject.unhandled);
}

using PelGuiPayloadTest = PelGuiFixture;

TEST_F(PelGuiPayloadTest, TheScreensBlocksArePassedOverWithTheirPayloadsFreed)
{
    createGui();
    // One layer, a zone map with zone 3 transposed by 2 and one oscillator give the screens small,
    // non-empty payloads.
    Layers::LayerList layers;
    layers.addLayer(Layers::Layer());
    Zones::ZoneMap zones;
    zones[3].transpose = 2;
    Oscillators::OscList oscillators;
    oscillators.addOscillator(Oscillators::Oscillator());
    // The screens keep a copy of the lists and the map: they have their size before counting.
    Layers::LayerGuiMessages::postLayerList(window(), layers);
    Zones::ZoneGuiMessages::postZoneMap(window(), zones);
    Oscillators::OscGuiMessages::postOscList(window(), oscillators);
    TestSupport::pumpMessages();
    // Counting starts only after the first round, so the screens' grown copies do not count.
    const HeapBalance balance;
    Layers::LayerGuiMessages::postLayerList(window(), layers);
    // Indexes outside the screen's one layer change nothing, yet their payloads go.
    Layers::LayerGuiMessages::postLayerTranspose(window(), 7, RelativeFixedValue(true, 5));
    // Index -1 lies below the one layer, as 7 and the select of index 8 lie above it.
    Layers::LayerGuiMessages::postLayerVelocity(window(), -1, RelativeFixedValue(false, 90));
    Layers::LayerGuiMessages::postEditSelectLayer(window(), SelectType(SelectType::BY_INDEX, 8));
    Zones::ZoneGuiMessages::postZoneMap(window(), zones);
    Zones::ZoneGuiMessages::postDataSelectZone(window(), 3, true);
    TestSupport::pumpMessages();
    // Exactly 0: every payload of this round, the rejected ones included, is freed, and nothing
    // new is kept.
    EXPECT_EQ(0, balance.unfreed());

    // A new oscillator list rebuilds the strips, whose controls free memory that the C++ runtime allocated
    // inside its own library (not counted): the balance may go below 0, never above.
    const HeapBalance oscillatorBalance;
    // Ten rebuilds of the same list, so a block kept on every rebuild would add up and push the
    // balance above 0.
    for (int i = 0; i < 10; ++i)
        Oscillators::OscGuiMessages::postOscList(window(), oscillators);
    TestSupport::pumpMessages();
    EXPECT_LE(oscillatorBalance.unfreed(), 0);
}

TEST_F(PelGuiPayloadTest, TheMidiInputScreensPayloadsAreFreedOnce)
{
    using Backend::MidiInput::MidiEventConfiguration;
    createGui();
    Backend::MidiInput::MidiEventConfigurationMap map;
    const MidiEngine::MidiMessage note(MidiEngine::MidiMessage::NOTE_ON, 60, 0, 0);
    // A note-on 60 event with -1 for its first two fields, given the translation made from the
    // type name ShowHelp at slot 0, and stored in the map.
    MidiEventConfiguration rule(Backend::MidiInput::MidiEvent(-1, -1, note));
    namespace TranslationFactory = Backend::MidiInput::TranslationManagement::TranslationFactory;
    rule.setTranslation(TranslationFactory::createByTypeName("ShowHelp"), 0);
    map.store(rule);
    const std::vector<MidiEventConfiguration> rules{rule};
    namespace MidiInputPosts = Backend::MidiInput::MidiInputGuiMessages;
    // Posts the map, the rule list and a refresh with their payloads, and two numbers of the MIDI
    // input block with none.
    const auto postAll = [&] {
        MidiInputPosts::postMidiEventConfigurationMap(window(), map);
        MidiInputPosts::postUpdateEventConfigurations(window(), rules);
        MidiInputPosts::postRefresh(window());
        // These raw posts carry lParam 0, so with the balance at exactly 0 the round shows each
        // typed payload freed once and nothing freed for them.
        PostMessageA(window(), MessageBlocks::MIDI_INPUT, 0, 0);
        PostMessageA(window(), MessageBlocks::MIDI_INPUT + 4, 0, 0);
        TestSupport::pumpMessages();
    };
    // The screen keeps a copy of the map: it has its size before counting.
    postAll();
    const HeapBalance balance;
    postAll();
    EXPECT_EQ(0, balance.unfreed());
    // The rule reached the screen's own configurations, so the payloads were read before being
    // freed.
    EXPECT_NE(nullptr, gui->getMidiInputPanel().getConfigurations().find(rule.getEvent()));
}

TEST_F(PelGuiPayloadTest, TheCopiesOfBankAndProgramFollowTheCore)
{
    createGui();
    Bank bank;
    bank.path = "c.bnk";
    bank.names = {"a", "b", "c"};
    Program program;
    program.name = "b";
    // Index 1 is the second program; the system panel numbers from one, so the field reads "2 -
    // b".
    program.index = 1;
    Posts::postBankChanged(window(), bank);
    Posts::postProgramChanged(window(), program);
    TestSupport::pumpMessages();
    EXPECT_EQ(bank.path, gui->getCurrentBank().path);
    EXPECT_EQ(bank.names, gui->getCurrentBank().names);
    // The program count follows the three names in the bank.
    EXPECT_EQ(3, gui->getNumberOfPrograms());
    EXPECT_EQ("b", gui->getCurrentProgram().name);
    EXPECT_EQ(1, gui->getCurrentProgram().index);
    // The frame's title follows the bank.
    EXPECT_EQ(1u, host->count(FrameMessages::MSG_UPDATE_TITLE));

    // The system panel shows what the core reported.
    Gui::System::SystemPanel& panel = gui->getSystemPanel();
    const auto fieldText = [&](int id) {
        char text[256] = {};
        GetDlgItemTextA(panel.getWindow(), id, text, sizeof text);
        return std::string(text);
    };
    EXPECT_EQ("2 - b", fieldText(IDC_SYSTEM_PROGRAM_FIELD));
    ASSERT_EQ(3u, panel.getProgramList().getItems().size());
    // List items are numbered from one, in the bank's order: "c" at position 2 reads "3 - c".
    EXPECT_EQ("3 - c", panel.getProgramList().getItems()[2].text);
    // Renaming changes the field only; item 1 of the list keeps the bank's name "b".
    program.name = "bee";
    Posts::postProgramNameChanged(window(), program);
    MidiEngine::MidiOutputPort port;
    port.index = 1;
    port.name = "Synth";
    port.enabled = true;
    port.exists = true;
    // Two ports, the first default-constructed; the output list ends with a single item, the named
    // port.
    Posts::postMidiOutputPortsChanged(window(), {MidiEngine::MidiOutputPort(), port});
    // Default output 1 is the port whose index is 1, so the field shows "Synth".
    Posts::postValue(window(), Posts::MSG_DEFAULT_MIDI_OUTPUT_CHANGED, 1);
    TestSupport::pumpMessages();
    EXPECT_EQ("2 - bee", fieldText(IDC_SYSTEM_PROGRAM_FIELD));
    EXPECT_EQ("2 - b", panel.getProgramList().getItems()[1].text);
    ASSERT_EQ(1u, panel.getOutputList().getItems().size());
    EXPECT_EQ("Synth", fieldText(IDC_SYSTEM_OUTPUT_FIELD));
    EXPECT_EQ(1, gui->getDefaultMidiOutput());
}

TEST_F(PelGuiPayloadTest, PayloadsStillQueuedAreFreedWhenTheWindowGoes)
{
    // What the test's own records keep is made room for first.
    host->received.reserve(host->received.size() + 1000);
    // Each run creates a GUI, fills both logs and clears them so their later records are already
    // made room for, counts from before the optional posts through destroy, and returns the count.
    const auto destroyBalance = [&](bool withPayloads) {
        createGui();
        for (int i = 0; i < 16; ++i)
        {
            posts.log.record("room");
            core.log.record("room");
        }
        posts.log.clear();
        core.log.clear();
        Bank bank;
        bank.path = "d.bnk";
        bank.names = {"a"};
        const HeapBalance balance;
        if (withPayloads)
        {
            Posts::postBankChanged(window(), bank);
            Posts::postDefaultBankChanged(window(), "d.bnk");
        }
        // Nothing pumps between the posts and destroy, so both payloads are still queued when the
        // window goes.
        gui->destroy();
        posts.log.clear();
        core.log.clear();
        // Read before reset, so the frees made by deleting the GUI object stay out of the count.
        const int64_t unfreed = balance.unfreed();
        gui.reset();
        return unfreed;
    };
    // Destroying the windows frees what they held either way; the queued payloads add nothing to it.
    EXPECT_EQ(destroyBalance(false), destroyBalance(true));
}
}  // namespace
}  // namespace PelGuiMessagesTest
