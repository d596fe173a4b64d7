/*
 * Tests the retro track writer, which appends MIDI channel messages as delta-timed track events
 * into a ring of numbered buffer files and exports them as a one-track MIDI file. Each test makes
 * a writer on a fresh RecorderFolder. Most set the clock with setLastEventTime and call
 * openCurrentFile before writeEvent, then read the bytes back through hexOfFile or an export. The
 * tests cover tick conversion, clock wrap and ring rotation. They also cover files left by earlier
 * runs, events cut off mid-write, export file names, and what an export answers when files cannot
 * be written or events were lost.
 */
#include "backend/recorder/RetroTrackWriter.h"

#include "RecorderTestSupport.h"
#include "base/CppLib.h"
#include "base/MidiMessage.h"
#include "base/SaveResult.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace RetroTrackWriterTest
{
using Backend::MidiEngine::MidiMessage;
using RecorderTest::hex;
using RecorderTest::hexOfFile;

namespace
{
// A file size limit far above what these tests write, so the ring never rotates under it.
constexpr int BIG_FILE = 100000;

// The header chunk, the track header with the length, and the tempo event of 5 ms per tick.
std::string midiFileHex(uint32_t trackLength, const std::string& eventsHex)
{
    // The track length goes in as four bytes, most significant first: 47 gives 00 00 00 2F.
    std::string length;
    for (int shift = 24; shift >= 0; shift -= 8)
        length += static_cast<char>((trackLength >> shift) & 0xFF);
    // The tempo event after the length is 7 bytes, which is why callers add 7 to their track
    // lengths.
    std::string text =
        "4D 54 68 64 00 00 00 06 00 00 00 01 00 60 4D 54 72 6B " + hex(length) + " 00 FF 51 03 07 53 00";
    if (!eventsHex.empty())
        text += " " + eventsHex;
    // Every exported track ends with these same 8 closing bytes, the final 8 in each caller's
    // length; an empty eventsHex adds no stray space.
    return text + " 60 B0 78 00 00 FF 2F 00";
}

// Velocity 100 shows up as 64 in the hex, and the channel as the low nibble of the status byte:
// note 60 on channel 3 writes 93 3C 64.
MidiMessage trackNoteOn(int note, int channel = 0)
{
    return MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(note), 100, static_cast<char>(channel));
}

// What the open buffer file 0 holds; the writer goes on appending afterwards.
std::string file0Hex(Backend::Recorder::RetroTrackWriter& writer)
{
    // Closed so the file can be read, then reopened so the next writeEvent appends behind what was
    // read; the per-event checks in the first test depend on this.
    writer.closeCurrentFile();
    const std::string text = hexOfFile(writer.getBufferFileName(0));
    writer.openCurrentFile();
    return text;
}

// What an export answered: "port|file written|result".
std::string answerText(const Backend::Recorder::RetroSaveReport::Port& answer)
{
    return answer.name + "|" + answer.file + "|" + RecorderTest::resultName(answer);
}

// Maps each listed buffer file to the number in front of its name, so ring order can be compared
// as plain numbers.
std::vector<int> numbersOf(const std::vector<std::string>& files)
{
    std::vector<int> numbers;
    for (const std::string& file : files)
        numbers.push_back(Backend::Recorder::RetroTrackWriter::getFileNumber(file));
    return numbers;
}

}  // namespace

class RetroTrackWriterTest : public ::testing::Test
{
  protected:
    // Fresh recorder folder for each test; buffer files land directly in it, as the check of file
    // 0's path in the first test shows.
    RecorderTest::RecorderFolder folder;
};

