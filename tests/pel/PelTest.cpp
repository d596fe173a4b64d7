/*
 * Exercises the core object through its message manager and a fake GUI window. Each test starts a
 * running core over a scratch program folder that the fixture seeds, then posts or sends requests
 * and waits on barrier() for the core's thread. It then checks the core's getters, the registry
 * settings, files on disk, the notifications GuiWindow captured and the calls the fake player
 * recorded. GuiWindow drains the shared window sink and turns each payload into text, so
 * notifications compare as strings. Most tests run a table of cases in order against one core, so
 * each case starts from the state the case before it left.
 */
#include "pel/Pel.h"

#include "backend/display/DisplayListener.h"
#include "backend/display/DisplayMessageManager.h"
#include "backend/layers/LayerList.h"
#include "backend/oscillators/OscList.h"
#include "backend/programs/ScreenState.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/protocol/Program.h"
#include "backend/zones/Zone.h"
#include "backend/zones/ZoneMap.h"
#include "base/OnOffToggle.h"
#include "base/RegistrySettings.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/SettingRows.h"
#include "fakes/CallLog.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/GuiWindowSink.h"
#include "gui/framework/GuiMessageBlocks.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"
#include "support/RunningCoreFixture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PelTest
{
namespace
{
using Backend::Pel;
using Backend::PelMessageManager;
using Backend::Setting;
using Backend::MidiEngine::MidiInputPort;
using Backend::MidiEngine::MidiOutputPort;
namespace GuiPosts = Backend::PelGuiMessages;

// Copied into the program folder as the default bank. The tests depend on its order. Index 0 loads
// as First with tempo 100 and source -1. Index 1 loads as Second with tempo 120, because 300 is
// out of range, and keeps source 3. Index 2 loads nameless with tempo 90 and source -1, since it
// has no source attribute. The XML comment between programs must not count as a program, so the
// bank lists exactly three names.
const char* const DEFAULT_BANK = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n"
                                 "<Bank>\r\n"
                                 "<Program name=\"First\" tempo=\"100\" tempoSource=\"-1\">\r\n"
                                 "</Program>\r\n"
                                 "<!-- kept by hand -->\r\n"
                                 "<Program name=\"Second\" tempo=\"300\" tempoSource=\"3\">\r\n"
                                 "</Program>\r\n"
                                 "<Program tempo=\"90\">\r\n"
                                 "</Program>\r\n"
                                 "</Bank>\r\n";

// SetUp puts one Seeded.pst in each of these under the program folder's Default folder, and the
// first-start test expects each to reach the data folder.
const char* const PRESET_FOLDERS[] = {"Oscillator Presets", "Joystick Presets", "Computer Input Presets",
                                      "Midi Input Presets", "Control Presets",  "Layer Presets"};

// A window message the core posted to the GUI, with its payload in text form (the payload is freed).
struct GuiPost
{
    // The Windows message number the core posted.
    UINT message;
    // The wParam, kept as a number; several notifications carry their whole value here, such as 0
    // or 1 for a switch.
    INT_PTR value;
    // Text from describe(); it stays empty for message numbers describe() has no case for, so
    // those tests compare only message and value.
    std::string payload;
};

// The GUI's main window as the core sees it: the shared sink, with each payload in text form.
class GuiWindow
{
  public:
    // take() drops posts with this number; the engine posts it for each event it plays, so tests
    // that play MIDI would otherwise see extra entries.
    static const UINT ENGINE_PLAYED_MESSAGE = GuiPosts::MSG_DISPLAY_MIDI_OUTPUT_EVENT;

    // Handed to core->setGuiWindowHandle so the core's notifications land in this sink.
    HWND get() const { return sink.get(); }

    // Everything posted so far; the messages the core posts before a send returns are all here.
    std::vector<GuiPost> take()
    {
        // Also drains the sink, so a later take() returns only what was posted after this call.
        std::vector<GuiPost> posts;
        // WM_APP through 0xBFFF is the range Windows leaves to application messages. Each payload
        // becomes text inside the callback, so no GuiPost keeps a pointer into posted data.
        sink.take(WM_APP, 0xBFFF, [&posts](const GuiWindowSink::Post& post) {
            // The engine reports every message it played; those are not the core's notifications.
            if (post.message != ENGINE_PLAYED_MESSAGE)
                posts.push_back(GuiPost{post.message, static_cast<INT_PTR>(post.wParam), describe(post)});
        });
        return posts;
    }

    // Only the posts of one number.
    std::vector<GuiPost> take(UINT message)
    {
        // Takes every pending post and then filters, so posts of other numbers are consumed and
        // lost, not left for a later call.
        std::vector<GuiPost> all = take();
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [message](const GuiPost& p) { return p.message != message; }),
                  all.end());
        return all;
    }

  private:
    // Reads a wParam or lParam as a pointer to T. It is valid only for the message numbers
    // describe() pairs with that type.
    template <class T> static const T& at(INT_PTR param) { return *reinterpret_cast<const T*>(param); }

    // Gives each known payload a fixed text form, which the tests build by hand. A bank is its
    // path, a space and argText of its names, such as "path []" for an empty bank. A program is
    // name/index/tempo/source, such as "Second/1/120/3".
    static std::string describe(const GuiWindowSink::Post& post)
    {
        const auto w = static_cast<INT_PTR>(post.wParam);
        const auto l = static_cast<INT_PTR>(post.lParam);
        switch (post.message)
        {
        case GuiPosts::MSG_DEFAULT_BANK_CHANGED:
            return at<std::string>(l);
        case GuiPosts::MSG_BANK_CHANGED: {
            const auto& bank = at<Backend::Bank>(l);
            return bank.path + " " + Fakes::argText(bank.names);
        }
        case GuiPosts::MSG_PROGRAM_CHANGED:
        // Both program notifications carry a whole Program record, so the name change also shows
        // index, tempo and source.
        case GuiPosts::MSG_PROGRAM_NAME_CHANGED: {
            const auto& program = at<Backend::Program>(l);
            return program.name + "/" + std::to_string(program.index) + "/" + std::to_string(program.tempo) +
                   "/" + std::to_string(program.tempoSource);
        }
        case GuiPosts::MSG_MIDI_INPUT_PORTS_CHANGED:
            return Fakes::argText(at<std::vector<MidiInputPort>>(l));
        case GuiPosts::MSG_MIDI_OUTPUT_PORTS_CHANGED:
            return Fakes::argText(at<std::vector<MidiOutputPort>>(l));
        case GuiPosts::MSG_MOVE_WINDOW:
            // The only notification here with a pointer in both parameters: the first value in
            // wParam, the second in lParam.
            return at<RelativeFixedValue>(w).toString() + " " + at<RelativeFixedValue>(l).toString();
        case Backend::Layers::LayerGuiMessages::MSG_EDIT_SELECT_LAYER:
            // This layer notification carries its SelectType in wParam, not lParam.
            return at<SelectType>(w).toXmlString();
        default:
            return std::string();
        }
    }

    // Built with the GUI's payload release function, so payloads the core allocates are released
    // as the sink hands them over.
    GuiWindowSink sink{&Gui::GuiMessageBlocks::freePayload};
};

