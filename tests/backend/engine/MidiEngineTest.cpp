/*
 * Tests the MIDI engine against a fake player, driving it by hand with playTimeSlice calls and
 * reading back what the player received. They cover converting milliseconds to ticks, when queued
 * messages play within slices, and the clock skipping, running backwards or wrapping. They also
 * cover routing through layers, ports, zones and controls, and forwarding calls to the player.
 * Untimed messages drained in one slice play at the first tick of the next slice, while timed ones
 * play on their own tick. Slices of 5000 ticks or more process nothing.
 */
#include "backend/engine/MidiEngine.h"

#include "EngineTestSupport.h"
#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/oscillators/OscList.h"
#include "backend/zones/Zone.h"

#include <climits>
#include <gtest/gtest.h>

namespace MidiEngineTest
{
using namespace EngineTest;

namespace
{
// A message with its own output and channel: it skips the layers.
PelMidiMessage direct(MidiMessage::MessageType type, int d1, int d2, char output = 1, char channel = 2,
                      char zone = -1, int32_t tick = -1)
{
    // The seventh argument of makeMessage is left at -1. A tick of -1 leaves the message untimed,
    // so the tests below see it play at the first tick of the slice after the one that drained it.
    return makeMessage(type, d1, d2, output, channel, zone, -1, tick);
}

// One played message as text from describe, paired with the tick the player recorded; int64_t
// holds the ticks past INT32_MAX that the wrap test expects.
struct Played
{
    std::string text;
    int64_t tick;
};

}  // namespace

class MidiEngineTiming : public EngineFixture
{
  protected:
    // Empties the player's record, so each call returns only what played since the last take; the
    // tests depend on this to check slice by slice.
    std::vector<Played> takeTimed()
    {
        std::vector<Played> result;
        for (const FakeMidiPlayer::Played& played : player.takePlayed())
        {
            result.push_back(Played{describe(played.message), played.tick});
        }
        return result;
    }
};

// The results fit an offset of 50000000 plus round-to-nearest of ms × bpm × 480 / 60000. For
// example, 10 ms at 60 bpm gives 4.8, which becomes 5, while 0.5 ms at 120 bpm gives 0.48, which
// becomes 0.
TEST(MidiEngineStatic, Milliseconds2PpqRoundsAndOffsets)
{
    // 120 bpm: one quarter note (480 ticks) every 500 ms.
    EXPECT_EQ(50000000 + 480, MidiEngine::milliseconds2Ppq(500.0, 120));
    EXPECT_EQ(50000000 + 10, MidiEngine::milliseconds2Ppq(10.0, 120));  // 9.6 rounds up
    EXPECT_EQ(50000000 + 1, MidiEngine::milliseconds2Ppq(0.55, 120));   // 0.528
    EXPECT_EQ(50000000, MidiEngine::milliseconds2Ppq(0.5, 120));        // 0.48
    EXPECT_EQ(50000000 + 5, MidiEngine::milliseconds2Ppq(10.0, 60));    // 4.8
    EXPECT_EQ(50000000, MidiEngine::milliseconds2Ppq(0.0, 250));
}

// An untimed message posted between slices is not played by the next slice; that slice only drains
// it, so playing it takes a second slice.
TEST_F(MidiEngineTiming, QueuedMessagePlaysAtFirstTickOfTheSliceAfterItsDrain)
{
    engine.playTimeSlice(1000, 1010);
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 60, 100));

    engine.playTimeSlice(1010, 1020);  // drains it with tick 1020
    EXPECT_TRUE(takeTimed().empty());
    // Still counted as queued after the drain, until it is played.
    EXPECT_EQ(1u, engine.getQueuedMessageCount());

    // Played at 1020, the first tick of this slice, which equals the drain tick from the previous
    // slice.
    engine.playTimeSlice(1020, 1030);
    const std::vector<Played> played = takeTimed();
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ("on 60 100 o1 c2", played[0].text);
    EXPECT_EQ(1020, played[0].tick);
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
}