TEST_F(RetroTrackWriterTest, EventsAreDeltaTimesInFiveMillisecondTicksAndChannelMessagesOnly)
{
    struct Case
    {
        const char* name;
        uint32_t time;
        MidiMessage message;
        const char* bytes;
    };
    // A note-on whose data bytes are above 127, to show that only the low seven bits of each reach
    // the file.
    MidiMessage wide = trackNoteOn(60);
    wide.setD1(static_cast<char>(200));
    wide.setD2(static_cast<char>(255));
    // Times are in ms, and each delta counts from the previous written event: 1016 - 1004 = 12 ms
    // gives 2 ticks, 2299 - 1659 = 640 ms gives 128 ticks as 81 00, and a gap over 7 s is capped
    // at 1400 ticks, 8A 78. The early event resets the time to 12000, so the wide note 399 ms
    // later is 79 ticks, 4F.
    const Case cases[] = {
        {"at the start of recording: delta 0", 1000, trackNoteOn(60, 3), "00 93 3C 64"},
        {"less than 5 ms later: delta 0", 1004, MidiMessage(MidiMessage::NOTE_OFF, 60, 64, 3), "00 83 3C 40"},
        {"12 ms: 2 ticks", 1016, MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 100, 0), "02 B0 07 64"},
        {"the 2 ms left over are not carried: 8 ms is 1 tick", 1024,
         MidiMessage(MidiMessage::PROGRAM_CHANGE, 5, 0, 15), "01 CF 05"},
        {"635 ms: 127 ticks in one byte", 1659, MidiMessage(MidiMessage::CHANNEL_PRESSURE, 1, 0, 0),
         "7F D0 01"},
        {"640 ms: 128 ticks in two bytes", 2299, MidiMessage(MidiMessage::PITCH_BEND, 0, 64, 1),
         "81 00 E1 00 40"},
        {"a 10 s pause is shortened to 7 s", 12299, MidiMessage(MidiMessage::KEY_PRESSURE, 60, 32, 2),
         "8A 78 A2 3C 20"},
        {"stamped before the previous event: a 7 s pause", 12000, trackNoteOn(61), "8A 78 90 3D 64"},
        {"system reset left out", 12399, MidiMessage(MidiMessage::SYSTEM_RESET), ""},
        {"timing tick left out", 12399, MidiMessage(MidiMessage::TIMING_TICK), ""},
        {"system exclusive left out", 12399, MidiMessage(MidiMessage::SYSTEM_EXCLUSIVE, 1, 2, 0), ""},
        {"song position left out", 12399, MidiMessage(MidiMessage::SONG_POSITION, 1, 2, 0), ""},
        {"the empty message left out", 12399, MidiMessage(), ""},
        // Left-out messages do not move the time, the early event does: 399 ms after it.
        {"data bytes lose bit 7", 12399, wide, "4F 90 48 7F"},
    };
    // True keeps named buffer files; 10 is the ring size and BIG_FILE the size limit per file.
    Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
    // The clock is primed so the first event, at 1000, has delta 0.
    writer.setLastEventTime(1000);
    writer.openCurrentFile();
    std::string expected;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        writer.writeEvent(c.message, c.time);
        // Left-out messages add nothing to the expected bytes, so the file must look the same
        // after them as before.
        if (*c.bytes != '\0')
            expected += (expected.empty() ? "" : " ") + std::string(c.bytes);
        // Checked after every event, so a stray byte is tied to the case that wrote it.
        EXPECT_EQ(expected, file0Hex(writer));
    }
    EXPECT_EQ(folder / "0_Synth.tmp", writer.getBufferFileName(0));
}

TEST_F(RetroTrackWriterTest, AWrapOfTheMillisecondClockKeepsTheDelta)
{
    Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
    // 16 ms before the unsigned 32-bit millisecond clock wraps.
    writer.setLastEventTime(0xFFFFFFF0u);
    writer.openCurrentFile();
    // 16 ms up to the wrap and 34 after it: 50 ms, 10 ticks.
    writer.writeEvent(trackNoteOn(60, 0), 34);
    // 34 - 0xFFFFFFF0 in unsigned 32-bit arithmetic is 50 ms, which at 5 ms per tick gives delta
    // 0A.
    EXPECT_EQ("0A 90 3C 64", file0Hex(writer));
}

TEST_F(RetroTrackWriterTest, TheRingRotatesAtTheFileSizeAndKeepsTenFiles)
{
    // Each event is 4 bytes; a file takes events while its size + 10 <= 30: six events.
    Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, 30);
    // Only the third byte of each event, the note number, is checked below, so the deltas do not
    // matter here.
    writer.openCurrentFile();
    std::string all;
    for (int i = 0; i < 72; ++i)
    {
        writer.writeEvent(trackNoteOn(i), 0);
        // Six 4-byte events fill 24 bytes, and the ring still has only file 0.
        if (i == 5)
        {
            EXPECT_EQ(std::vector<int>{0}, numbersOf(writer.listFiles()));
        }
        // The seventh event does not fit, since 24 + 10 > 30: the full file moves to number 1 and
        // a new file 0 takes the event.
        if (i == 6)
        {
            EXPECT_EQ((std::vector<int>{1, 0}), numbersOf(writer.listFiles()));
            EXPECT_EQ(24u, ScratchFolder::readFile(folder / "1_Synth.tmp").size());
        }
    }
    // Closed so the newest file can be read whole.
    writer.closeCurrentFile();
    EXPECT_EQ(10, writer.getUsedFiles());
    // 72 events at six per file fill twelve files; with ten kept, the listing runs oldest first,
    // highest number first.
    EXPECT_EQ((std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), numbersOf(writer.listFiles()));
    // The oldest two files' worth (events 0..11) went; oldest first, the rest are in order.
    std::string kept;
    for (const std::string& file : writer.listFiles())
        kept += ScratchFolder::readFile(file);
    ASSERT_EQ(60u * 4, kept.size());
    // Byte 2 of each event is its note number, equal to the loop index, so the oldest kept event
    // is note 12.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(12 + i, kept[static_cast<size_t>(i) * 4 + 2]) << "event " << i;
}