// exists defaults to true. Passing false models a port that is enabled but not present, which the
// default output rules treat differently from a disabled one.
MidiOutputPort outputPort(int index, const std::string& name, bool enabled, bool exists = true)
{
    MidiOutputPort port;
    port.index = static_cast<char>(index);
    port.name = name;
    port.enabled = enabled;
    port.exists = exists;
    return port;
}

// Input ports always exist here; a test that needs an absent input clears exists on the returned
// copy.
MidiInputPort input(int index, const std::string& name, bool enabled)
{
    MidiInputPort port;
    port.index = static_cast<char>(index);
    port.name = name;
    port.enabled = enabled;
    port.exists = true;
    return port;
}

// A core object whose program folder holds a default bank, sequences and seeded preset folders.
class PelTest : public RunningCoreFixture
{
  protected:
    // Lays out programFolder\Default with a default bank, one sequence and a seeded preset in each
    // preset folder. The first start is expected to copy these into the data folder. Folders are
    // made parent first because CreateDirectoryA creates only one level, and its results are not
    // checked.
    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        const std::string defaults = programFolder + "\\Default";
        CreateDirectoryA(defaults.c_str(), nullptr);
        CreateDirectoryA((defaults + "\\Banks").c_str(), nullptr);
        ScratchFolder::writeFile(defaults + "\\Banks\\Default Bank.bnk", DEFAULT_BANK);
        CreateDirectoryA((defaults + "\\Sequences").c_str(), nullptr);
        ScratchFolder::writeFile(defaults + "\\Sequences\\Run.seq",
                                 "<?xml version=\"1.0\"?>\r\n<Sequence/>\r\n");
        for (const char* folder : PRESET_FOLDERS)
        {
            CreateDirectoryA((defaults + "\\" + folder).c_str(), nullptr);
            ScratchFolder::writeFile(defaults + "\\" + folder + "\\Seeded.pst",
                                     "<?xml version=\"1.0\"?>\r\n<X/>\r\n");
        }
    }

    // The copy in the data folder, not the program folder. The registry's DefaultBank and the
    // current bank's path are compared against this.
    std::string defaultBankPath() const { return dataFolder() + "\\Banks\\Default Bank.bnk"; }
};

// create() builds the core without start(), so every value here is the constructed default and
// nothing from the bank or registry.
TEST_F(PelTest, AfterConstructionTheDefaultsHold)
{
    create();
    // An unloaded program is nameless at index 0 with tempo 120 and tempo source -1; later tests
    // see the same record whenever a load finds nothing.
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"", 0, 120, -1}));
    EXPECT_EQ(core->getTempo(), 120);
    EXPECT_EQ(core->getTempoSource(), -1);
    EXPECT_EQ(core->getCurrentBank(), Backend::Bank{});
    EXPECT_EQ(core->getScreenState(), Backend::ScreenState{});
    EXPECT_TRUE(core->getScreenState().system && core->getScreenState().output);
    EXPECT_EQ(core->getGuiWindowHandle(), nullptr);
    EXPECT_TRUE(core->getMidiOutputPorts().empty());
    EXPECT_EQ(pel->getRegistryKey(), MAIN_KEY);
    EXPECT_EQ(Pel::getVersionString(), "3.2");
    // The zone message manager must use the core's own master, not a master of its own.
    EXPECT_EQ(&core->getZoneMessageManager().getMaster(), &core->getMessageManagerMaster());
}

// Start copies the seeded folders and loads the default bank. end() then writes to the registry
// only the settings that changed during the run.
TEST_F(PelTest, FirstStartSeedsTheDataFolderAndEndWritesTheChangedSettings)
{
    start();

    for (const char* folder : PRESET_FOLDERS)
    {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(ScratchFolder::isFile(dataFolder() + "\\" + folder + "\\Seeded.pst"));
    }
    EXPECT_TRUE(ScratchFolder::isFile(dataFolder() + "\\Sequences\\Run.seq"));
    EXPECT_TRUE(ScratchFolder::isFile(defaultBankPath()));
    EXPECT_TRUE(ScratchFolder::isFolder(dataFolder() + "\\Retrospective Record"));
    EXPECT_TRUE(core->getSequencePresetManager().contains("Run"));
    EXPECT_GE(core->getLayerManager().getPresetList().find("Seeded"), 0);
    EXPECT_GE(core->getOscManager().getPresetFolder().getList().find("Seeded"), 0);

    EXPECT_EQ(core->getRegistrySettings().getDefaultBank(), defaultBankPath());
    EXPECT_EQ(core->getCurrentBank().path, defaultBankPath());
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"First", "Second", ""}));
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"First", 0, 100, -1}));
    // No default output until the outputs are known.
    EXPECT_EQ(pel->getMidiEngine().getDefaultMidiOutput(), -1);

    // Two settings changed through posts; end() must persist both, with no barrier needed before
    // it.
    messages().postSetDisplayHeight(321);
    messages().postChangeMidiThru(OnOffToggle(OnOffToggle::ON), false);
    end();

    EXPECT_TRUE(pel->getMidiEngine().getMidiThru());
    // The first program's tempo of 100 must have reached the fake player.
    EXPECT_NE(std::find(player.tempos.begin(), player.tempos.end(), 100), player.tempos.end());

    // A fresh settings object reads the registry, so the values checked are the stored ones, not
    // the core's copy in memory.
    Backend::RegistrySettings stored;
    stored.loadFromRegistry(MAIN_KEY);
    EXPECT_EQ(stored.getDefaultBank(), defaultBankPath());
    EXPECT_EQ(stored.getDisplayHeight(), 321);
    EXPECT_TRUE(stored.getMidiThru());
    const auto names = RegistryRedirect::readStrings(HKEY_CURRENT_USER, MAIN_KEY);
    EXPECT_EQ(names.count("DefaultBank"), 1u);
    EXPECT_EQ(names.count("AlwaysOnTop"), 0u) << "only changed values are written";
}