// Both messages drain in the first slice and play at 1010 in the second. The recorded values, 0, 2
// and 2, match the number of messages played by the end of each slice, including the skipped third
// slice.
TEST_F(MidiEngineTiming, EverySliceEndsWithThePlayerToldAfterItsMessages)
{
    // The host holds a slice's messages for its pipe until told the slice has ended.
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 60, 100));
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 64, 100));
    engine.playTimeSlice(1000, 1010);
    engine.playTimeSlice(1010, 1020);
    // A slice too long to process still ends.
    engine.playTimeSlice(1020, 1020 + 6000);
    // The third slice spans 6000 ticks, beyond the 5000-tick limit, yet it still reports its end.
    EXPECT_EQ(player.takeSliceEnds(), (std::vector<size_t>{0, 2, 2}));
}

// Slices whose start equals their end process no tick. Here the message waits through both and is
// played at 1000, the first tick of the first slice that processes one.
TEST_F(MidiEngineTiming, EmptySliceProcessesNoTickAndMessagesWait)
{
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 60, 100));
    engine.playTimeSlice(1000, 1000);
    engine.playTimeSlice(1000, 1000);
    EXPECT_TRUE(takeTimed().empty());

    engine.playTimeSlice(1000, 1001);
    const std::vector<Played> played = takeTimed();
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(1000, played[0].tick);
}

// Timed messages posted before a slice play in that same slice at their own tick, as long as the
// slice is shorter than 5000 ticks.
TEST_F(MidiEngineTiming, TimedMessagesPlayOnTheirTickWithinTheSliceLimit)
{
    struct Case
    {
        const char* name;
        int32_t sliceLength;
        bool played;
    };
    // The limit sits between 4999, where the slice is played, and 5000, where it is skipped.
    const Case cases[] = {
        {"4999 ticks processes every tick", 4999, true},
        {"5000 ticks processes nothing", 5000, false},
        {"far beyond the limit processes nothing", 100000, false},
    };
    // Each case starts past the ticks of the previous one so the clock only moves forward, for
    // example 10000, then 20098, then 30198.
    int32_t start = 10000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The message is timed for the slice's last tick, so it only plays if every tick is
        // processed.
        const int32_t lastTick = start + c.sliceLength - 1;
        engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 61, 90, 1, 2, -1, lastTick));
        engine.playTimeSlice(start, start + c.sliceLength);
        std::vector<Played> played = takeTimed();
        if (c.played)
        {
            ASSERT_EQ(1u, played.size());
            EXPECT_EQ(lastTick, played[0].tick);
        }
        else
        {
            EXPECT_TRUE(played.empty());
            // Nothing is stranded: the next slice plays it at its first tick.
            engine.playTimeSlice(start + c.sliceLength, start + c.sliceLength + 10);
            played = takeTimed();
            ASSERT_EQ(1u, played.size());
            EXPECT_EQ(start + c.sliceLength, played[0].tick);
        }
        // The step of two slice lengths plus 100 stays clear of the follow-up slice used in the
        // skipped cases.
        start += 2 * c.sliceLength + 100;
    }
}

// A note-off that was drained just before a skipped slice must still play afterwards, or the note
// would stay held forever.
TEST_F(MidiEngineTiming, NoteOffQueuedBeforeASkippedSliceIsNotLeftBehind)
{
    engine.playTimeSlice(100, 110);
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 60, 100));
    engine.playTimeSlice(110, 120);
    engine.playTimeSlice(120, 130);
    // The note-on drained at 120 played in the 120-130 slice, so the note is held once.
    EXPECT_EQ(1, engine.getNoteCount(1, 2, 60));

    engine.postPlayMidi(direct(MidiMessage::NOTE_OFF, 60, 0));
    engine.playTimeSlice(130, 140);   // drained with tick 140
    engine.playTimeSlice(140, 9000);  // skipped: too long
    // The skipped slice of 8860 ticks neither played the note-off nor dropped it.
    EXPECT_EQ(1, engine.getNoteCount(1, 2, 60));

    engine.playTimeSlice(9000, 9010);
    const std::vector<Played> played = takeTimed();
    // The first entry is the note-on played at 120. The note-off comes second and is played at
    // 9000, the first tick of the next processed slice, instead of its drain tick of 140.
    ASSERT_EQ(2u, played.size());
    EXPECT_EQ("off 60 0 o1 c2", played[1].text);
    EXPECT_EQ(9000, played[1].tick);
    EXPECT_EQ(0, engine.getNoteCount(1, 2, 60));
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
}