TEST_F(RetroTrackWriterTest, BufferFilesOfAnEarlierRunAreContinued)
{
    // Each holds one whole event: a program change to its own number.
    for (int number = 0; number < 12; ++number)
        ScratchFolder::writeFile(folder / (std::to_string(number) + "_Synth.tmp"),
                                 std::string("\x00\xC0", 2) + char(number));
    // Other ports' files and files that are no buffer files stay untouched.
    const std::string others[] = {"0_My_Synth.tmp", "x_Synth.tmp", "0_Synth.mid", "0_Synth 2.tmp"};
    for (const std::string& other : others)
        ScratchFolder::writeFile(folder / other, "other");

    {
        // Making the writer is enough to remove numbers beyond the ring; no open or write is
        // needed.
        Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
        // Files from number 10 on are no part of a ring of ten.
        EXPECT_FALSE(ScratchFolder::isFile(folder / "10_Synth.tmp"));
        EXPECT_FALSE(ScratchFolder::isFile(folder / "11_Synth.tmp"));
        EXPECT_EQ(10, writer.getUsedFiles());
        EXPECT_EQ((std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), numbersOf(writer.listFiles()));

        // Times 0 and 0 give delta 00 for the new note.
        writer.setLastEventTime(0);
        writer.openCurrentFile();
        writer.writeEvent(trackNoteOn(60), 0);
        // File 0 is reopened for appending, not truncated: its old program change stays ahead of
        // the new note.
        EXPECT_EQ("00 C0 00 00 90 3C 64", file0Hex(writer));
        // Older files are left as they were.
        EXPECT_EQ("00 C0 09", hexOfFile(folder / "9_Synth.tmp"));
    }
    // Kept files survive the writer.
    EXPECT_TRUE(ScratchFolder::isFile(folder / "9_Synth.tmp"));

    Backend::Recorder::RetroTrackWriter again("Synth", true, 10, BIG_FILE);
    // Removes only this port's buffer files; the names in others differ in port, number or
    // extension and survive.
    again.deleteFiles();
    EXPECT_TRUE(again.listFiles().empty());
    EXPECT_EQ(0, again.getUsedFiles());
    for (const std::string& other : others)
        EXPECT_TRUE(ScratchFolder::isFile(folder / other)) << other;
}