// An existing Banks folder stops seeding, so no default bank file appears. A DefaultBank value of
// only spaces is replaced with the default path anyway, and the missing file loads as an empty
// bank.
TEST_F(PelTest, AnExistingBanksFolderIsKeptAndABlankDefaultBankIsReplaced)
{
    // The data folder's parent is made first, since CreateDirectoryA creates one level only.
    const std::string company = dataRoot + "\\Quenby Software";
    CreateDirectoryA(company.c_str(), nullptr);
    CreateDirectoryA(dataFolder().c_str(), nullptr);
    CreateDirectoryA((dataFolder() + "\\Banks").c_str(), nullptr);
    RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "DefaultBank", "   ");

    start();

    EXPECT_FALSE(ScratchFolder::isFile(defaultBankPath()));
    EXPECT_EQ(core->getRegistrySettings().getDefaultBank(), defaultBankPath());
    EXPECT_EQ(core->getCurrentBank().path, defaultBankPath());
    EXPECT_TRUE(core->getCurrentBank().names.empty());
    // Nothing loaded, so the program keeps its constructed defaults.
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"", 0, 120, -1}));
}

// A device name opens the device: with a serial port present, reading "COM1" keeps the frame from ever
// appearing.
TEST_F(PelTest, DeviceNamesAreNeverOpenedAsBanks)
{
    // A serial port name, the null device and a device name given a folder and a .bnk extension.
    // Each must fall back to the default bank, whose first program is First.
    for (const std::string& setting :
         {std::string("COM1"), std::string("nul"), dataFolder() + "\\Banks\\LPT1.bnk"})
    {
        SCOPED_TRACE(setting);
        RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "DefaultBank", setting);
        start();
        EXPECT_EQ(core->getRegistrySettings().getDefaultBank(), defaultBankPath());
        EXPECT_EQ(core->getCurrentBank().path, defaultBankPath());
        EXPECT_EQ(core->getCurrentProgram().name, "First");
        // Ends this core so the next iteration starts a fresh one with the next registry value.
        finish();
    }

    start();
    // Captured to prove that none of the posts below writes into the default bank file.
    const std::string before = ScratchFolder::readFile(defaultBankPath());
    // Device names as the new default bank and as save targets must change neither the setting,
    // the current bank nor the file.
    messages().postSetDefaultBank("CON");
    messages().postSaveToBank(dataFolder() + "\\Banks\\aux.bnk", nullptr);
    messages().postSaveToProgram(dataFolder() + "\\Banks\\PRN.prg", nullptr);
    barrier();
    EXPECT_EQ(core->getRegistrySettings().getDefaultBank(), defaultBankPath());
    EXPECT_EQ(core->getCurrentBank().path, defaultBankPath());
    EXPECT_EQ(ScratchFolder::readFile(defaultBankPath()), before);
}

// Each case stores a default output, sends an output list, and checks the chosen default and
// whether a default-changed post carried it. With none stored, the GS wavetable synth name (either
// form) wins if enabled, else the first enabled output. A disabled stored output gives way to the
// first enabled one. A stored output beyond the list, or enabled but absent, is kept without a
// post.
TEST_F(PelTest, TheDefaultOutputIsChosenWhenTheOutputsArrive)
{
    struct Case
    {
        const char* name;
        int stored;
        std::vector<MidiOutputPort> outputs;
        int expected;
        bool posted;
    };
    const Case cases[] = {
        {"first start takes the GS synth",
         -1,
         {outputPort(0, "Pelkora", true), outputPort(1, "Other", false),
          outputPort(2, "Microsoft GS Wavetable Synth", true)},
         2,
         true},
        {"the SW synth name counts too",
         -1,
         {outputPort(0, "Pelkora", true), outputPort(1, "Microsoft GS Wavetable SW Synth", true)},
         1,
         true},
        {"a disabled GS synth gives the first enabled output",
         -1,
         {outputPort(0, "Pelkora", false), outputPort(1, "Microsoft GS Wavetable Synth", false),
          outputPort(2, "B", true)},
         2,
         true},
        {"a disabled stored output gives the first enabled one",
         3,
         {outputPort(0, "A", false), outputPort(1, "B", true), outputPort(2, "C", false),
          outputPort(3, "D", false), outputPort(4, "E", true)},
         1,
         true},
        {"a stored output beyond the list stays",
         7,
         {outputPort(0, "A", true), outputPort(1, "B", true)},
         7,
         false},
        {"an enabled stored output stays even when absent",
         1,
         {outputPort(0, "A", true), outputPort(1, "B", true, false)},
         1,
         false},
        {"no enabled output and none stored", -1, {outputPort(0, "A", false)}, -1, false},
        {"no outputs at all", -1, {}, -1, false},
    };

    start();
    GuiWindow gui;
    core->setGuiWindowHandle(gui.get());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written straight into the settings, so the core sees this stored value without a
        // notification.
        core->getRegistrySettings().setDefaultMidiOutput(c.stored);
        // A send, unlike a post, returns after the core has handled it, so no barrier is needed
        // before the checks.
        messages().sendSetMidiOutputPorts(c.outputs);
        EXPECT_EQ(core->getRegistrySettings().getDefaultMidiOutput(), c.expected);
        EXPECT_EQ(core->getMidiOutputPorts(), c.outputs);
        const std::vector<GuiPost> posts = gui.take();
        std::vector<INT_PTR> defaults;
        std::vector<std::string> lists;
        for (const GuiPost& post : posts)
        {
            if (post.message == GuiPosts::MSG_DEFAULT_MIDI_OUTPUT_CHANGED)
                defaults.push_back(post.value);
            if (post.message == GuiPosts::MSG_MIDI_OUTPUT_PORTS_CHANGED)
                lists.push_back(post.payload);
        }
        EXPECT_EQ(defaults, c.posted ? std::vector<INT_PTR>{c.expected} : std::vector<INT_PTR>{});
        // Every case expects exactly one output list notification, even when the default does not
        // change.
        EXPECT_EQ(lists, std::vector<std::string>{Fakes::argText(c.outputs)});
    }
    core->removeGuiWindowHandle();
    // The last default the engine was told was 1, from the case with stored 3. The later cases
    // only wrote the registry directly or kept their stored value, so nothing newer reached it.
    end();
    // The engine took the last change.
    EXPECT_EQ(pel->getMidiEngine().getDefaultMidiOutput(), 1);
}