// A slice whose end lies before its start shows the clock went back. Messages drained in that
// slice are played at once at its start, 5010, in the order they were posted.
TEST_F(MidiEngineTiming, AfterTheClockWentBackDrainedMessagesPlayAtTheFirstProcessedTick)
{
    engine.playTimeSlice(5000, 5010);
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 60, 100));
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 62, 100));
    engine.playTimeSlice(5010, 2000);
    const std::vector<Played> played = takeTimed();
    ASSERT_EQ(2u, played.size());
    EXPECT_EQ("on 60 100 o1 c2", played[0].text);
    EXPECT_EQ(5010, played[0].tick);
    EXPECT_EQ("on 62 100 o1 c2", played[1].text);
    EXPECT_EQ(5010, played[1].tick);
}

// The note-off is drained at 110 and the slice 110-20000 is skipped. When the clock then runs
// backwards from 20000 to 50, the note-off plays at 20000.
TEST_F(MidiEngineTiming, ClockBackAlsoPlaysMessagesFromASkippedSlice)
{
    engine.postPlayMidi(direct(MidiMessage::NOTE_OFF, 60, 0));
    engine.playTimeSlice(100, 110);    // drained with tick 110
    engine.playTimeSlice(110, 20000);  // skipped
    engine.playTimeSlice(20000, 50);   // the clock went back
    const std::vector<Played> played = takeTimed();
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(20000, played[0].tick);
}

// An arpeggiated note and a sawtooth controller sweep run across the point where the host's 32-bit
// clock position turns negative. The engine must go on counting ticks past INT32_MAX without
// losing its beat.
TEST_F(MidiEngineTiming, PlayingGoesOnAcrossTheWrapOfTheClockPosition)
{
    Layer arpeggiated;
    arpeggiated.output = 1;
    arpeggiated.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("UpArpeggio"));
    arpeggiated.getArpeggio()->setLength(240);
    setLayers({arpeggiated});
    Backend::Oscillators::Oscillator sweep;
    sweep.type = OscillatorType(OscillatorType::SAWTOOTH);
    sweep.speed = 480;
    sweep.detail = 1;
    sweep.midiMessage = MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 0, 0);
    sweep.output = 2;
    sweep.channel = 0;
    sweep.playing = true;
    engine.setOscList(Backend::Oscillators::OscList({sweep}));

    // The host's clock in slices of 10 ticks: its 32-bit position wraps to negative after INT32_MAX.
    const int64_t wrap = int64_t{INT32_MAX} + 1;
    // Starts 2000 ticks before the wrap, so about 200 slices run before it.
    int64_t position = wrap - 2000;
    // Keeps the low 32 bits, as the host's clock does. For example, wrap itself (2147483648)
    // becomes INT32_MIN, and wrap + 10 becomes INT32_MIN + 10.
    const auto clock = [](int64_t tick) { return static_cast<int32_t>(static_cast<uint32_t>(tick)); };
    const auto runUntil = [&](int64_t end) {
        // position is captured by reference, so each runUntil call picks up where the previous one
        // stopped.
        for (; position < end; position += 10)
        {
            engine.playTimeSlice(clock(position), clock(position + 10));
        }
    };
    engine.postPlayMidi(noteOn(60, 100));
    // Output 3 with its own channel bypasses the arpeggio layer.
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 70, 100, 3, 0));
    runUntil(wrap + 500);
    // Posted when position reaches wrap + 500. The slice from wrap + 500 to wrap + 510 drains it,
    // and the following slice plays it at wrap + 510.
    engine.postPlayMidi(direct(MidiMessage::NOTE_OFF, 70, 0, 3, 0));
    runUntil(wrap + 3000);
    engine.postPlayMidi(noteOff(60, 0));
    runUntil(wrap + 4000);

    std::vector<int64_t> arpeggioTicks;
    std::vector<int64_t> sweepTicks;
    int64_t noteOff70 = -1;
    // Sorts the played messages into arpeggio presses, sweep controllers, and the one note-off for
    // 70.
    for (const Played& played : takeTimed())
    {
        if (played.text == "on 60 100 o1 c0")
        {
            arpeggioTicks.push_back(played.tick);
        }
        else if (played.text.compare(0, 5, "cc 7 ") == 0)
        {
            sweepTicks.push_back(played.tick);
        }
        else if (played.text == "off 70 0 o3 c0")
        {
            noteOff70 = played.tick;
        }
    }
    // The arpeggio keeps its beat through the wrap.
    ASSERT_GE(arpeggioTicks.size(), 9u);
    // The arpeggio runs until the note-off for 60, posted at wrap + 3000, so its last press lies
    // well past the wrap.
    EXPECT_GT(arpeggioTicks.back(), wrap + 2000);
    for (size_t i = 1; i < arpeggioTicks.size(); ++i)
    {
        // Every gap must be 480 ticks, including the one across the wrap.
        EXPECT_EQ(480, arpeggioTicks[i] - arpeggioTicks[i - 1]) << "step " << i;
    }
    // The oscillator sweeps on without a gap.
    ASSERT_FALSE(sweepTicks.empty());
    EXPECT_GT(sweepTicks.back(), wrap + 3900);
    for (size_t i = 1; i < sweepTicks.size(); ++i)
    {
        // A gap of at most 10 ticks means at least one sweep message per slice, even across the
        // wrap.
        EXPECT_LE(sweepTicks[i] - sweepTicks[i - 1], 10) << "at tick " << sweepTicks[i];
    }
    // A message queued after the wrap plays at the first tick of the slice after its drain; nothing sticks.
    EXPECT_EQ(wrap + 510, noteOff70);
    EXPECT_EQ(0, engine.getNoteCount(3, 0, 70));
    EXPECT_EQ(0, engine.getNoteCount(1, 0, 60));
    // A last step tick of -1 shows the arpeggio stopped once its only note was released.
    EXPECT_EQ(-1, engine.getLayers()[0].getLayer().getArpeggio()->getLastStepTick());
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
}