TEST_F(RetroTrackWriterTest, TemporaryBuffersAreUniqueAndGoWithTheirWriter)
{
    ScratchFolder::writeFile(folder / "0_Synth.tmp", "kept");
    {
        // With false, the base file name is unique per writer, so two writers for one port never
        // share files.
        Backend::Recorder::RetroTrackWriter first("Synth", false, 10, BIG_FILE);
        Backend::Recorder::RetroTrackWriter second("Synth", false, 10, BIG_FILE);
        ASSERT_NE(first.getBaseFileName(), second.getBaseFileName());
        const std::string firstFile = first.getBufferFileName(0);
        // Temporary buffer names still begin with the ring number.
        EXPECT_EQ("0_", CppLib::getFileName(firstFile).substr(0, 2));
        EXPECT_TRUE(ScratchFolder::isFile(firstFile));  // made by the system
        // A temporary buffer starts with exactly one file.
        EXPECT_EQ(1u, first.listFiles().size());

        first.setLastEventTime(0);
        first.openCurrentFile();
        second.openCurrentFile();
        first.writeEvent(trackNoteOn(60), 0);
        EXPECT_EQ("00 90 3C 64", file0Hex(first));
        // What first writes never reaches second's file 0.
        EXPECT_EQ("", file0Hex(second));
    }
    // Counts the plain files left once both writers are gone: only the named file made before them
    // may remain.
    WIN32_FIND_DATAA entry;
    int files = 0;
    HANDLE find = FindFirstFileA((folder / "*").c_str(), &entry);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    do
    {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            ++files;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    EXPECT_EQ(1, files);
    EXPECT_EQ("kept", ScratchFolder::readFile(folder / "0_Synth.tmp"));
}

TEST_F(RetroTrackWriterTest, TemporaryBuffersNeverTakeInFilesOfACrashedRun)
{
    // The system numbers temporary files upwards from the last one or from the time: a crashed run's
    // numbered files under the next few hundred names lie in the way of the next writer.
    std::string suffix;
    {
        Backend::Recorder::RetroTrackWriter earlier("Synth", false, 10, BIG_FILE);
        suffix = CppLib::getFileName(earlier.getBaseFileName());
    }
    // The hex digits after the first character of the earlier base name are read as a number.
    const unsigned number = std::stoul(suffix.substr(1), nullptr, 16);
    char name[32];
    // Fills the next 400 numbers, masked to 16 bits, with a leftover file 3 of each name, as a
    // crashed run would leave them.
    for (unsigned next = number + 1; next <= number + 400; ++next)
    {
        std::snprintf(name, sizeof(name), "3_%x.tmp", next & 0xFFFF);
        ScratchFolder::writeFile(folder / name, "left");
    }
    Backend::Recorder::RetroTrackWriter writer("Synth", false, 10, BIG_FILE);
    ASSERT_FALSE(writer.getBaseFileName().empty());
    // The new writer still gets a base name with no leftovers and so holds just its own file 0.
    EXPECT_EQ(1u, writer.listFiles().size());
    EXPECT_EQ(1, writer.getUsedFiles());
}

TEST_F(RetroTrackWriterTest, MidiFileNamesTakeTheFirstFreeName)
{
    Backend::Recorder::RetroTrackWriter writer("Synth A", true, 10, BIG_FILE);
    const std::string take = folder.outside("take.mid");
    // The requested name's extension is replaced by "_", the port name and ".mid".
    EXPECT_EQ(folder.outside("take_Synth A.mid"), writer.getMidiFileName(take));
    ScratchFolder::writeFile(folder.outside("take_Synth A.mid"), "x");
    // Once that name exists, numbered names are tried from 0 upwards.
    EXPECT_EQ(folder.outside("take_Synth A_0.mid"), writer.getMidiFileName(take));
    ScratchFolder::writeFile(folder.outside("take_Synth A_0.mid"), "x");
    EXPECT_EQ(folder.outside("take_Synth A_1.mid"), writer.getMidiFileName(take));
    // A folder of that name does not take the name.
    CreateDirectoryA(folder.outside("take_Synth A_1.mid").c_str(), nullptr);
    // Only files count as taken.
    EXPECT_EQ(folder.outside("take_Synth A_1.mid"), writer.getMidiFileName(take));
    // Only the file name's extension goes, and a name without one keeps its folder's dot.
    CreateDirectoryA(folder.outside("my.takes").c_str(), nullptr);
    // The dot in the folder name is not taken for an extension.
    EXPECT_EQ(folder.outside("my.takes\\take_Synth A.mid"),
              writer.getMidiFileName(folder.outside("my.takes\\take")));
    // Only the last extension goes: a.b.mid keeps a.b.
    EXPECT_EQ(folder.outside("a.b_Synth A.mid"), writer.getMidiFileName(folder.outside("a.b.mid")));
}

TEST_F(RetroTrackWriterTest, AnExportWritesOneTrackAndStartsAnEmptyBuffer)
{
    Backend::Recorder::RetroTrackWriter writer("Synth A", true, 10, 30);
    // Ten ms apart is 2 ticks each; with a limit of 30, the eight 4-byte events split 6 and 2 over
    // two files.
    writer.setLastEventTime(1000);
    writer.openCurrentFile();
    for (int i = 0; i < 8; ++i)  // two buffer files
        writer.writeEvent(trackNoteOn(60 + i), 1000 + 10 * static_cast<uint32_t>(i));
    ASSERT_EQ(2u, writer.listFiles().size());

    // The test clock at export time; the restarted buffer is timed from it.
    RecorderTest::clockValue() = 5000;
    EXPECT_EQ("Synth A|" + folder.outside("take_Synth A.mid") + "|SAVED",
              answerText(writer.exportMidi(folder.outside("take.mid"))));
    const std::string events = "00 90 3C 64 02 90 3D 64 02 90 3E 64 02 90 3F 64 02 90 40 64 02 90 41 64 "
                               "02 90 42 64 02 90 43 64";
    // Eight events of 4 bytes make 32, plus the 7-byte tempo event and 8 closing bytes: 47.
    EXPECT_EQ(midiFileHex(7 + 32 + 8, events), hexOfFile(folder.outside("take_Synth A.mid")));
    // An exported file with notes is not reported as empty.
    EXPECT_FALSE(Backend::Recorder::RetroTrackWriter::isEmptyMidiFile(folder.outside("take_Synth A.mid")));

    // The buffer restarts empty, timed from the export.
    EXPECT_EQ(std::vector<int>{0}, numbersOf(writer.listFiles()));
    EXPECT_EQ("", file0Hex(writer));
    // 5010 - 5000 = 10 ms, so the delta is 02.
    writer.writeEvent(trackNoteOn(70), 5010);
    EXPECT_EQ("02 90 46 64", file0Hex(writer));

    // Nothing but the closing events: the second file of the name is deleted again.
    EXPECT_EQ("Synth A|" + folder.outside("take_Synth A_0.mid") + "|SAVED",
              answerText(writer.exportMidi(folder.outside("take.mid"))));
    // The third export follows no new events, so its answer names no file and take_Synth A_1.mid
    // is not left behind.
    EXPECT_EQ("Synth A||SAVED", answerText(writer.exportMidi(folder.outside("take.mid"))));
    EXPECT_TRUE(ScratchFolder::isFile(folder.outside("take_Synth A_0.mid")));
    EXPECT_FALSE(ScratchFolder::isFile(folder.outside("take_Synth A_1.mid")));
    // After every export the ring is back to a single file 0.
    EXPECT_EQ(std::vector<int>{0}, numbersOf(writer.listFiles()));
}

// A run that ended inside a write (killed, crashed, disk full) can leave a buffer file that stops partway
// through an event; what follows it must not be read out of step.
TEST_F(RetroTrackWriterTest, AnEventCutOffAtTheEndOfABufferFileIsDropped)
{
    struct Case
    {
        const char* name;
        const char* cut;
    };
    const Case cases[] = {
        {"no cut", ""},
        {"inside a two-byte delta", "\x81"},
        {"after the delta", "\x02"},
        {"after the status byte", "\x02\x90"},
        {"after the first data byte", "\x02\x90\x3D"},
        {"after the status of a one-data-byte message", "\x02\xC0"},
    };
    // Two whole events, the second after 128 ticks.
    const std::string whole("\x00\x90\x3C\x64\x81\x00\x80\x3C\x40", 9);
    // The same 9 bytes as whole, in the form the hex helpers print.
    const std::string wholeHex = "00 90 3C 64 81 00 80 3C 40";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case's cut bytes form an event that stops short; opening the writer must drop them.
        ScratchFolder::writeFile(folder / "0_Synth.tmp", whole + c.cut);
        Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
        writer.setLastEventTime(1000);
        writer.openCurrentFile();
        // 1010 - 1000 = 10 ms gives 02; 1510 - 1010 = 500 ms gives 100 ticks, 64.
        writer.writeEvent(trackNoteOn(62), 1010);
        writer.writeEvent(MidiMessage(MidiMessage::NOTE_OFF, 62, 64, 0), 1510);
        // The new events follow the whole ones directly: the cut bytes are gone from the buffer
        // file itself, not only from the export.
        EXPECT_EQ(wholeHex + " 02 90 3E 64 64 80 3E 40", file0Hex(writer));
        ASSERT_EQ(SaveResult::SAVED, writer.exportMidi(folder.outside("take.mid")).result);
        EXPECT_EQ(midiFileHex(7 + 9 + 8 + 8, wholeHex + " 02 90 3E 64 64 80 3E 40"),
                  hexOfFile(folder.outside("take_Synth.mid")));
        // At 5 ms a tick, 128 ticks put the first note-off at 0.640 s, 2 more ticks give 0.650,
        // and 100 more give 1.150.
        EXPECT_TRUE(RecorderTest::copyForMidiCheck(folder.outside("take_Synth.mid"),
                                                   "cut_" + std::to_string(&c - cases) + ".mid",
                                                   "on 60 0.000\noff 60 0.640\non 62 0.650\noff 62 1.150\n"));
        // Removed so the next case exports to the same name again.
        DeleteFileA(folder.outside("take_Synth.mid").c_str());
    }
}