// Only outputs that are enabled and exist count as usable. Up from 0 skips 1, which is absent, and
// lands on 2. Up from 4 stays and posts nothing. Down from 9 starts at the last usable output, 4.
// SELECTED 2 posts even though nothing changes. BY_INDEX 3 (disabled), BY_INDEX 5 (beyond the
// list) and ALL -1 are refused.
TEST_F(PelTest, TheDefaultOutputStepsOverUsableOutputsWithoutWrapping)
{
    // 0 usable, 1 enabled but absent, 2 usable, 3 disabled, 4 usable.
    const std::vector<MidiOutputPort> outputs = {outputPort(0, "A", true), outputPort(1, "B", true, false),
                                                 outputPort(2, "C", true), outputPort(3, "D", false),
                                                 outputPort(4, "E", true)};
    struct Case
    {
        const char* name;
        int current;
        SelectType which;
        int expected;
        bool posted;
    };
    const Case cases[] = {
        {"up skips an absent output", 0, SelectType(SelectType::UP), 2, true},
        {"up skips a disabled output", 2, SelectType(SelectType::UP), 4, true},
        {"up on the last usable output", 4, SelectType(SelectType::UP), 4, false},
        {"up without a default starts at 0", -1, SelectType(SelectType::UP), 0, true},
        {"down", 4, SelectType(SelectType::DOWN), 2, true},
        {"down on the first output", 0, SelectType(SelectType::DOWN), 0, false},
        {"down from beyond the list starts at the last output", 9, SelectType(SelectType::DOWN), 4, true},
        {"by index", 0, SelectType(SelectType::BY_INDEX, 4), 4, true},
        {"by index to the current output posts again", 2, SelectType(SelectType::SELECTED, 2), 2, true},
        {"by index to a disabled output", 0, SelectType(SelectType::BY_INDEX, 3), 0, false},
        {"by index beyond the list", 0, SelectType(SelectType::BY_INDEX, 5), 0, false},
        {"negative index", 0, SelectType(SelectType::ALL, -1), 0, false},
    };

    start();
    // Sent before the window is attached, so the list's own notifications never reach this
    // GuiWindow.
    messages().sendSetMidiOutputPorts(outputs);
    GuiWindow gui;
    core->setGuiWindowHandle(gui.get());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        core->getRegistrySettings().setDefaultMidiOutput(c.current);
        // Posted requests run on the core's thread; barrier() waits for them before the checks
        // read the settings.
        messages().postChangeDefaultMidiOutput(c.which);
        barrier();
        EXPECT_EQ(core->getRegistrySettings().getDefaultMidiOutput(), c.expected);
        std::vector<INT_PTR> defaults;
        for (const GuiPost& post : gui.take(GuiPosts::MSG_DEFAULT_MIDI_OUTPUT_CHANGED))
            defaults.push_back(post.value);
        EXPECT_EQ(defaults, c.posted ? std::vector<INT_PTR>{c.expected} : std::vector<INT_PTR>{});
    }
    core->removeGuiWindowHandle();
}

// With two inputs and one output, the numbers -1, 2, 200 for inputs and -1, 1, 200 for outputs are
// out of range. None may post, store an enabled list or change a port.
TEST_F(PelTest, InputPortsAndOutputEnablingRefuseNumbersOutsideTheLists)
{
    start();
    GuiWindow gui;
    core->setGuiWindowHandle(gui.get());
    messages().sendSetMidiInputPorts({input(0, "In A", true), input(1, "In B", true)});
    messages().sendSetMidiOutputPorts({outputPort(0, "Out", true)});
    // Drains the list notifications from the two sends, so the later check sees only what the
    // refused requests posted.
    gui.take();

    for (int port : {-1, 2, 200})
        messages().postEnableMidiInput(port, false);
    for (int port : {-1, 1, 200})
        messages().postEnableMidiOutput(port, false);
    barrier();
    EXPECT_TRUE(gui.take().empty());
    // The stored enabled lists stay empty until a valid change writes them whole.
    EXPECT_TRUE(core->getRegistrySettings().getEnabledMidiInputs().empty());
    EXPECT_TRUE(core->getRegistrySettings().getEnabledMidiOutputs().empty());

    messages().postEnableMidiInput(1, false);
    messages().postEnableMidiOutput(0, false);
    barrier();
    EXPECT_FALSE(core->getMidiInputPorts()[1].enabled);
    // One valid change stores a flag for every input, here two, not just the one changed.
    const std::vector<bool> enabledInputs = core->getRegistrySettings().getEnabledMidiInputs();
    ASSERT_EQ(enabledInputs.size(), 2u);
    EXPECT_FALSE(enabledInputs[1]);
    EXPECT_EQ(core->getRegistrySettings().getEnabledMidiOutputs(), (std::vector<bool>{false}));
    const std::vector<GuiPost> posts = gui.take(GuiPosts::MSG_MIDI_INPUT_PORTS_CHANGED);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].payload,
              Fakes::argText(std::vector<MidiInputPort>{input(0, "In A", true), input(1, "In B", false)}));
    core->removeGuiWindowHandle();
    end();
    // The engine made the player switch the output.
    ASSERT_FALSE(player.outputSwitches.empty());
    EXPECT_EQ(player.outputSwitches.back().port, 0);
    EXPECT_FALSE(player.outputSwitches.back().on);
}