// Timed messages play by their tick, not by the order they were posted. Untimed ones follow the
// drain-then-next-slice rule.
TEST_F(MidiEngineTiming, MessagesKeepTheirOrderWhenSomeWait)
{
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 70, 1, 1, 2, -1, 1005));
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 71, 1));
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 72, 1, 1, 2, -1, 1002));
    // This slice plays 72 at 1002 and 70 at 1005, and only drains 71.
    engine.playTimeSlice(1000, 1010);
    // Posted after the first slice, so it is drained in the second and plays at 1020 in the third.
    engine.postPlayMidi(direct(MidiMessage::NOTE_ON, 73, 1));
    engine.playTimeSlice(1010, 1020);
    engine.playTimeSlice(1020, 1030);
    const std::vector<Played> played = takeTimed();
    ASSERT_EQ(4u, played.size());
    EXPECT_EQ("on 72 1 o1 c2", played[0].text);
    EXPECT_EQ(1002, played[0].tick);
    EXPECT_EQ("on 70 1 o1 c2", played[1].text);
    EXPECT_EQ(1005, played[1].tick);
    EXPECT_EQ("on 71 1 o1 c2", played[2].text);
    EXPECT_EQ(1010, played[2].tick);
    EXPECT_EQ("on 73 1 o1 c2", played[3].text);
    EXPECT_EQ(1020, played[3].tick);
}

// A message that names an output or channel of its own skips the layers. A message that names
// neither goes through the layer, which here transposes by 12 and sends to output 2.
TEST_F(EngineFixture, OwnOutputOrChannelBypassesTheLayers)
{
    Layer transposing;
    transposing.transpose = RelativeFixedValue(true, 12);
    transposing.output = 2;
    setLayers({transposing});

    // Own output and own channel: played exactly as given.
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, 1, 2));
    engine.playMidi(makeMessage(MidiMessage::NOTE_ON, 61, 100, 3, -1));  // own output, default channel
    engine.playMidi(makeMessage(MidiMessage::NOTE_ON, 62, 100, -1, 5));  // default output, own channel
    engine.playMidi(noteOn(63, 100));                                    // through the layer
    EXPECT_EQ((Texts{"on 60 100 o1 c2", "on 61 100 o3 c0", "on 62 100 o0 c5", "on 75 100 o2 c0"}),
              takePlayed());
}

