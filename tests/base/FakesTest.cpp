/*
 * Tests the fake backend and the fake GUI. Each call through their interfaces is appended to a log
 * as a line of formatted text, while setters store into, and getters answer from, public members
 * that a test can preset. The tests fix the line format, show that counting matches whole call
 * names, and check that logging from several threads loses no entries.
 */
#include "fakes/FakePel.h"
#include "fakes/FakePelGui.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace FakesTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;

TEST(FakePelTest, RecordsCallsThroughTheInterface)
{
    FakePel fake;
    Backend::PelIF& pel = fake;

    pel.enableMidiInput(3, true);
    pel.changeZoneTranspose(SelectType(SelectType::BY_INDEX, 5), RelativeFixedValue(true, -12));
    pel.keyDown(Key(KeyCode('A'), true), false);
    pel.setDefaultBank("C:\\Banks\\Live.bnk");
    pel.setTempoSource(-1, true);
    pel.playMidi(PelMidiMessage(MidiMessage::NOTE_ON, 60, 100, 2, 1, -1, -1, -1));

    // The expected lines reuse the types' own toXmlString and toString and the recorded event
    // name, so only the fake's framing of each argument is under test.
    const std::vector<std::string> expected = {
        "enableMidiInput(3, true)",
        "changeZoneTranspose(" + SelectType(SelectType::BY_INDEX, 5).toXmlString() + ", -12)",
        "keyDown(" + Key(KeyCode('A'), true).toString() + ", false)",
        "setDefaultBank(\"C:\\Banks\\Live.bnk\")",
        "setTempoSource(-1, true)",
        "playMidi(" + fake.playedMessages.at(0).getEventName() + " 60 100 ch 2 out 1)",
    };
    EXPECT_EQ(fake.log.getCalls(), expected);
    EXPECT_EQ(fake.log.count("enableMidiInput"), 1u);
    // Counting matches the whole call name, so a prefix counts nothing.
    EXPECT_EQ(fake.log.count("enableMidi"), 0u);
    EXPECT_EQ(fake.playedMessages.at(0).getD1(), 60);
}

TEST(FakePelTest, AnswersFromItsMembersAndStoresWhatIsSet)
{
    FakePel fake;
    Backend::PelIF& pel = fake;
    // Getters answer from these members, so a test sets them first and then calls through the
    // interface.
    fake.currentProgram.tempo = 140;
    fake.joystickZones.push_back(Backend::Zones::Zone{3, 0, Note(40), Note(52), false});

    EXPECT_EQ(pel.getTempo(), 140);
    EXPECT_EQ(pel.getTempoSource(), -1);
    EXPECT_EQ(pel.getJoystickZones().at(0).highestNote, Note(52));
    EXPECT_EQ(pel.getGuiWindowHandle(), nullptr);
    EXPECT_EQ(&pel.getRegistrySettings(), &fake.registrySettings);
    EXPECT_TRUE(pel.getScreenState().system);

    // Any non-null value serves; the handle is only stored and compared, never used.
    const HWND window = reinterpret_cast<HWND>(0x1234);
    pel.setGuiWindowHandle(window);
    EXPECT_EQ(pel.getGuiWindowHandle(), window);
    pel.removeGuiWindowHandle();
    EXPECT_EQ(pel.getGuiWindowHandle(), nullptr);

    pel.setMidiOutputPorts({MidiOutputPort{0, 0, "Pelkora", true, true}});
    EXPECT_EQ(pel.getMidiOutputPorts().at(0).getName(), "Pelkora");
    EXPECT_EQ(fake.log.last(), "setMidiOutputPorts([0:Pelkora:on])");
}

TEST(FakePelTest, CreatesTheGuiItIsGiven)
{
    FakePel fake;
    auto gui = std::make_unique<FakePelGui>(&fake);
    fake.pelGuiToCreate = gui.get();

    std::unique_ptr<Gui::PelGuiIF> created(static_cast<Backend::PelIF&>(fake).createPelGui(false));
    // created now owns the fake GUI, so the unique_ptr that made it must let go of it, or both
    // would delete it.
    gui.release();

    ASSERT_NE(created, nullptr);
    EXPECT_EQ(&created->getPelIF(), &fake);
    EXPECT_EQ(fake.log.last(), "createPelGui(false)");
}

TEST(FakePelTest, RecordsFromSeveralThreads)
{
    FakePel fake;
    // Four threads of 100 calls each must leave exactly 400 entries, which holds only if the log
    // guards its appends.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&fake] {
            for (int i = 0; i < 100; ++i)
                fake.playTimeSlice(i, i + 1);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(fake.log.count("playTimeSlice"), 400u);
}

TEST(FakePelGuiTest, RecordsCallsAndKeepsItsCopies)
{
    FakePel core;
    FakePelGui fake(&core);
    Gui::PelGuiIF& gui = fake;

    gui.handleBankChanged(Backend::Bank{"C:\\Banks\\Live Set.bnk", {"One", "Two"}});
    gui.displayHelp(42);
    gui.displayHelp(std::string("text"));
    // Each displayHelp overload is logged in its own form; a null window prints as hwnd:0.
    gui.displayHelp(static_cast<HWND>(nullptr));
    gui.moveWindow(RelativeFixedValue(false, 10), RelativeFixedValue(true, -5));

    // Both answers come from the bank passed in: the name is the path's file name without its
    // folder or extension, and the count is its two programs.
    EXPECT_EQ(gui.getCurrentBankName(), "Live Set");
    EXPECT_EQ(gui.getNumberOfPrograms(), 2);
    const std::vector<std::string> expected = {
        "handleBankChanged(\"C:\\Banks\\Live Set.bnk\")",
        "displayHelp(42)",
        "displayHelp(\"text\")",
        "displayHelp(hwnd:0)",
        "moveWindow(10, -5)",
    };
    EXPECT_EQ(fake.log.getCalls(), expected);

    Backend::Program& program = gui.getCurrentProgram();
    const Gui::PelGuiIF& constGui = fake;
    // The const and non-const accessors give back the same program object.
    EXPECT_EQ(&constGui.getCurrentProgram(), &program);
}

TEST(FakePelGuiTest, PanelsFollowShowAndToggle)
{
    FakePelGui fake;
    Gui::PelGuiIF& gui = fake;

    // The system panel starts shown and the zone panel hidden.
    EXPECT_TRUE(gui.isSystemPanelShowing());
    EXPECT_FALSE(gui.isZonePanelShowing());
    gui.toggleZone();
    gui.showSystemPanel(false);
    EXPECT_TRUE(gui.isZonePanelShowing());
    EXPECT_FALSE(gui.isSystemPanelShowing());
    // Only the two commands are logged; the panel queries leave no entry.
    EXPECT_EQ(fake.log.getCalls(), (std::vector<std::string>{"toggleZone()", "showSystemPanel(false)"}));
}

TEST(FakePelGuiTest, NamesOutputsLikeTheGui)
{
    FakePelGui fake;
    fake.midiOutputPorts = {MidiOutputPort{0, 0, "Pelkora", true, true},
                            MidiOutputPort{0, 1, "Synth", true, true}};
    Gui::PelGuiIF& gui = fake;

    EXPECT_EQ(gui.getMidiOutputName(-1), "Default");
    EXPECT_EQ(gui.getMidiOutputName(1), "Synth");
    EXPECT_EQ(gui.getMidiOutputName(2), "???");
    EXPECT_EQ(gui.getMidiOutputName(-2), "???");
}
}  // namespace
}  // namespace FakesTest