// The display panel's side of the log: what the log hands over, in one text.
class DisplayText final : public Backend::Display::DisplayListener
{
  public:
    void appendText(const char* text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        shown += text;
    }
    // Replaces the whole text, unlike appendText, which adds to it.
    void setText(const char* text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        shown = text;
    }
    std::string get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return shown;
    }

  private:
    std::mutex mutex;
    std::string shown;
};

// Note events arrive from port 0 (Keys, enabled), 1 (Pads, disabled), 3 (no such input) and -1.
// Only the first may appear in the log.
TEST_F(PelTest, OnlyEventsFromKnownEnabledInputsReachTheDisplayLog)
{
    using Backend::Display::DisplayMessageManager;
    using Backend::MidiEngine::MidiMessage;
    using Backend::MidiEngine::PelMidiMessage;
    // Declared before start(), so it outlives the core and its log, which hold only its address.
    DisplayText display;
    start();
    DisplayMessageManager& log = core->getDisplayMessageManager();
    // The listener's address travels as the LPARAM of a log message, not through a direct call.
    log.postMessage(DisplayMessageManager::MSG_SET_LISTENER, 0, reinterpret_cast<LPARAM>(&display));
    messages().postSetDisplayMidiInputEvents(true);
    messages().sendSetMidiInputPorts({input(0, "Keys", true), input(1, "Pads", false)});
    for (char port : {0, 1, 3, -1})
        messages().postProcessMidiInputEvent(
            PelMidiMessage(MidiMessage::NOTE_ON, 60, 100, 0, -1, -1, port, -1));
    barrier();
    // A direct call, not a post, adds text to the same log as the MIDI events.
    core->appendDisplayText("Couldn't open output Synth\r\n");
    log.postMessage(DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0);
    end();  // the log's thread has handled everything when it stops

    const std::string text = display.get();
    // The log text begins with the version banner, so the text handed over holds the whole log
    // from its start.
    EXPECT_EQ(text.find("Pelkora 3.2"), 0u);
    EXPECT_NE(text.find("> Keys\t1\t"), std::string::npos);
    EXPECT_EQ(text.find("Pads"), std::string::npos);
    EXPECT_EQ(text.find("???"), std::string::npos);
    EXPECT_NE(text.find("Couldn't open output Synth"), std::string::npos);
}