// A soloed layer plays even when it is also muted, and it silences the layer without solo. Without
// any solo, a muted layer stays silent.
TEST_F(EngineFixture, SoloBeatsMute)
{
    Layer soloedAndMuted;
    soloedAndMuted.solo = true;
    soloedAndMuted.mute = true;
    soloedAndMuted.output = 1;
    Layer plain;
    plain.output = 2;
    Layer muted;
    muted.mute = true;
    muted.output = 3;

    setLayers({soloedAndMuted, plain});
    engine.playMidi(noteOn(60, 100));
    EXPECT_EQ((Texts{"on 60 100 o1 c0"}), takePlayed());

    setLayers({plain, muted});
    engine.playMidi(noteOn(60, 100));
    EXPECT_EQ((Texts{"on 60 100 o2 c0"}), takePlayed());
}

TEST_F(EngineFixture, MessagesToMissingOrDisabledPortsGoNowhere)
{
    // Three ports, 0 to 2, with the last one disabled.
    std::vector<Backend::MidiEngine::MidiOutputPort> ports = enabledPorts(3);
    ports[2].enabled = false;
    engine.setMidiOutputPorts(ports);

    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, 3, 0));     // beyond the list
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, 2, 0));     // disabled
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, 127, 0));   // far beyond
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, -2, 0));    // output byte 254
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, -128, 0));  // output byte 128
    // None of the five were played or counted as held notes.
    EXPECT_TRUE(takePlayed().empty());
    EXPECT_EQ(0, engine.getNoteCount(3, 0, 60));

    // With no default output, neither an untimed controller without an output nor a layer left on
    // its default output reaches the player.
    engine.setDefaultMidiOutput(-1);  // no default output
    engine.playMidi(makeMessage(MidiMessage::CONTROLLER_CHANGE, 7, 100, -1, 0));
    Layer layerToDefault;
    setLayers({layerToDefault});
    engine.playMidi(noteOn(60, 100));
    EXPECT_TRUE(takePlayed().empty());
}

// Channels outside 0 to 15, such as 16 and -2, are dropped rather than wrapped or clamped.
TEST_F(EngineFixture, ChannelAndOutputBytesOutsideTheirRangeAreDropped)
{
    PelMidiMessage badChannel = direct(MidiMessage::CONTROLLER_CHANGE, 7, 1);
    Backend::MidiEngine::MidiMessage raw(MidiMessage::CONTROLLER_CHANGE, 7, 1, 0);
    raw.setChannel(16);
    badChannel.setMidiMessage(raw);
    engine.playMidi(badChannel);
    raw.setChannel(-2);
    badChannel.setMidiMessage(raw);
    engine.playMidi(badChannel);
    EXPECT_TRUE(takePlayed().empty());
}

TEST_F(EngineFixture, ControllerForAnOutputWithTheDefaultChannelLeavesOnChannelZero)
{
    // Output 1 with the default channel is played on channel 0.
    engine.playMidi(makeMessage(MidiMessage::CONTROLLER_CHANGE, 7, 99, 1, -1));
    EXPECT_EQ((Texts{"cc 7 99 o1 c0"}), takePlayed());
}

// The control follower is told about every controller sent to an output. A controller that used
// the default channel is marked "dc" in its report.
TEST_F(EngineFixture, ControllersToAnOutputReachTheControlsAsTheyWereAddressed)
{
    struct Follower final : Backend::MidiEngine::ControlFollower
    {
        void postUpdateFromMidi(const PelMidiMessage& message) override
        {
            reports.push_back(describe(message));
        }
        Texts reports;
    } follower;
    // The follower is a local object, so it is set here and cleared again before the end of the
    // test.
    engine.setControlFollower(&follower);
    engine.playMidi(makeMessage(MidiMessage::CONTROLLER_CHANGE, 7, 99, 1, -1));
    engine.playMidi(makeMessage(MidiMessage::CONTROLLER_CHANGE, 7, 98, 1, 0));
    engine.playMidi(makeMessage(MidiMessage::CONTROLLER_CHANGE, 7, 97, 1, 3));
    engine.playMidi(makeMessage(MidiMessage::NOTE_ON, 60, 100, 1, -1));
    // Cleared before the local follower goes out of scope, so the engine is left no pointer to it.
    engine.setControlFollower(nullptr);
    // A control on the default channel follows only the first; notes are never reported.
    EXPECT_EQ((Texts{"cc 7 99 o1 c0 dc", "cc 7 98 o1 c0", "cc 7 97 o1 c3"}), follower.reports);
}