// An older buffer file can end partway through an event too (a write that failed when the ring rotated): the
// export leaves that event out, so the next file's events keep their places.
TEST_F(RetroTrackWriterTest, AnExportLeavesOutAnEventCutOffInAnyBufferFile)
{
    // File 2, the oldest, stops after a status byte, so its last two bytes go.
    ScratchFolder::writeFile(folder / "2_Synth.tmp", std::string("\x00\x90\x3C\x64\x02\x90", 6));
    // File 1 stops inside a delta whose continuation bit is set.
    ScratchFolder::writeFile(folder / "1_Synth.tmp", std::string("\x03\x80\x3C\x40\x81", 5));
    // File 0 ends in a pitch bend that has only one of its two data bytes.
    ScratchFolder::writeFile(folder / "0_Synth.tmp",
                             std::string("\x04\x90\x3E\x64\x05\xC1\x07\x06\xE0\x00", 10));
    Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
    // Exported as found, without file 0 being opened first.
    ASSERT_EQ(SaveResult::SAVED, writer.exportMidi(folder.outside("take.mid")).result);
    // 4 + 4 + 7 bytes survive from files 2, 1 and 0, in that order.
    EXPECT_EQ(midiFileHex(7 + 4 + 4 + 7 + 8, "00 90 3C 64 03 80 3C 40 04 90 3E 64 05 C1 07"),
              hexOfFile(folder.outside("take_Synth.mid")));
}

