/*
 * Checks the message text that SaveMidiDialog::failureText builds from a MIDI file name and a
 * RetroSaveReport. Each port in the report has a name, the file it was written to, a SaveResult,
 * flags telling where events were lost and, in one case, a flag that its recording is kept. Each
 * table case sets only the report's ports and compares the whole text. That text is a headline
 * chosen by the mix of outcomes, one line per port, and causes built from the shared sentences
 * defined below.
 */
#include "gui/root/save/SaveMidiDialog.h"

#include "backend/recorder/RetroSaveReport.h"
#include "base/SaveResult.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SaveMidiDialogTest
{
using Backend::Recorder::RetroSaveReport;

namespace
{
// The cause sentences are shared so every expected text is built from the same pieces. BUFFER and
// QUEUE start in lower case because they follow "were lost: " in mid-sentence.
const std::string UNWRITABLE =
    "The file could not be written: its folder may be missing or read-only, or the disk full.";
const std::string BUFFER = "the recorder's buffer file could not be written (its folder may be missing or "
                           "read-only, or the disk full)";
const std::string QUEUE = "the recorder could not keep up with what was played";
}  // namespace

// The box names each port's outcome with its true cause, under a headline that holds for all of them.
TEST(SaveMidiDialogTest, TheBoxGivesEachPortItsTrueCauseUnderATrueHeadline)
{
    // name labels the failure through SCOPED_TRACE; text is the whole expected message.
    struct Case
    {
        const char* name;
        std::vector<RetroSaveReport::Port> ports;
        std::string text;
    };
    // Fields in order: port name, file written, result. Cases leave the lost-event flags and the
    // kept flag out where they do not apply.
    const RetroSaveReport::Port saved = {"A", "C:\\take_A.mid", SaveResult::SAVED};
    // As the expected texts show, lost events give "Not all that was played was saved". A file not
    // written next to a saved one gives "Not all MIDI files ... were saved", and nothing saved
    // gives "were not saved". Both loss flags are joined with ", and ". A SAVED port with no file
    // reads "Nothing played".
    const Case cases[] = {
        {"every file written, one lacking what the queue dropped",
         {saved, {"B", "C:\\take_B.mid", SaveResult::EVENTS_LOST, RetroSaveReport::LOST_IN_QUEUE}},
         "Not all that was played was saved in the MIDI files of \"C:\\take.mid\".\nSaved: \"C:\\take_A.mid\""
         "\nSaved in part: \"C:\\take_B.mid\". Events played were lost: " +
             QUEUE + "."},
        {"every file written, one lacking what its buffer could not take",
         {saved, {"B", "C:\\take_B.mid", SaveResult::EVENTS_LOST, RetroSaveReport::LOST_IN_BUFFER}},
         "Not all that was played was saved in the MIDI files of \"C:\\take.mid\".\nSaved: \"C:\\take_A.mid\""
         "\nSaved in part: \"C:\\take_B.mid\". Events played were lost: " +
             BUFFER + "."},
        {"a port that lost events both ways, and nothing kept",
         {{"B", "", SaveResult::EVENTS_LOST,
           RetroSaveReport::LOST_IN_QUEUE | RetroSaveReport::LOST_IN_BUFFER}},
         "Not all that was played was saved in the MIDI files of \"C:\\take.mid\".\nNot saved: B. Events "
         "played "
         "were lost: " +
             QUEUE + ", and " + BUFFER + "."},
        {"a file not written keeps its recording",
         {saved, {"B", "", SaveResult::NOT_WRITTEN, 0, true}},
         "Not all MIDI files of \"C:\\take.mid\" were saved.\nSaved: \"C:\\take_A.mid\"\nNot saved: B. " +
             UNWRITABLE + " Its recording is kept for the next save."},
        {"a file not written with nothing to keep",
         {{"B", "", SaveResult::NOT_WRITTEN}, {"C", "", SaveResult::SAVED}},
         "The MIDI files of \"C:\\take.mid\" were not saved.\nNot saved: B. " + UNWRITABLE +
             "\nNothing played: C"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new report for each case, so ports from one case never carry over into the next.
        RetroSaveReport report;
        report.ports = c.ports;
        // The same file name is passed each time; it appears quoted in every headline.
        EXPECT_EQ(c.text, Gui::Save::SaveMidiDialog::failureText("C:\\take.mid", report));
    }
}
}  // namespace SaveMidiDialogTest