// Each note-on stores the transposition its zone gave it, and the matching note-off reuses that
// value. Changing the zone in between does not split the note.
TEST_F(EngineFixture, ZoneTranspositionIsRememberedPerNote)
{
    Backend::Zones::Zone zone3;
    zone3.id = 3;
    zone3.transpose = 12;
    engine.setZoneMap({zone3});

    // Zone 3 is at +12, so 60 leaves as 72.
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, 1, 0, 3));
    zone3.transpose = 0;
    engine.setZone(zone3);
    // Zone 3 is now at 0, yet the note-off still ends 72.
    engine.playMidi(direct(MidiMessage::NOTE_OFF, 60, 0, 1, 0, 3));
    engine.playMidi(direct(MidiMessage::NOTE_ON, 61, 100, 1, 0, 3));
    engine.playMidi(direct(MidiMessage::NOTE_OFF, 59, 0, 1, 0, 3));   // no note-on: unchanged
    // Zone 4 is not in the map, so the note passes unchanged.
    engine.playMidi(direct(MidiMessage::NOTE_ON, 60, 100, 1, 0, 4));  // zone without runtime
    EXPECT_EQ(
        (Texts{"on 72 100 o1 c0", "off 72 0 o1 c0", "on 61 100 o1 c0", "off 59 0 o1 c0", "on 60 100 o1 c0"}),
        takePlayed());

    // A new map's transposition takes the next Note On; the held note ends where it went.
    engine.playMidi(direct(MidiMessage::NOTE_ON, 50, 100, 1, 0, 3));
    zone3.transpose = 5;
    engine.setZoneMap({zone3});
    // This ends 50 as it was played, even though the new map has +5.
    engine.playMidi(direct(MidiMessage::NOTE_OFF, 50, 0, 1, 0, 3));
    // A zone that is not in the map is not added by setZone.
    Backend::Zones::Zone zone7;
    zone7.id = 7;
    zone7.transpose = 1;
    engine.setZone(zone7);
    engine.playMidi(direct(MidiMessage::NOTE_ON, 50, 100, 1, 0, 7));
    EXPECT_EQ((Texts{"on 50 100 o1 c0", "off 50 0 o1 c0", "on 50 100 o1 c0"}), takePlayed());
}

// Sending a zone map again ends the notes held through transposition at once. The later explicit
// note-offs for them therefore play nothing, so each expected list starts with the two
// map-triggered note-offs followed by one fresh press in zone 3.
TEST_F(EngineFixture, HeldTransposedNotesEndWhenTheZoneMapComesAgain)
{
    // Zone 3 transposes by +12 and zone 5 by -12; each case holds 60 in both, then sends a new map.
    struct Case
    {
        const char* name;
        int zone3Transpose;  // below -128: zone 3 is not in the new map
        Texts expected;
    };
    const Case cases[] = {
        {"the same map again", 12, {"off 72 0 o0 c0", "off 48 0 o0 c0", "on 72 100 o0 c0", "off 72 0 o0 c0"}},
        {"zone 3 with a new transposition",
         7,
         {"off 72 0 o0 c0", "off 48 0 o0 c0", "on 67 100 o0 c0", "off 67 0 o0 c0"}},
        {"zone 3 left the map",
         -1000,
         {"off 72 0 o0 c0", "off 48 0 o0 c0", "on 60 100 o0 c0", "off 60 0 o0 c0"}},
    };
    Layer plainLayer;
    plainLayer.output = -1;
    // Output -1 sends the layer to the default output, 0 in these results.
    setLayers({plainLayer});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Backend::Zones::Zone zone3;
        zone3.id = 3;
        zone3.transpose = 12;
        Backend::Zones::Zone zone5;
        zone5.id = 5;
        zone5.transpose = -12;
        engine.setZoneMap({zone3, zone5});
        engine.playMidi(noteOn(60, 100, 3));
        engine.playMidi(noteOn(60, 100, 5));
        // 60 + 12 = 72 in zone 3 and 60 - 12 = 48 in zone 5.
        EXPECT_EQ((Texts{"on 72 100 o0 c0", "on 48 100 o0 c0"}), takePlayed());

        // -1000 marks the case where zone 3 is removed from the new map.
        if (c.zone3Transpose < -128)
        {
            engine.setZoneMap({zone5});
        }
        else
        {
            // The cast fits the transposition into the zone's char field.
            zone3.transpose = static_cast<char>(c.zone3Transpose);
            engine.setZoneMap({zone3, zone5});
        }
        // These note-offs find no held note left, since the new map already ended both.
        engine.playMidi(noteOff(60, 0, 3));
        engine.playMidi(noteOff(60, 0, 5));
        // The next press in zone 3 plays by the new map.
        engine.playMidi(noteOn(60, 100, 3));
        engine.playMidi(noteOff(60, 0, 3));
        EXPECT_EQ(c.expected, takePlayed());
        // No held count remains for either transposed note.
        EXPECT_EQ(0, engine.getNoteCount(0, 0, 72));
        EXPECT_EQ(0, engine.getNoteCount(0, 0, 48));
    }

    // A zone that left the map stays out of it: setZone does not bring it back.
    Backend::Zones::Zone zone3;
    zone3.id = 3;
    zone3.transpose = 2;
    engine.setZone(zone3);
    engine.playMidi(noteOn(60, 100, 3));
    EXPECT_EQ((Texts{"on 60 100 o0 c0"}), takePlayed());
}