TEST_F(RetroTrackWriterTest, AnExportThatFindsNoFileKeepsTheBuffer)
{
    struct Case
    {
        const char* name;
        std::string fileName;
        bool takeEveryName;
    };
    // Both cases leave the export no file it can write.
    const Case cases[] = {
        {"all 501 names taken", folder.outside("take.mid"), true},
        {"a folder that does not exist", folder.outside("missing\\take.mid"), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
        writer.setLastEventTime(0);
        writer.openCurrentFile();
        writer.writeEvent(trackNoteOn(60), 0);
        if (c.takeEveryName)
        {
            ScratchFolder::writeFile(folder.outside("take_Synth.mid"), "x");
            // Every name getMidiFileName could offer is taken by a file.
            for (int i = 0; i < Backend::Recorder::RetroTrackWriter::MIDI_NAME_ATTEMPTS; ++i)
                ScratchFolder::writeFile(folder.outside("take_Synth_" + std::to_string(i) + ".mid"), "x");
            EXPECT_EQ("", writer.getMidiFileName(c.fileName));
        }
        // ", kept" means the buffer still holds the recording, and the writer goes on appending to
        // it unchanged.
        EXPECT_EQ("Synth||NOT_WRITTEN, kept", answerText(writer.exportMidi(c.fileName)));
        EXPECT_EQ("00 90 3C 64", file0Hex(writer));
        writer.writeEvent(trackNoteOn(61), 0);
        EXPECT_EQ("00 90 3C 64 00 90 3D 64", file0Hex(writer));
        writer.closeCurrentFile();
        // Cleaned up so the next case starts with no buffer files.
        writer.deleteFiles();
    }

    // The answer says whether there is a recording left for the next save: not when nothing was played.
    struct Kept
    {
        const char* name;
        std::string earlierFile1;
        bool play;
        const char* answer;
    };
    // The missing folder forces NOT_WRITTEN every time; only what the buffer holds changes the
    // answer.
    const Kept kept[] = {
        {"nothing played", "", false, "Synth||NOT_WRITTEN"},
        {"events waiting in the stream", "", true, "Synth||NOT_WRITTEN, kept"},
        {"events of an earlier run in an older file", std::string("\x00\x90\x3C\x64", 4), false,
         "Synth||NOT_WRITTEN, kept"},
    };
    for (const Kept& c : kept)
    {
        SCOPED_TRACE(c.name);
        // Written before the writer is made, so it counts as an earlier run's file.
        if (!c.earlierFile1.empty())
            ScratchFolder::writeFile(folder / "1_Synth.tmp", c.earlierFile1);
        Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
        writer.setLastEventTime(0);
        writer.openCurrentFile();
        if (c.play)
            writer.writeEvent(trackNoteOn(60), 0);
        EXPECT_EQ(c.answer, answerText(writer.exportMidi(folder.outside("missing\\take.mid"))));
        writer.closeCurrentFile();
        writer.deleteFiles();
    }
}

// A buffer file 0 that cannot be opened: what is played is lost and the next export says so; once an export
// finds the buffer usable again, the port records as before.
TEST_F(RetroTrackWriterTest, EventsABufferCannotTakeAreLostAndTheExportSaysSo)
{
    const std::string file0 = folder / "0_Synth.tmp";
    struct Case
    {
        const char* name;
        std::function<bool()> block;
        std::function<bool()> unblock;
    };
    // Two ways to make file 0 fail to open: a directory at its path, or a file where the recorder
    // folder should be.
    const Case cases[] = {
        {"a folder stands at file 0", [&] { return CreateDirectoryA(file0.c_str(), nullptr) != FALSE; },
         [&] { return RemoveDirectoryA(file0.c_str()) != FALSE; }},
        {"a file stands at the recorder folder", [&] { return folder.blockFolder(); },
         [&] { return folder.unblockFolder(); }},
    };
    const std::string take = folder.outside("take.mid");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.block());
        Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
        writer.setLastEventTime(0);
        writer.openCurrentFile();
        // The open failed, so the writer takes nothing but has lost nothing yet.
        EXPECT_FALSE(writer.isTakingEvents());
        EXPECT_FALSE(writer.hasLostEvents());
        writer.writeEvent(MidiMessage(MidiMessage::TIMING_TICK), 0);  // never recorded: nothing lost
        EXPECT_FALSE(writer.hasLostEvents());
        writer.writeEvent(trackNoteOn(61), 0);
        writer.writeEvent(trackNoteOn(62), 0);
        // Recordable events that cannot be written set the lost flag.
        EXPECT_TRUE(writer.hasLostEvents());

        // Nothing kept, so no file; still no success.
        EXPECT_EQ("Synth||EVENTS_LOST in buffer", answerText(writer.exportMidi(take)));
        EXPECT_FALSE(ScratchFolder::isFile(folder.outside("take_Synth.mid")));
        // The export clears the lost flag after reporting it, but file 0 is still blocked, so
        // events are still not taken.
        EXPECT_FALSE(writer.isTakingEvents());
        EXPECT_FALSE(writer.hasLostEvents());

        // Usable again: the export opens a new file 0, and nothing was lost since the last export.
        ASSERT_TRUE(c.unblock());
        // Nothing was recorded since the last export, so no file is named, and the answer is
        // SAVED.
        EXPECT_EQ("Synth||SAVED", answerText(writer.exportMidi(take)));
        // The export reopened file 0.
        EXPECT_TRUE(writer.isTakingEvents());
        writer.writeEvent(trackNoteOn(63), 0);
        EXPECT_EQ("00 90 3F 64", file0Hex(writer));
        EXPECT_FALSE(writer.hasLostEvents());
        writer.closeCurrentFile();
        writer.deleteFiles();
    }
}