// The cases run in order on one core, so each starts from the tempo the last one left. From fixed
// 245: +10 gives 255 and is ignored, and -225 gives 20, which is taken. -1 then gives 19, which is
// ignored. A relative INT_MAX must not wrap into range, and INT_MIN is refused. The source takes
// -1 always and 0 to inputs-1 once inputs exist.
TEST_F(PelTest, TempoAndTempoSourceStayWithinTheirRanges)
{
    start();
    GuiWindow gui;
    core->setGuiWindowHandle(gui.get());

    struct Case
    {
        const char* name;
        std::function<void()> change;
        int tempo;
        int tempoSource;
        // Counts the program-changed notifications: 1 when a change is taken and the GUI is told,
        // else 0.
        size_t guiPosts;
    };
    const Case cases[] = {
        {"fixed 245", [&] { messages().postChangeTempo(RelativeFixedValue(false, 245), true); }, 245, -1, 1},
        {"relative +10 gives 255 and is ignored",
         [&] { messages().postChangeTempo(RelativeFixedValue(true, 10), true); }, 245, -1, 0},
        {"relative -225 gives 20", [&] { messages().postChangeTempo(RelativeFixedValue(true, -225), true); },
         20, -1, 1},
        {"below 20 is ignored", [&] { messages().postChangeTempo(RelativeFixedValue(true, -1), true); }, 20,
         -1, 0},
        {"250 without telling the GUI",
         [&] { messages().postChangeTempo(RelativeFixedValue(false, 250), false); }, 250, -1, 0},
        {"relative int maximum does not wrap",
         [&] { messages().postChangeTempo(RelativeFixedValue(true, INT_MAX), true); }, 250, -1, 0},
        {"relative int minimum is refused",
         [&] { messages().postChangeTempo(RelativeFixedValue(true, INT_MIN), true); }, 250, -1, 0},
        {"source 0 without inputs is refused", [&] { messages().postSetTempoSource(0, true); }, 250, -1, 0},
        {"source -1 without inputs is taken", [&] { messages().postSetTempoSource(-1, true); }, 250, -1, 1},
        {"source 256 is 0 once there is an input",
         [&] {
             // The input list is sent inside the case and its notifications drained, so only the
             // source change is counted.
             messages().sendSetMidiInputPorts({input(0, "Clock", true)});
             gui.take();
             messages().postSetTempoSource(256, true);
         },
         250, 0, 1},
        {"source 1 with one input is refused", [&] { messages().postSetTempoSource(1, true); }, 250, 0, 0},
        {"source -2 is refused", [&] { messages().postSetTempoSource(-2, true); }, 250, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.change();
        barrier();
        EXPECT_EQ(core->getTempo(), c.tempo);
        EXPECT_EQ(core->getTempoSource(), c.tempoSource);
        // Filters on the program notification, so the input list posts of the clock case do not
        // count.
        EXPECT_EQ(gui.take(GuiPosts::MSG_PROGRAM_CHANGED).size(), c.guiPosts);
    }
    core->removeGuiWindowHandle();
    end();
    // After end(), the player's last tempo and source match what the core kept.
    EXPECT_EQ(player.tempos.back(), 250);
    EXPECT_EQ(player.tempoSources.back(), 0);
}

// The program's tempo source is kept apart from what the clock can use. Source 0 stays 0 whether
// input 0 is absent, disabled, enabled or gone. 127 is kept. 128 and -2 load as -1.
TEST_F(PelTest, AProgramKeepsItsTempoSourceAndTheClockFollowsItOnceTheInputIsThere)
{
    const std::string bank = scratch / "clocks.bnk";
    ScratchFolder::writeFile(bank, "<Bank>\r\n"
                                   "<Program name=\"Clocked\" tempoSource=\"0\">\r\n</Program>\r\n"
                                   "<Program name=\"Last port\" tempoSource=\"127\">\r\n</Program>\r\n"
                                   "<Program name=\"Past the ports\" tempoSource=\"128\">\r\n</Program>\r\n"
                                   "<Program name=\"Below\" tempoSource=\"-2\">\r\n</Program>\r\n"
                                   "</Bank>\r\n");
    // As at start-up: the bank loads before the host hands its inputs over.
    RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "DefaultBank", bank);
    // The bank is the registry default, so it loads at start before any input list exists, and the
    // first program's source 0 holds.
    start();
    EXPECT_EQ(core->getTempoSource(), 0);

    struct Case
    {
        const char* name;
        std::function<void()> act;
        int tempoSource;  // the program's
    };
    // Enabled but not present; the clock must not follow a source that is not there.
    MidiInputPort absent = input(0, "Clock", true);
    absent.exists = false;
    const Case cases[] = {
        {"an input that is not there", [&] { messages().sendSetMidiInputPorts({absent}); }, 0},
        {"a disabled input", [&] { messages().sendSetMidiInputPorts({input(0, "Clock", false)}); }, 0},
        {"the input enabled", [&] { messages().postEnableMidiInput(0, true); }, 0},
        {"the same list again", [&] { messages().sendSetMidiInputPorts({input(0, "Clock", true)}); }, 0},
        {"the input gone", [&] { messages().sendSetMidiInputPorts({}); }, 0},
        {"port 127", [&] { core->loadProgramByIndex(1); }, 127},
        {"no port 128", [&] { core->loadProgramByIndex(2); }, -1},
        {"no port -2", [&] { core->loadProgramByIndex(3); }, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.act();
        barrier();
        EXPECT_EQ(core->getTempoSource(), c.tempoSource);
    }

    // The file keeps what the user chose.
    core->loadProgramByIndex(0);
    // Saved after program 0 is loaded again, with the input gone.
    messages().postSaveToProgram(scratch / "saved.prg", nullptr);
    barrier();
    // The file keeps the program's source 0, not the -1 the clock runs on.
    EXPECT_NE(ScratchFolder::readFile(scratch / "saved.prg").find("tempoSource=\"0\""), std::string::npos);

    // The clock followed the program's source until the host told its inputs (it opens the clock with that
    // source), then ran internally until the input was there and enabled, and again once it was gone.
    end();
    EXPECT_EQ(player.tempoSources, (std::vector<char>{0, -1, 0, -1, -1, -1, -1, -1}));
}

// Each step that loads posts MSG_RESET_PEL first and the program record last. A step past either
// end, or an index beyond the three programs, loads nothing and posts nothing.
TEST_F(PelTest, ProgramStepsStopAtTheEndsOfTheBank)
{
    start();
    GuiWindow gui;
    core->setGuiWindowHandle(gui.get());
    struct Case
    {
        const char* name;
        SelectType which;
        std::string expected;  // the program record posted, or empty when nothing loads
    };
    // Tempo 300 of the second program is out of range and loads as 120; its tempo source 3 is kept although
    // there is no such input.
    const Case cases[] = {
        {"down on the first program", SelectType(SelectType::DOWN), ""},
        {"up", SelectType(SelectType::UP), "Second/1/120/3"},
        {"up again", SelectType(SelectType::UP), "/2/90/-1"},
        {"up on the last program", SelectType(SelectType::UP), ""},
        {"by index beyond the bank", SelectType(SelectType::BY_INDEX, 3), ""},
        {"selected", SelectType(SelectType::SELECTED, 0), "First/0/100/-1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        messages().postChangeProgram(c.which);
        barrier();
        const std::vector<GuiPost> posts = gui.take();
        // An empty expectation means nothing loaded, so no post may appear at all.
        if (c.expected.empty())
        {
            EXPECT_TRUE(posts.empty());
            continue;
        }
        // The load may post other notifications between the first and last, so only the count
        // floor and the two ends are checked.
        ASSERT_GE(posts.size(), 2u);
        EXPECT_EQ(posts.front().message, GuiPosts::MSG_RESET_PEL);
        EXPECT_EQ(posts.back().message, GuiPosts::MSG_PROGRAM_CHANGED);
        EXPECT_EQ(posts.back().payload, c.expected);
    }
    core->removeGuiWindowHandle();
}

// Without a window, the values are stored and nothing is posted. With a window, each case expects
// exactly the listed posts in order, with their wParam values. The cases run in order on one core,
// so thru, which is on from the first block, toggles to 0 and then back to 1.
TEST_F(PelTest, SwitchesSettingsAndPanelsTellTheGuiOnlyWhileItHasAWindow)
{
    start();
    GuiWindow gui;

    // Without a window the values are stored all the same.
    messages().postChangeMidiThru(OnOffToggle(OnOffToggle::ON), true);
    messages().postSetAlwaysOnTop(true);
    messages().postResetPel();
    barrier();
    EXPECT_TRUE(core->getRegistrySettings().getMidiThru());
    EXPECT_TRUE(core->getRegistrySettings().getAlwaysOnTop());

    core->setGuiWindowHandle(gui.get());
    // Kept to prove that setting DEFAULT_BANK by number cannot change the bank.
    const std::string bankBefore = core->getRegistrySettings().getDefaultBank();
    struct Case
    {
        const char* name;
        std::function<void()> act;
        std::vector<std::pair<UINT, INT_PTR>> expected;
    };
    const Case cases[] = {
        {"thru toggles off",
         [&] { messages().postChangeMidiThru(OnOffToggle(OnOffToggle::TOGGLE), true); },
         {{GuiPosts::MSG_MIDI_THRU_CHANGED, 0}}},
        {"thru toggles on",
         [&] { messages().postChangeMidiThru(OnOffToggle(OnOffToggle::TOGGLE), true); },
         {{GuiPosts::MSG_MIDI_THRU_CHANGED, 1}}},
        {"thru without telling the GUI",
         [&] { messages().postChangeMidiThru(OnOffToggle(OnOffToggle::OFF), false); },
         {}},
        {"global keyboard",
         [&] { messages().postChangeGlobalKeyboard(OnOffToggle(OnOffToggle::TOGGLE), true); },
         {{GuiPosts::MSG_GLOBAL_KEYBOARD_CHANGED, 1}}},
        {"reset", [&] { messages().postResetPel(); }, {{GuiPosts::MSG_RESET_PEL, 0}}},
        {"dock",
         [&] { messages().postSetDockToBottomEdge(true); },
         {{GuiPosts::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED, 1}}},
        {"mouse",
         [&] { messages().postSetMouseSensitivity(4); },
         {{GuiPosts::MSG_MOUSE_SENSITIVITY_CHANGED, 4}}},
        {"display numbers",
         [&] { messages().postSetDisplayNumbers(true); },
         {{GuiPosts::MSG_DISPLAY_NUMBERS_CHANGED, 1}}},
        {"buffer size",
         [&] { messages().postSetRetroRecordBufferSize(65536); },
         {{GuiPosts::MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED, 65536}}},
        {"display height, window position and tamsel values post nothing",
         [&] {
             messages().postSetDisplayHeight(200);
             messages().postSetLastWindowPosition(WindowsLib::Rect(1, 2, 3, 4));
             messages().postSetTamselVelocity(90);
             messages().postSetTamselChannel(2);
             messages().postSetTamselStackNotes(true);
         },
         {}},
        {"any setting by its row, echoed with its own number",
         [&] { messages().postSetting(Setting::ALWAYS_ON_TOP, 0); },
         {{GuiPosts::MSG_ALWAYS_ON_TOP_CHANGED, 0}}},
        {"a setting the GUI does not follow, a text and numbers of no setting post nothing",
         [&] {
             // The tamsel values are stored but not posted. Stack notes given 5 is stored as 1.
             // DEFAULT_BANK and LAST_WINDOW_POSITION by number are refused. COUNT and -1 are not
             // settings at all.
             messages().postSetting(Setting::TAMSEL_VELOCITY, 77);
             messages().postSetting(Setting::TAMSEL_STACK_NOTES, 5);
             messages().postSetting(Setting::DEFAULT_BANK, 5);
             messages().postSetting(Setting::LAST_WINDOW_POSITION, 5);
             messages().postSetting(Setting::COUNT, 1);
             messages().postSetting(static_cast<Setting>(-1), 1);
         },
         {}},
        {"toggle system panel",
         [&] { messages().postToggleSystemPanel(); },
         {{GuiPosts::MSG_TOGGLE_SYSTEM_PANEL, 0}}},
        {"show and toggle panels",
         [&] {
             core->showZone(true);
             core->toggleOsc();
             core->showDefaultMidiOutputMenu();
         },
         {{GuiPosts::MSG_SHOW_ZONE, 1},
          {GuiPosts::MSG_TOGGLE_OSC, 0},
          {GuiPosts::MSG_SHOW_DEFAULT_MIDI_OUTPUT_MENU, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.act();
        barrier();
        std::vector<std::pair<UINT, INT_PTR>> got;
        for (const GuiPost& post : gui.take())
            got.emplace_back(post.message, post.value);
        EXPECT_EQ(got, c.expected);
    }
    // The end state after all cases: thru was last set off, the keyboard toggled on, the tamsel
    // values were kept, and always on top was set to 0 by its row.
    EXPECT_FALSE(core->getRegistrySettings().getMidiThru());
    EXPECT_TRUE(core->getRegistrySettings().getGlobalKeyboard());
    EXPECT_EQ(core->getRegistrySettings().getDisplayHeight(), 200);
    EXPECT_EQ(core->getRegistrySettings().getLastWindowPosition(), WindowsLib::Rect(1, 2, 3, 4));
    EXPECT_EQ(core->getRegistrySettings().getTamselChannel(), 2);
    EXPECT_EQ(core->getRegistrySettings().getTamselVelocity(), 77);
    EXPECT_TRUE(core->getRegistrySettings().getTamselStackNotes());
    EXPECT_EQ(core->getRegistrySettings().getValue(Setting::TAMSEL_STACK_NOTES), 1);
    EXPECT_FALSE(core->getRegistrySettings().getAlwaysOnTop());
    EXPECT_EQ(core->getRegistrySettings().getDefaultBank(), bankBefore);
    EXPECT_EQ(core->getRegistrySettings().getLastWindowPosition(), WindowsLib::Rect(1, 2, 3, 4));

    // Payload-carrying notifications.
    core->moveWindow(RelativeFixedValue(true, -10), RelativeFixedValue(false, 30));
    core->editSelectLayer(SelectType(SelectType::BY_INDEX, 2));
    messages().postChangeProgramName("Pads & <Leads>");
    messages().postSetDefaultBank(scratch / "missing.bnk");
    barrier();
    const std::vector<GuiPost> posts = gui.take();
    ASSERT_GE(posts.size(), 5u);
    EXPECT_EQ(posts[0].message, GuiPosts::MSG_MOVE_WINDOW);
    EXPECT_EQ(posts[0].payload,
              RelativeFixedValue(true, -10).toString() + " " + RelativeFixedValue(false, 30).toString());
    EXPECT_EQ(posts[1].message, Backend::Layers::LayerGuiMessages::MSG_EDIT_SELECT_LAYER);
    EXPECT_EQ(posts[1].payload, SelectType(SelectType::BY_INDEX, 2).toXmlString());
    EXPECT_EQ(posts[2].message, GuiPosts::MSG_PROGRAM_NAME_CHANGED);
    // The name is kept unescaped in the record; index 0 and tempo 100 come from the first program
    // still loaded.
    EXPECT_EQ(posts[2].payload, "Pads & <Leads>/0/100/-1");
    EXPECT_EQ(posts[3].message, GuiPosts::MSG_DEFAULT_BANK_CHANGED);
    EXPECT_EQ(posts[3].payload, scratch / "missing.bnk");
    EXPECT_EQ(posts[4].message, GuiPosts::MSG_BANK_CHANGED);
    // A bank file that does not exist still becomes the default, and it loads with no names, shown
    // as an empty list.
    EXPECT_EQ(posts[4].payload, scratch / "missing.bnk" + " []");
    EXPECT_EQ(core->getRegistrySettings().getDefaultBank(), scratch / "missing.bnk");

    // With the handle removed, direct calls that would notify must post nothing.
    core->removeGuiWindowHandle();
    core->toggleHelp();
    core->editSelectLayer(SelectType(SelectType::ALL));
    EXPECT_TRUE(gui.take().empty());
}

// A lowercase .prg file is read as a program file, takes its first program and keeps the current
// index. The same text as .PRG is read as a bank, taking the program at the current index. Any
// layers section left out empties the layers, and the current bank never changes.
TEST_F(PelTest, ProgramFilesAreReadByTheirExactExtensionAndSectionsLeftOutAreReset)
{
    const std::string twoPrograms =
        "<?xml version=\"1.0\"?>\r\n<ProgramFile>\r\n<Program name=\"Zero\" tempo=\"110\"/>\r\n"
        "<Program name=\"One\" tempo=\"111\"/>\r\n</ProgramFile>\r\n";
    ScratchFolder::writeFile(
        scratch / "layers.prg",
        "<?xml version=\"1.0\"?>\r\n<ProgramFile>\r\n<Program name=\"Solo\" tempo=\"140\">"
        "<Layers merge=\"false\"><Layer channel=\"7\"/><Layer/></Layers></Program>\r\n"
        "</ProgramFile>\r\n");
    ScratchFolder::writeFile(scratch / "two.prg", twoPrograms);
    ScratchFolder::writeFile(scratch / "two.PRG", twoPrograms);
    start();
    // No barrier follows. The first case's index of 1 shows that this step is handled before the
    // first load.
    messages().postChangeProgram(SelectType(SelectType::UP));

    struct Case
    {
        const char* name;
        std::string file;
        Backend::Program expected;
        size_t layers;
    };
    const Case cases[] = {
        {"a program file keeps the current index", scratch / "layers.prg", {"Solo", 1, 140, -1}, 2},
        {"a program file takes its first program", scratch / "two.prg", {"Zero", 1, 110, -1}, 0},
        {"capitals read as a bank at the current index", scratch / "two.PRG", {"One", 1, 111, -1}, 0},
        {"a missing file resets the record only", scratch / "none.prg", {"", 1, 120, -1}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        messages().postLoadProgram(c.file);
        barrier();
        EXPECT_EQ(core->getCurrentProgram(), c.expected);
        EXPECT_EQ(core->getLayerManager().getLayerList().getLayers().size(), c.layers);
        EXPECT_EQ(core->getCurrentBank().path, defaultBankPath());
    }

    // A direct load past the three programs gives a blank record at index 5. The posted BY_INDEX 3
    // in the stepping test loaded nothing instead.
    core->loadProgramByIndex(5);
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"", 5, 120, -1}));
}

TEST_F(PelTest, TheProgramTextReadsBackAsTheSameProgram)
{
    ScratchFolder::writeFile(scratch / "layers.prg",
                             "<?xml version=\"1.0\"?>\r\n<ProgramFile>\r\n<Program name=\"Solo\">"
                             "<Layers merge=\"false\"><Layer channel=\"7\"/><Layer/></Layers></Program>\r\n"
                             "</ProgramFile>\r\n");
    start();
    messages().postLoadProgram(scratch / "layers.prg");
    messages().postChangeProgramName("Pads & <Leads>");
    messages().postChangeTempo(RelativeFixedValue(false, 133), false);
    barrier();

    // The text escapes the name and always writes tempo and tempo source, with the root element
    // PelProgramFile.
    const std::string text = core->getProgramAsString();
    EXPECT_NE(text.find("<Program name=\"Pads &amp; &lt;Leads&gt;\" tempo=\"133\" tempoSource=\"-1\">"),
              std::string::npos);
    // The closing tag must be followed by exactly one newline and nothing else.
    EXPECT_EQ(text.rfind("</PelProgramFile>"), text.size() - std::string("</PelProgramFile>\n").size());

    // An independent parser checks the text as a file (see tests/CMakeLists.txt).
    if (const char* folder = std::getenv("PEL_PROGRAM_XML_CHECK_DIR"))
    {
        ScratchFolder::writeFile(std::string(folder) + "\\program-text.xml", text);
        ScratchFolder::writeFile(std::string(folder) + "\\program-text.xml.expect",
                                 "string(/PelProgramFile/Program/@name)\nPads & <Leads>");
    }

    // A program without a layers section empties the layers.
    core->loadProgramFromString("<PelProgramFile><Program name=\"Empty\"/></PelProgramFile>", 0);
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Empty", 0, 120, -1}));
    EXPECT_TRUE(core->getLayerManager().getLayerList().getLayers().empty());
    // Reading the text back at index 2 restores the unescaped name, tempo 133 and both layers.
    core->loadProgramFromString(text, 2);
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Pads & <Leads>", 2, 133, -1}));
    EXPECT_EQ(core->getLayerManager().getLayerList().getLayers().size(), 2u);
    // A string of spaces loads as a blank record at the index given.
    core->loadProgramFromString("   ", 1);
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"", 1, 120, -1}));
}
}  // namespace
}  // namespace PelTest