// A transposed note outside 0 to 127 is moved by whole octaves until it fits. For example, 127 +
// 127 = 254 minus 11 octaves (132) gives 122, and 0 - 128 = -128 plus 132 gives 4.
TEST_F(EngineFixture, ZoneTranspositionFoldsIntoTheNoteRange)
{
    struct Case
    {
        const char* name;
        int transpose;
        int note;
        int expected;
    };
    const Case cases[] = {
        {"+5 on 125 folds to 118", 5, 125, 118},     {"-5 on 2 folds to 9", -5, 2, 9},
        {"+127 on 127 folds to 122", 127, 127, 122}, {"-128 on 0 folds to 4", -128, 0, 4},
        {"-12 on 12 reaches 0", -12, 12, 0},         {"+0 keeps 127", 0, 127, 127},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Backend::Zones::Zone zone;
        zone.id = 1;
        zone.transpose = static_cast<char>(c.transpose);
        engine.setZoneMap({zone});
        engine.playMidi(direct(MidiMessage::NOTE_ON, c.note, 1, 1, 0, 1));
        engine.playMidi(direct(MidiMessage::NOTE_OFF, c.note, 0, 1, 0, 1));
        const std::string n = std::to_string(c.expected);
        EXPECT_EQ((Texts{"on " + n + " 1 o1 c0", "off " + n + " 0 o1 c0"}), takePlayed());
    }
}

// With a minimum velocity of 64, a note-off carrying velocity 0 would fall outside the range. It
// takes its note-on's velocity of 100 instead.
TEST_F(EngineFixture, NoteOffTakesItsNoteOnVelocityWhenALayerHasAVelocityRange)
{
    Layer loud;
    loud.minVelocity = 64;
    loud.output = 1;
    setLayers({loud});

    engine.playMidi(noteOn(60, 100));
    engine.playMidi(noteOff(60, 0));
    // With no stored note-on, the note-off gets velocity 0, so the layer's range drops it.
    engine.playMidi(noteOff(61, 90));  // never pressed: velocity 0, outside the range
    EXPECT_EQ((Texts{"on 60 100 o1 c0", "off 60 100 o1 c0"}), takePlayed());

    // Without a range a note-off keeps its own velocity.
    Layer any;
    any.output = 1;
    setLayers({any});
    engine.playMidi(noteOn(60, 100));
    engine.playMidi(noteOff(60, 7));
    EXPECT_EQ((Texts{"on 60 100 o1 c0", "off 60 7 o1 c0"}), takePlayed());
}

// Layers that end on the same output and channel send a controller only once, even if they differ
// in transposition. A layer on another channel sends its own copy.
TEST_F(EngineFixture, TwoLayersToTheSameOutputAndChannelPlayAControllerOnce)
{
    Layer first;
    first.output = 1;
    Layer second = first;
    second.transpose = RelativeFixedValue(true, 5);
    Layer otherChannel = first;
    otherChannel.channel = 3;
    Layer otherZone = first;
    // This layer belongs to zone 4 and so plays nothing for the controller from zone 2.
    otherZone.zone = 4;
    otherZone.output = 2;
    setLayers({first, second, otherChannel, otherZone});

    engine.playMidi(makeMessage(MidiMessage::CONTROLLER_CHANGE, 1, 64, -1, -1, 2));
    EXPECT_EQ((Texts{"cc 1 64 o1 c0", "cc 1 64 o1 c3"}), takePlayed());
}