TEST_F(RetroTrackWriterTest, ATemporaryBufferIsMadeOnceItsFolderTakesFilesAgain)
{
    // A file stands where the recorder folder should be when the writer is made.
    ASSERT_TRUE(folder.blockFolder());
    // A temporary writer made while the folder is blocked has no buffer file yet.
    Backend::Recorder::RetroTrackWriter writer("Synth", false, 10, BIG_FILE);
    writer.setLastEventTime(0);
    writer.openCurrentFile();
    EXPECT_FALSE(writer.isTakingEvents());
    writer.writeEvent(trackNoteOn(61), 0);

    ASSERT_TRUE(folder.unblockFolder());
    const std::string take = folder.outside("take.mid");
    // The first export after the folder is back reports the lost note and makes the buffer.
    EXPECT_EQ("Synth||EVENTS_LOST in buffer", answerText(writer.exportMidi(take)));
    EXPECT_TRUE(writer.isTakingEvents());
    writer.writeEvent(trackNoteOn(63), 0);
    EXPECT_EQ("00 90 3F 64", file0Hex(writer));
    // The next export writes the note played after that.
    EXPECT_EQ("Synth|" + folder.outside("take_Synth.mid") + "|SAVED", answerText(writer.exportMidi(take)));
}

// Run by a script that mounts a small file system and fills it (skipped elsewhere).
TEST_F(RetroTrackWriterTest, EventsAFullDiskCannotTakeAreLostAndTheExportSaysSo)
{
    // The directory of a full file system; the test is skipped without it.
    const char* fullDisk = std::getenv("PEL_FULL_DISK_DIR");
    if (fullDisk == nullptr)
        GTEST_SKIP() << "needs a full file system in PEL_FULL_DISK_DIR";
    // Puts the recorder folder on the full disk.
    Backend::PelUtils::setLocalAppDataPath(fullDisk);
    ASSERT_TRUE(WindowsLib::createFolders(Backend::Recorder::RetroRecorder::getFolder()));
    {
        Backend::Recorder::RetroTrackWriter writer("Synth", true, 10, BIG_FILE);
        writer.setLastEventTime(0);
        writer.openCurrentFile();
        // More than the stream holds before it writes.
        for (int i = 0; i < 5000 && !writer.hasLostEvents(); ++i)
            writer.writeEvent(trackNoteOn(60 + i % 10), 0);
        // The loop stops at the first loss, after at most 5000 events.
        EXPECT_TRUE(writer.hasLostEvents());
        EXPECT_FALSE(writer.isTakingEvents());
        const Backend::Recorder::RetroSaveReport::Port answer = writer.exportMidi(folder.outside("take.mid"));
        EXPECT_EQ(answer.result, SaveResult::EVENTS_LOST);
        writer.closeCurrentFile();
        writer.deleteFiles();
    }
    // Points the app-data path back under the scratch folder for later tests.
    Backend::PelUtils::setLocalAppDataPath(folder.outside("AppData"));
}

