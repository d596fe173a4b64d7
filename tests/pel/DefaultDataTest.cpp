/*
 * Starts the real core on the "Default" tree installed beside the test executable and checks that
 * the shipped bank, programs and presets load through the program's own message paths. Each test
 * posts a change or load message, calls barrier() so the backend thread has handled it, and then
 * reads the result from the core's managers. Presets of one kind are loaded one after another in
 * the same running core. Most loops therefore first empty the state the previous preset left, so
 * each check sees only what the current preset brought. One test runs the engine clock by hand to
 * hear the default keys, and one re-saves shipped programs and compares the bank text.
 */
#include "backend/layers/LayerList.h"
#include "backend/layers/LayerManager.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscManager.h"
#include "backend/oscillators/OscMessageManager.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/Program.h"
#include "backend/sequences/SequencePresetManager.h"
#include "backend/sequences/SequenceSetting.h"
#include "base/MessageManagerMaster.h"
#include "base/ScratchFolder.h"
#include "base/SelectType.h"
#include "inputs/controls/ControlManager.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/joystick/JoystickMessageManager.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/manager/MidiInputMessageManager.h"
#include "support/RunningCoreFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace DefaultDataTest
{
namespace
{
// The folder of this executable, where the build installs the shipped "Default" tree beside the binaries.
std::string executableFolder()
{
    // Zero-filled so that, if the call writes nothing, the string built below is empty.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Cuts at the last backslash and drops the executable's file name: "X:\bin\tests.exe" gives
    // "X:\bin". With no backslash, find_last_of returns npos and substr keeps the whole text.
    return folder.substr(0, folder.find_last_of('\\'));
}

// The shipped default data, read by the program's own readers on a first start.
class DefaultDataTest : public RunningCoreFixture
{
  protected:
    // The base SetUp runs first. The default bank file is checked before start(), so a build
    // without the installed tree stops here, before the core is started.
    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        programFolder = executableFolder();
        ASSERT_TRUE(ScratchFolder::isFile(programFolder + "\\Default\\Banks\\Default Bank.bnk"));
        start();
    }

    // Posts a load with an empty first payload and the preset name as the second. Every preset
    // load in this file goes through it with the component's own MSG_LOAD_PRESET, and callers
    // follow it with barrier().
    void postPresetLoad(UINT message, const std::string& name)
    {
        core->getMessageManagerMaster().postPayloads(message, std::unique_ptr<int>(),
                                                     std::make_unique<std::string>(name));
    }
};

// Selects each program by its position in the bank, then checks the program now current: the same
// name and index, a tempo in 20..250, and at least one layer.
TEST_F(DefaultDataTest, EveryProgramOfTheDefaultBankLoads)
{
    const std::vector<std::string> names = core->getCurrentBank().names;
    ASSERT_GE(names.size(), 2u);
    // With two equal names, the name check below could pass while the wrong program was selected,
    // so the names must be distinct.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names are unique";

    for (size_t i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE(names[i]);
        // BY_INDEX counts from 0, the same as the position in names.
        messages().postChangeProgram(SelectType(SelectType::BY_INDEX, static_cast<int>(i)));
        barrier();
        const Backend::Program& program = core->getCurrentProgram();
        EXPECT_FALSE(program.name.empty());
        EXPECT_EQ(program.name, names[i]);
        EXPECT_EQ(program.index, static_cast<int>(i));
        EXPECT_GE(program.tempo, 20);
        EXPECT_LE(program.tempo, 250);
        EXPECT_GT(core->getLayerManager().getLayerList().size(), 0);
    }
}

// Three loops of the same shape. Each clears the component's list, loads one preset, and requires
// that the preset put at least one entry back.
TEST_F(DefaultDataTest, EveryLayerOscillatorAndControlPresetLoads)
{
    const PresetList layerPresets = core->getLayerManager().getPresetList();
    ASSERT_FALSE(layerPresets.empty());
    for (const PresetInfo& preset : layerPresets)
    {
        SCOPED_TRACE(preset.name);
        // Start from an empty list so that each preset shows what it brings.
        core->getLayerMessageManager().postSetLayers({});
        postPresetLoad(Backend::Layers::LayerMessageManager::MSG_LOAD_PRESET, preset.name);
        barrier();
        EXPECT_GT(core->getLayerManager().getLayerList().size(), 0);
    }

    const PresetList oscPresets = core->getOscManager().getPresetFolder().getList();
    ASSERT_FALSE(oscPresets.empty());
    for (const PresetInfo& preset : oscPresets)
    {
        SCOPED_TRACE(preset.name);
        // Posting an empty list clears the oscillators before each load, as the layers are cleared
        // above.
        core->getOscMessageManager().postSetOscillators(Backend::Oscillators::OscList());
        postPresetLoad(Backend::Oscillators::OscMessageManager::MSG_LOAD_PRESET, preset.name);
        barrier();
        EXPECT_GT(core->getOscManager().getOscList().size(), 0);
    }

    const PresetList controlPresets = core->getControlManager().getPresetFolder().getList();
    ASSERT_FALSE(controlPresets.empty());
    for (const PresetInfo& preset : controlPresets)
    {
        SCOPED_TRACE(preset.name);
        // The backend thread is idle after the last barrier.
        pel->getControlManager().getControlMap().getControls().clear();
        postPresetLoad(Backend::Controls::ControlMessageManager::MSG_LOAD_PRESET, preset.name);
        barrier();
        const Backend::Controls::ControlMap& map = core->getControlManager().getControlMap();
        EXPECT_GT(map.getControls().size(), 0u);
        // Every control the preset placed must have a type other than NONE. The cell's text names
        // the one that fails.
        for (const Backend::Controls::Control* control : map.inReadingOrder())
        {
            EXPECT_NE(Backend::Controls::ControlType::NONE, control->type.getType())
                << control->cell.toString();
        }
    }
}

// Joystick presets are not cleared first. The configuration is written as XML and searched as
// text: it must contain at least one Function element and must contain neither "NoFunction" nor
// "Unknown" anywhere.
TEST_F(DefaultDataTest, EveryJoystickPresetLoadsFunctionsThatRun)
{
    const PresetList presets = core->getJoystickManager().getPresetFolder().getList();
    ASSERT_FALSE(presets.empty());
    for (const PresetInfo& preset : presets)
    {
        SCOPED_TRACE(preset.name);
        // Each replaces the whole configuration; what it holds must be read as functions that run.
        postPresetLoad(Backend::Joystick::JoystickMessageManager::MSG_LOAD_PRESET, preset.name);
        barrier();
        std::ostringstream text;
        core->getJoystickManager().writePresetXml(text, {});
        EXPECT_NE(text.str().find("<Function"), std::string::npos);
        EXPECT_EQ(text.str().find("NoFunction"), std::string::npos);
        EXPECT_EQ(text.str().find("Unknown"), std::string::npos);
    }
}

// Same text checks as for the joystick. In addition, the manager must report the loaded preset as
// its current one.
TEST_F(DefaultDataTest, EveryComputerInputPresetLoadsFunctionsThatRun)
{
    const PresetList presets = core->getComputerInputManager().getPresetFolder().getList();
    ASSERT_GE(presets.find("000 - Default"), 0);
    for (const PresetInfo& preset : presets)
    {
        SCOPED_TRACE(preset.name);
        postPresetLoad(Backend::ComputerInput::ComputerInputMessageManager::MSG_LOAD_PRESET, preset.name);
        barrier();
        EXPECT_EQ(core->getComputerInputManager().getCurrentPreset(), preset.name);
        std::ostringstream text;
        core->getComputerInputManager().writeXml(text, 0, {}, true);
        EXPECT_NE(text.str().find("<Function"), std::string::npos);
        EXPECT_EQ(text.str().find("NoFunction"), std::string::npos);
        EXPECT_EQ(text.str().find("Unknown"), std::string::npos);
    }
}

// No preset is loaded here, so the computer-input preset checked first is the one current after
// start().
TEST_F(DefaultDataTest, AtFirstStartTheDefaultKeysPlayTheirNotes)
{
    EXPECT_EQ(core->getComputerInputManager().getCurrentPreset(), "000 - Default");
    // One enabled, existing output port at index 0 gives the notes a port to be played on.
    Backend::MidiEngine::MidiOutputPort port;
    port.index = 0;
    port.name = "Synth";
    port.enabled = true;
    port.exists = true;
    messages().sendSetMidiOutputPorts({port});
    // Both the press and the release of Q are queued before the barrier, so both are handled
    // before the clock runs.
    core->keyDown(Key(KeyCode('Q')), false);
    core->keyUp(Key(KeyCode('Q')));
    barrier();
    std::vector<FakeMidiPlayer::Played> played;
    const DWORD start = GetTickCount();
    // Runs one-tick slices from tick 1000 until two messages have played or ten seconds have
    // passed. The unsigned DWORD subtraction stays right across a wrap of GetTickCount, and
    // SwitchToThread yields between slices.
    for (int32_t tick = 1000; played.size() < 2 && GetTickCount() - start < 10000; ++tick)
    {
        core->playTimeSlice(tick, tick + 1);
        for (const FakeMidiPlayer::Played& one : player.takePlayed())
            played.push_back(one);
        SwitchToThread();
    }
    // Exactly two messages: a note-on for note 60, then its note-off.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(played[0].message.isNoteOn());
    EXPECT_EQ(played[0].message.getD1(), 60);
    EXPECT_TRUE(played[1].message.isNoteOff());
    EXPECT_EQ(played[1].message.getD1(), 60);
}

// Each MIDI input preset is loaded after clear(). Every rule it brings needs at least one
// translation, and no translation may be null. The rule's event XML names the failing rule.
TEST_F(DefaultDataTest, EveryMidiInputPresetLoadsRulesWhoseTranslationsAreAllKnown)
{
    const PresetList presets = core->getMidiInputManager().getPresetFolder().getList();
    ASSERT_GE(presets.size(), 3u);
    for (const PresetInfo& preset : presets)
    {
        SCOPED_TRACE(preset.name);
        core->getMidiInputManager().clear();
        postPresetLoad(Backend::MidiInput::MidiInputMessageManager::MSG_LOAD_PRESET, preset.name);
        barrier();
        const auto& rules = core->getMidiInputManager().getMap().getConfigurations();
        EXPECT_FALSE(rules.empty());
        for (const auto& entry : rules)
        {
            EXPECT_GT(entry.second.getTranslationCount(), 0u) << entry.first.toXmlString();
            for (const auto& translation : entry.second.getTranslations())
                EXPECT_NE(translation, nullptr) << entry.first.toXmlString();
        }
    }
}

// Sequence presets are read straight through SequenceSetting by name, without posting to the
// backend. At least 80 names are expected, and none may be empty.
TEST_F(DefaultDataTest, EverySequencePresetHasSteps)
{
    const std::vector<std::string> names = core->getSequencePresetManager().getNames();
    EXPECT_GE(names.size(), 80u);
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Backend::SequenceManagement::SequenceSetting(name).isEmpty());
    }
}
TEST_F(DefaultDataTest, SavingAShippedProgramUnchangedLeavesTheBankAsItWas)
{
    const std::string bank = core->getCurrentBank().path;
    const std::string shipped = ScratchFolder::readFile(bank);
    // The shipped text must name the default computer-input preset, so the equality checks below
    // also prove that the save keeps that attribute.
    ASSERT_NE(shipped.find("<ComputerInput preset=\"000 - Default\""), std::string::npos);
    // Programs 0 and 1 are each selected and then saved back to their own index. After the
    // barrier, the bank file must read exactly as it did before any save.
    for (int index : {0, 1})
    {
        SCOPED_TRACE(index);
        messages().postChangeProgram(SelectType(SelectType::BY_INDEX, index));
        messages().postSaveToCurrentBank(index, nullptr);
        barrier();
        EXPECT_EQ(ScratchFolder::readFile(bank), shipped);
    }
}
}  // namespace
}  // namespace DefaultDataTest
