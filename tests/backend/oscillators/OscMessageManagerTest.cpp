#include "backend/oscillators/OscMessageManager.h"

#include "OscTestSupport.h"
#include "base/MessageManager.h"
#include "base/OnOffToggle.h"
#include "base/PelUtils.h"
#include "base/RelativeFixedValue.h"
#include "base/ScratchFolder.h"
#include "base/SelectType.h"
#include "base/TimeIntervalType.h"
#include "base/WindowsLibFiles.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace OscMessageManagerTest
{
using namespace OscTest;
using Backend::Oscillators::OscMessageManager;
using Texts = std::vector<std::string>;

namespace
{
// Runs time slices on a thread of its own, as the host's clock does, until it is destroyed.
class OscClockThread
{
  public:
    explicit OscClockThread(MidiEngine& engine)
        : thread([this, &engine] {
            int32_t tick = 1000;
            while (!stopping)
            {
                engine.playTimeSlice(tick, tick + 10);
                tick += 10;
                Sleep(1);  // the clock's own period
            }
        })
    {
    }
    ~OscClockThread()
    {
        stopping = true;
        thread.join();
    }

  private:
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// Shares the backend thread: on its probe it posts a tempo marker to the engine, which the engine applies
// after everything the oscillators posted before.
class ProbeManager final : public MessageManager
{
  public:
    static constexpr UINT MSG_PROBE = WM_APP + 3000;

    ProbeManager(MessageManagerMaster& owner, OscPel& core)
        : MessageManager(owner)
        , pel(core)
    {
    }

    bool wantMessage(UINT message) override { return message == MSG_PROBE; }
    void handleMessage(const MSG& msg) override
    {
        pel.engine.getMessageManager().postSetTempo(static_cast<int>(msg.wParam));
    }

  private:
    OscPel& pel;
};

TEST(OscMessagePacking, SelectTypeAndRelativeFixedValue)
{
    struct SelectCase
    {
        SelectType which;
        uint64_t packed;
    };
    for (const SelectCase& c :
         {SelectCase{SelectType(SelectType::BY_INDEX, 12), 0x000C0003u},
          SelectCase{SelectType(SelectType::ALL), 0x00000004u}, SelectCase{SelectType(SelectType::UP), 0u}})
    {
        EXPECT_EQ(c.packed, OscMessageManager::packSelectType(c.which));
        EXPECT_EQ(c.which, OscMessageManager::unpackSelectType(c.packed));
    }

    struct ValueCase
    {
        int64_t packed;
        RelativeFixedValue value;
        bool packsBack;
    };
    const ValueCase cases[] = {
        {0x00050001, RelativeFixedValue(true, 5), true},
        {0x00050101, RelativeFixedValue(true, -5), true},
        {0x012C0000, RelativeFixedValue(false, 300), true},
        {0x00000000, RelativeFixedValue(false, 0), true},
        // Any bit of the low half makes it relative; any of bits 8-15 negative; higher bits do not count.
        {0x00070100, RelativeFixedValue(true, -7), false},
        {0x00070080, RelativeFixedValue(true, 7), false},
        {0x7FFF0000FFFF0001, RelativeFixedValue(true, 0xFFFF), false},
    };
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(c.value, OscMessageManager::unpackRelativeFixedValue(c.packed));
        if (c.packsBack)
        {
            EXPECT_EQ(c.packed, OscMessageManager::packRelativeFixedValue(c.value));
        }
    }
}

// The oscillators component on a real backend thread, the engine on its own thread and a running clock.
class OscMessageManagerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Backend::PelUtils::setLocalAppDataPath(scratch / "AppData");
        ASSERT_TRUE(WindowsLib::createFolders(manager.getPresetFolder().getFolderPath()));
        pel.guiWindowHandle = gui.get();
        pel.master.addMessageManager(&manager.getMessageManager());
        pel.master.addMessageManager(&probe);
        pel.master.start();
        pel.engine.initialize(0, false);
    }

    void TearDown() override
    {
        pel.master.stop();
        clock.reset();
        pel.engine.end();
        Backend::PelUtils::setLocalAppDataPath("");
    }

    // Holds a note in the engine, so that every reset the engine performs plays a note-off for it.
    void holdNote()
    {
        std::lock_guard<CriticalSection> guard(pel.engine.getCriticalSection());
        pel.engine.playMidiInternal(EngineTest::makeMessage(MidiMessage::NOTE_ON, 60, 100, 3, 0), false);
    }

    // Waits until the backend thread has handled every earlier post and the engine has applied what it
    // posted; then answers how many resets the engine performed meanwhile (each before a new list).
    int settle()
    {
        const int marker = ++lastMarker;
        EXPECT_TRUE(pel.master.postMessage(ProbeManager::MSG_PROBE, static_cast<uint64_t>(marker), 0));
        EXPECT_TRUE(waitUntil([&] {
            std::lock_guard<std::mutex> guard(pel.player.lock);
            return std::find(pel.player.tempos.begin(), pel.player.tempos.end(), marker) !=
                   pel.player.tempos.end();
        }));
        int resets = 0;
        for (const FakeMidiPlayer::Played& played : pel.player.takePlayed())
        {
            resets += played.message.isNoteOff() ? 1 : 0;
        }
        return resets;
    }

    // One backend request: it reaches the engine with the number of list copies given, after which the
    // engine's oscillators match the backend's.
    void expectEngineCopies(int copies)
    {
        EXPECT_EQ(copies, settle());
        const OscList engineList = pel.engineOscillators();
        const OscList& mine = manager.getOscList();
        ASSERT_EQ(mine.size(), engineList.size());
        for (int id = 0; id < mine.size(); ++id)
        {
            SCOPED_TRACE("oscillator " + std::to_string(id));
            const Oscillator& a = mine.getOscillators()[id];
            const Oscillator& b = engineList.getOscillators()[id];
            EXPECT_EQ(a.type.getType(), b.type.getType());
            EXPECT_EQ(a.speed, b.speed);
            EXPECT_EQ(a.min, b.min);
            EXPECT_EQ(a.max, b.max);
            EXPECT_EQ(a.playing, b.playing);
        }
        holdNote();
    }

    bool post(UINT message, uint64_t wParam, int64_t lParam)
    {
        return pel.master.postMessage(message, wParam, lParam);
    }

    template <class T> bool postLParam(UINT message, std::unique_ptr<T> payload)
    {
        if (!post(message, 0, static_cast<int64_t>(reinterpret_cast<intptr_t>(payload.get()))))
        {
            return false;
        }
        payload.release();
        return true;
    }

    // What the backend posted to the GUI window; the values that the playing oscillators post are left out.
    Texts guiTexts()
    {
        Texts texts;
        for (const std::string& text : gui.takeTexts())
        {
            if (text.compare(0, 6, "value ") != 0)
            {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::vector<int> types()
    {
        std::vector<int> result;
        for (const Oscillator& oscillator : manager.getOscList().getOscillators())
        {
            result.push_back(oscillator.type.getType());
        }
        return result;
    }

    ScratchFolder scratch;
    GuiWindow gui;
    OscPel pel;
    OscManager manager{pel};
    ProbeManager probe{pel.master, pel};
    std::unique_ptr<OscClockThread> clock = std::make_unique<OscClockThread>(pel.engine);
    int lastMarker = 5000;
};

TEST_F(OscMessageManagerTest, EveryMessageIsHandledOnTheBackendThreadWithItsEngineCopy)
{
    OscMessageManager& messages = manager.getMessageManager();
    EXPECT_FALSE(messages.wantMessage(WM_APP + 2699));
    EXPECT_TRUE(messages.wantMessage(WM_APP + 2700));
    EXPECT_TRUE(messages.wantMessage(WM_APP + 2712));
    EXPECT_FALSE(messages.wantMessage(WM_APP + 2713));
    holdNote();

    // The first and last numbers of the block carry nothing.
    ASSERT_TRUE(post(OscMessageManager::MSG_FIRST, 1, 2));
    ASSERT_TRUE(post(OscMessageManager::MSG_LAST, 1, 2));
    expectEngineCopies(0);

    OscList three;
    for (int type : {OscillatorType::SINE, OscillatorType::SAWTOOTH, OscillatorType::PULSE})
    {
        Oscillator oscillator = makeOscillator(type, 0, 127, 480);
        oscillator.speedMode = TimeIntervalType(TimeIntervalType::NOTE_INTERVAL);
        three.addOscillator(oscillator);
    }
    messages.postSetOscillators(three);
    expectEngineCopies(1);
    EXPECT_EQ(3, manager.getOscList().size());
    EXPECT_TRUE(guiTexts().empty());

    // An update with echo: the GUI gets the whole list too.
    auto updates = std::make_unique<std::vector<Oscillator>>();
    updates->push_back(makeOscillator(OscillatorType::TRIANGLE, 10, 20, 960));
    updates->back().id = 1;
    ASSERT_TRUE(pel.master.postPayload(OscMessageManager::MSG_UPDATE_OSCILLATORS, std::move(updates), 1));
    expectEngineCopies(1);
    EXPECT_EQ((std::vector<int>{OscillatorType::SINE, OscillatorType::TRIANGLE, OscillatorType::PULSE}),
              types());
    EXPECT_EQ((Texts{"list"}), guiTexts());

    // A selection preset, appended.
    ScratchFolder::writeFile(
        manager.getPresetFolder().getPresetPath("Two"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Oscillators merge=\"true\">\r\n"
        "\t<Oscillator type=\"random\" speedMode=\"ppq\"/>\r\n\t<Oscillator type=\"saw\"/>\r\n"
        "</Oscillators>\r\n");
    manager.getPresetFolder().getList().addOrUpdate(PresetInfo("Two", true));
    ASSERT_TRUE(postLParam(OscMessageManager::MSG_LOAD_PRESET, std::make_unique<std::string>("Two")));
    expectEngineCopies(1);
    EXPECT_EQ((std::vector<int>{OscillatorType::SINE, OscillatorType::TRIANGLE, OscillatorType::PULSE,
                                OscillatorType::RANDOM, OscillatorType::SAWTOOTH}),
              types());
    EXPECT_EQ((Texts{"list"}), guiTexts());

    // The selection stays in the backend.
    messages.postSetSelectedOscillators({0, 4, 9});
    expectEngineCopies(0);
    EXPECT_TRUE(manager.getOscList().find(0)->selected);
    EXPECT_FALSE(manager.getOscList().find(1)->selected);
    EXPECT_TRUE(manager.getOscList().find(4)->selected);

    // A start box of a selected oscillator starts the whole selection.
    ASSERT_TRUE(post(OscMessageManager::MSG_CHANGE_PLAYING,
                     OscMessageManager::packSelectType(SelectType(SelectType::BY_INDEX, 4)),
                     OnOffToggle::ON));
    expectEngineCopies(0);
    EXPECT_EQ((Texts{"playing 0 1", "playing 4 1"}), guiTexts());

    // Speeds: a relative step of an oscillator alone, a fixed one of the selection, then all from a MIDI
    // value.
    ASSERT_TRUE(post(OscMessageManager::MSG_CHANGE_SPEED, 2,
                     OscMessageManager::packRelativeFixedValue(RelativeFixedValue(true, 1))));
    ASSERT_TRUE(post(OscMessageManager::MSG_CHANGE_SPEED, 0,
                     OscMessageManager::packRelativeFixedValue(RelativeFixedValue(false, 1000))));
    expectEngineCopies(0);
    EXPECT_EQ(360, manager.getOscList().find(2)->speed);
    EXPECT_EQ(1000, manager.getOscList().find(4)->speed);
    EXPECT_EQ((Texts{"speed 2 360", "speed 0 1000", "speed 4 1000"}), guiTexts());
    ASSERT_TRUE(post(OscMessageManager::MSG_SET_SPEED_FROM_MIDI,
                     OscMessageManager::packSelectType(SelectType(SelectType::ALL)), 126));
    expectEngineCopies(0);
    // The log scale for the one in tick mode, note lengths for the others.
    EXPECT_EQ((std::vector<int>{40, 40, 40, 42, 40}),
              (std::vector<int>{manager.getOscList().find(0)->speed, manager.getOscList().find(1)->speed,
                                manager.getOscList().find(2)->speed, manager.getOscList().find(3)->speed,
                                manager.getOscList().find(4)->speed}));
    EXPECT_EQ((Texts{"speed 0 40", "speed 1 40", "speed 2 40", "speed 3 42", "speed 4 40"}), guiTexts());

    ASSERT_TRUE(post(OscMessageManager::MSG_SET_SPEED_MODE, 1, TimeIntervalType::TICKS));
    expectEngineCopies(0);
    EXPECT_EQ(TimeIntervalType::TICKS, manager.getOscList().find(1)->speedMode.getType());
    EXPECT_EQ((Texts{"mode 1 1"}), guiTexts());

    // Preset files: saved from the selection, renamed, deleted; none of it reaches the engine. The screen is
    // told what was saved.
    messages.postSavePreset("Saved", {1, 3});
    messages.postRenamePreset("Saved", "Kept");
    messages.postDeletePreset("Two");
    expectEngineCopies(0);
    const PresetList& presets = manager.getPresetFolder().getList();
    ASSERT_EQ(1u, presets.size());
    EXPECT_EQ("Kept", presets[0].name);
    EXPECT_TRUE(presets[0].merge);
    EXPECT_TRUE(ScratchFolder::isFile(manager.getPresetFolder().getPresetPath("Kept")));
    EXPECT_FALSE(ScratchFolder::isFile(manager.getPresetFolder().getPresetPath("Two")));
    EXPECT_EQ((Texts{"preset 0 Saved merge"}), guiTexts());
}

TEST_F(OscMessageManagerTest, PayloadsOfPostsAfterTheBackendStoppedAreNotLeftBehind)
{
    pel.master.stop();
    OscMessageManager& messages = manager.getMessageManager();
    messages.postSetOscillators(OscList());
    messages.postSavePreset("Late", {});
    messages.postRenamePreset("a", "b");
    messages.postDeletePreset("a");
    messages.postSetSelectedOscillators({1});
    EXPECT_TRUE(manager.getOscList().empty());
    EXPECT_TRUE(manager.getPresetFolder().getList().empty());
}

}  // namespace
}  // namespace OscMessageManagerTest