TEST_F(RetroTrackWriterTest, PortNamesAreMadeValidFileNames)
{
    EXPECT_EQ("Out_ A_B_C_D_E_F_G_H_I_",
              Backend::Recorder::RetroTrackWriter::toFileNamePart("Out: A/B\\C*D?E\"F<G>H|I\t"));
    // Buffer names add a hash of the exact name once it was changed (or holds the "~" that marks the hash).
    EXPECT_EQ("Synth 1", Backend::Recorder::RetroTrackWriter::toBufferNamePart("Synth 1"));
    // The sanitized name, then the "~" that starts the hash.
    EXPECT_EQ("Out_ A_B~", Backend::Recorder::RetroTrackWriter::toBufferNamePart("Out: A/B").substr(0, 9));
    // 17 characters in all: 8 of name, the "~", and 8 after it.
    EXPECT_EQ(17u, Backend::Recorder::RetroTrackWriter::toBufferNamePart("Out: A/B").size());
    // Names that sanitize to the same text still get different buffer names.
    EXPECT_NE(Backend::Recorder::RetroTrackWriter::toBufferNamePart("Out: A/B"),
              Backend::Recorder::RetroTrackWriter::toBufferNamePart("Out/ A:B"));
    // A name holding "~" gets the hash even though no character was replaced.
    EXPECT_NE("A~1", Backend::Recorder::RetroTrackWriter::toBufferNamePart("A~1"));
    Backend::Recorder::RetroTrackWriter writer("Out: A/B", true, 10, BIG_FILE);
    writer.setLastEventTime(0);
    writer.openCurrentFile();
    writer.writeEvent(trackNoteOn(60), 0);
    EXPECT_EQ("00 90 3C 64", file0Hex(writer));
    EXPECT_TRUE(ScratchFolder::isFile(
        folder / ("0_" + Backend::Recorder::RetroTrackWriter::toBufferNamePart("Out: A/B") + ".tmp")));
    // The answer keeps the exact port name; the MIDI file uses only the sanitized name, without
    // the hash.
    EXPECT_EQ("Out: A/B|" + folder.outside("take_Out_ A_B.mid") + "|SAVED",
              answerText(writer.exportMidi(folder.outside("take.mid"))));
    EXPECT_EQ(midiFileHex(7 + 4 + 8, "00 90 3C 64"), hexOfFile(folder.outside("take_Out_ A_B.mid")));
}

TEST(RetroTrackWriterEmptyTest, OnlyAllSoundOffAndMetaEventsCountAsEmpty)
{
    struct Case
    {
        const char* name;
        std::string body;
        bool empty;
    };
    // 22 bytes: the header chunk, then MTrk with a zero length field; each case's body follows.
    const std::string header = std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\0", 22);
    // Bytes 78 00 after a B status are the All Sound Off controller; running status repeats it
    // without a new status byte.
    const Case cases[] = {
        {"closing events only", std::string("\x60\xB0\x78\x00\x00\xFF\x2F\x00", 8), true},
        {"tempo and closing events",
         std::string("\x00\xFF\x51\x03\x07\xA1\x20\x60\xB0\x78\x00\x00\xFF\x2F\x00", 15), true},
        {"All Sound Off on another channel, then by running status",
         std::string("\x00\xB5\x78\x00\x00\x78\x00", 7), true},
        {"a note", std::string("\x00\x90\x3C\x64\x60\xB0\x78\x00", 8), false},
        {"another controller", std::string("\x00\xB0\x07\x64", 4), false},
        {"running status without a status", std::string("\x00\x78\x00", 3), false},
        {"truncated after the delta time", std::string("\x00\xB0", 2), true},
        {"no track data", "", true},
    };
    RecorderTest::RecorderFolder folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::writeFile(folder / "check.mid", header + c.body);
        EXPECT_EQ(c.empty, Backend::Recorder::RetroTrackWriter::isEmptyMidiFile(folder / "check.mid"));
    }
    // A missing file is not reported as empty.
    EXPECT_FALSE(Backend::Recorder::RetroTrackWriter::isEmptyMidiFile(folder / "missing.mid"));
}
}  // namespace RetroTrackWriterTest