// setStartTime only takes effect while the start time is -1. updateStartTime with no running
// arpeggio and sendReset both put it back to -1.
TEST_F(EngineFixture, StartTimeIsSetOnlyWhileThereIsNone)
{
    EXPECT_EQ(-1, engine.getStartTime());
    engine.setStartTime(500);
    engine.setStartTime(900);
    EXPECT_EQ(500, engine.getStartTime());
    engine.updateStartTime();  // no arpeggio runs
    EXPECT_EQ(-1, engine.getStartTime());
    engine.setStartTime(700);
    engine.sendReset();
    EXPECT_EQ(-1, engine.getStartTime());
}

// Before the first slice, any thread counts as the player thread. Afterwards, only the thread
// whose id matches the player's clock thread id does.
TEST_F(EngineFixture, IsMidiPlayerThreadBeforeAndAfterTheFirstSlice)
{
    // A thread id different from this one, so only the rule that applies before the first slice
    // can make the first check true.
    player.clockThreadId = GetCurrentThreadId() + 1;
    EXPECT_TRUE(engine.isMidiPlayerThread());
    engine.playTimeSlice(0, 0);
    EXPECT_FALSE(engine.isMidiPlayerThread());
    player.clockThreadId = GetCurrentThreadId();
    EXPECT_TRUE(engine.isMidiPlayerThread());
}

// These calls reach the fake player unchanged, and the getTempoSource result comes back from it.
TEST_F(EngineFixture, PlayerOperationsAreForwarded)
{
    engine.setTempo(133);
    engine.setTempoSource(2);
    EXPECT_EQ(2, engine.getTempoSource());
    engine.enableMidiInput(1, true);
    engine.enableMidiOutput(3, false);
    engine.pulseSequencer();
    EXPECT_EQ(std::vector<int>{133}, player.tempos);
    ASSERT_EQ(1u, player.inputSwitches.size());
    EXPECT_EQ(1, player.inputSwitches[0].port);
    ASSERT_EQ(1u, player.outputSwitches.size());
    EXPECT_FALSE(player.outputSwitches[0].on);
    EXPECT_EQ(1, player.pulses);
}

// The layer's arpeggio steps on every processed tick, with one press every 480 ticks. A reset
// clears both the arpeggio and the start time.
TEST_F(MidiEngineTiming, ArpeggiosGetEveryProcessedTickAndStopOnReset)
{
    Layer arpeggiated;
    arpeggiated.output = 1;
    arpeggiated.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("UpArpeggio"));
    arpeggiated.getArpeggio()->setLength(240);
    setLayers({arpeggiated});
    ASSERT_NE(nullptr, engine.getLayers()[0].getLayer().getArpeggio());
    // The engine keeps its own arpeggio object and does not share the pointer with the Layer
    // passed in.
    EXPECT_NE(arpeggiated.getArpeggio(), engine.getLayers()[0].getLayer().getArpeggio());

    engine.postPlayMidi(noteOn(60, 100));
    // 120 slices of 10 ticks, from 1000 to 2200, with no slice skipped or backwards.
    for (int32_t tick = 1000; tick < 2200; tick += 10)
    {
        engine.playTimeSlice(tick, tick + 10);
    }
    std::vector<int32_t> noteOnTicks;
    for (const Played& played : takeTimed())
    {
        if (played.text == "on 60 100 o1 c0")
        {
            noteOnTicks.push_back(played.tick);
        }
    }
    ASSERT_GE(noteOnTicks.size(), 2u);
    EXPECT_EQ(480, noteOnTicks[1] - noteOnTicks[0]);
    EXPECT_GE(engine.getStartTime(), 0);
    EXPECT_GE(engine.getLayers()[0].getLayer().getArpeggio()->getLastStepTick(), 0);

    engine.sendReset();  // the clock stands still here: performed by this thread
    EXPECT_EQ(-1, engine.getStartTime());
    EXPECT_EQ(-1, engine.getLayers()[0].getLayer().getArpeggio()->getLastStepTick());
    // The reset also ended the held arpeggio note.
    EXPECT_EQ(0, engine.getNoteCount(1, 0, 60));
}
}  // namespace MidiEngineTest
