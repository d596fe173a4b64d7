/*
 * Checks the MIDI name tables and text conversions declared in base/MidiNames.h against literal
 * expectations. Controller and General MIDI program names are read two ways: straight from
 * CONTROLLER_NAMES and GM_PROGRAM_NAMES, and through getControllerName and getGmProgramName. That
 * way the arrays and the lookups cannot drift apart. The lookups are also fed bytes 128..255 to
 * show they fall back to placeholder names. Note numbers are written with noteToString and read
 * back with noteNameToNumber and noteFromString, and their cases pin down the default octave,
 * flats, unreadable input and eight-bit wrap-around.
 */
#include "base/MidiNames.h"

#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <utility>

namespace MidiNamesTest
{
namespace
{
TEST(MidiNamesTest, ControllerNames)
{
    // Controller numbers with no name of their own, built once by a lambda: eight single numbers
    // plus the closed ranges 20..31, 52..63, 85..90 and 102..119, with both bounds of each range
    // included.
    const std::set<int> undefined = [] {
        std::set<int> numbers{3, 9, 14, 15, 35, 41, 46, 47};
        for (auto range : {std::make_pair(20, 31), std::make_pair(52, 63), std::make_pair(85, 90),
                           std::make_pair(102, 119)})
            for (int n = range.first; n <= range.second; ++n)
                numbers.insert(n);
        return numbers;
    }();
    // Numbers 32..51 reuse the names of 0..19, except that 32 says LSB where 0 says MSB and 38
    // writes "Data entry" where 6 writes "Data Entry". Comparisons are exact, so such differences
    // in case and wording matter.
    const std::pair<int, const char*> named[] = {
        {0, "Bank Select (MSB)"},
        {1, "Modulation wheel"},
        {2, "Breath control"},
        {4, "Foot controller"},
        {5, "Portamento time"},
        {6, "Data Entry"},
        {7, "Channel Volume"},
        {8, "Balance"},
        {10, "Pan"},
        {11, "Expression Controller"},
        {12, "Effect control 1"},
        {13, "Effect control 2"},
        {16, "General Purpose Ctl #1"},
        {17, "General Purpose Ctl #2"},
        {18, "General Purpose Ctl #3"},
        {19, "General Purpose Ctl #4"},
        {32, "Bank Select (LSB)"},
        {33, "Modulation wheel"},
        {34, "Breath control"},
        {36, "Foot controller"},
        {37, "Portamento time"},
        {38, "Data entry"},
        {39, "Channel Volume"},
        {40, "Balance"},
        {42, "Pan"},
        {43, "Expression Controller"},
        {44, "Effect control 1"},
        {45, "Effect control 2"},
        {48, "General Purpose Ctl #1"},
        {49, "General Purpose Ctl #2"},
        {50, "General Purpose Ctl #3"},
        {51, "General Purpose Ctl #4"},
        {64, "Damper pedal on/off"},
        {65, "Portamento on/off"},
        {66, "Sustenuto on/off"},
        {67, "Soft pedal on/off"},
        {68, "Legato Footswitch"},
        {69, "Hold 2"},
        {70, "Sound Ctl 1 (Sound Variation)"},
        {71, "Sound Ctl 2 (Timbre)"},
        {72, "Sound Ctl 3 (Release Time)"},
        {73, "Sound Ctl 4 (Attack Time)"},
        {74, "Sound Ctl 5 (Brightness)"},
        {75, "Sound Ctl 6"},
        {76, "Sound Ctl 7"},
        {77, "Sound Ctl 8"},
        {78, "Sound Ctl 9"},
        {79, "Sound Ctl 10"},
        {80, "General Purpose Ctl #5"},
        {81, "General Purpose Ctl #6"},
        {82, "General Purpose Ctl #7"},
        {83, "General Purpose Ctl #8"},
        {84, "Portamento Control"},
        {91, "Effects 1 Depth"},
        {92, "Effects 2 Depth"},
        {93, "Effects 3 Depth"},
        {94, "Effects 4 Depth"},
        {95, "Effects 5 Depth"},
        {96, "Data entry +1"},
        {97, "Data entry -1"},
        {98, "NRPN LSB"},
        {99, "NRPN MSB"},
        {100, "RPN LSB"},
        {101, "RPN MSB"},
        {120, "All Sound Off"},
        {121, "Reset All Controllers"},
        {122, "Local control on/off"},
        {123, "All notes off"},
        {124, "Omni mode off"},
        {125, "Omni mode on"},
        {126, "Poly mode on/off"},
        {127, "Poly mode on"},
    };
    // Guards the two lists themselves: the controller space holds 128 numbers, so a number dropped
    // from both lists makes the sum fall short and stops the test here, before any name is
    // compared.
    ASSERT_EQ(undefined.size() + std::size(named), 128u);

    // Counts the checks made by both loops, so the final expectation confirms that the loops
    // together ran 128 times.
    int checked = 0;
    for (int n : undefined)
    {
        // Each number is checked on two paths, direct array indexing and the unsigned-char
        // accessor, so the table and the function must agree.
        EXPECT_STREQ(CONTROLLER_NAMES[n], "Undefined") << n;
        EXPECT_EQ(getControllerName(static_cast<unsigned char>(n)), "Undefined") << n;
        ++checked;
    }
    for (const auto& entry : named)
    {
        EXPECT_STREQ(CONTROLLER_NAMES[entry.first], entry.second) << entry.first;
        EXPECT_EQ(getControllerName(static_cast<unsigned char>(entry.first)), entry.second) << entry.first;
        ++checked;
    }
    EXPECT_EQ(checked, 128);
}

TEST(MidiNamesTest, GmProgramNames)
{
    const char* const expected[128] = {
        "Acoustic Grand",
        "Bright Acoustic",
        "Electric Grand",
        "Honky-Tonk",
        "Electric Piano 1",
        "Electric Piano 2",
        "Harpsichord",
        "Clav",
        "Celesta",
        "Glockenspiel",
        "Music Box",
        "Vibraphone",
        "Marimba",
        "Xylophone",
        "Tubular Bells",
        "Dulcimer",
        "Drawbar Organ",
        "Percussive Organ",
        "Rock Organ",
        "Church Organ",
        "Reed Organ",
        "Accoridan",
        "Harmonica",
        "Tango Accordian",
        "Acoustic Guitar(nylon)",
        "Acoustic Guitar(steel)",
        "Electric Guitar(jazz)",
        "Electric Guitar(clean)",
        "Electric Guitar(muted)",
        "Overdriven Guitar",
        "Distortion Guitar",
        "Guitar Harmonics",
        "Acoustic Bass",
        "Electric Bass(finger)",
        "Electric Bass(pick)",
        "Fretless Bass",
        "Slap Bass 1",
        "Slap Bass 2",
        "Synth Bass 1",
        "Synth Bass 2",
        "Violin",
        "Viola",
        "Cello",
        "Contrabass",
        "Tremolo Strings",
        "Pizzicato Strings",
        "Orchestral Strings",
        "Timpani",
        "String Ensemble 1",
        "String Ensemble 2",
        "SynthStrings 1",
        "SynthStrings 2",
        "Choir Aahs",
        "Voice Oohs",
        "Synth Voice",
        "Orchestra Hit",
        "Trumpet",
        "Trombone",
        "Tuba",
        "Muted Trumpet",
        "French Horn",
        "Brass Section",
        "SynthBrass 1",
        "SynthBrass 2",
        "Soprano Sax",
        "Alto Sax",
        "Tenor Sax",
        "Baritone Sax",
        "Oboe",
        "English Horn",
        "Bassoon",
        "Clarinet",
        "Piccolo",
        "Flute",
        "Recorder",
        "Pan Flute",
        "Blown Bottle",
        "Skakuhachi",
        "Whistle",
        "Ocarina",
        "Lead 1 (square)",
        "Lead 2 (sawtooth)",
        "Lead 3 (calliope)",
        "Lead 4 (chiff)",
        "Lead 5 (charang)",
        "Lead 6 (voice)",
        "Lead 7 (fifths)",
        "Lead 8 (bass+lead)",
        "Pad 1 (new age)",
        "Pad 2 (warm)",
        "Pad 3 (polysynth)",
        "Pad 4 (choir)",
        "Pad 5 (bowed)",
        "Pad 6 (metallic)",
        "Pad 7 (halo)",
        "Pad 8 (sweep)",
        "FX 1 (rain)",
        "FX 2 (soundtrack)",
        "FX 3 (crystal)",
        "FX 4 (atmosphere)",
        "FX 5 (brightness)",
        "FX 6 (goblins)",
        "FX 7 (echoes)",
        "FX 8 (sci-fi)",
        "Sitar",
        "Banjo",
        "Shamisen",
        "Koto",
        "Kalimba",
        "Bagpipe",
        "Fiddle",
        "Shanai",
        "Tinkle Bell",
        "Agogo",
        "Steel Drums",
        "Woodblock",
        "Taiko Drum",
        "Melodic Tom",
        "Synth Drum",
        "Reverse Cymbal",
        "Guitar Fret Noise",
        "Breath Noise",
        "Seashore",
        "Bird Tweet",
        "Telephone Ring",
        "Helicopter",
        "Applause",
        "Gunshot",
    };
    for (int n = 0; n < 128; ++n)
    {
        // An initializer list shorter than 128 would leave the trailing entries null; this stops
        // the loop before a null pointer reaches the string comparison.
        ASSERT_NE(expected[n], nullptr) << n;
        EXPECT_STREQ(GM_PROGRAM_NAMES[n], expected[n]) << n;
        EXPECT_EQ(getGmProgramName(static_cast<unsigned char>(n)), expected[n]) << n;
    }
}

TEST(MidiNamesTest, NumbersOutsideTheTablesGetPlaceholderNames)
{
    // A data byte held in a signed char can arrive as 128..255; it must never index past a table.
    for (int n = 128; n < 256; ++n)
    {
        // Controllers fall back to "Undefined", the same text an unassigned number inside the
        // table carries, while programs fall back to "Unknown".
        EXPECT_EQ(getControllerName(static_cast<unsigned char>(n)), "Undefined") << n;
        EXPECT_EQ(getGmProgramName(static_cast<unsigned char>(n)), "Unknown") << n;
    }
    // A plain char holding -1 converts to unsigned char 255, the top of the out-of-range span, and
    // must still get the placeholder.
    EXPECT_EQ(getControllerName(static_cast<unsigned char>(static_cast<char>(-1))), "Undefined");
}

TEST(MidiNamesTest, NoteNames)
{
    // Sharps only, one name per pitch class from C upward; no flat spellings are expected.
    const char* const sharps[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int n = 0; n < 12; ++n)
        EXPECT_STREQ(NOTE_NAMES[n], sharps[n]) << n;
}

TEST(MidiNamesTest, NoteToString)
{
    struct Case
    {
        int note;
        const char* withOctave;
        const char* withoutOctave;
    };
    // The octave is note / 12 - 1 and the pitch class is note % 12. For example, 60 gives 5 - 1 =
    // 4 and index 0, so "C4"; 127 gives 10 - 1 = 9 and index 7, so "G9"; 255 gives 21 - 1 = 20 and
    // index 3, so "D#20".
    const Case cases[] = {
        {0, "C-1", "C"},
        {11, "B-1", "B"},
        {12, "C0", "C"},
        {60, "C4", "C"},
        {61, "C#4", "C#"},
        {69, "A4", "A"},
        {127, "G9", "G"},
        // Beyond MIDI the pitch class and octave are still computed from the number, within the table.
        {128, "G#9", "G#"},
        {200, "G#15", "G#"},
        {255, "D#20", "D#"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(noteToString(static_cast<unsigned char>(c.note), true), c.withOctave);
        EXPECT_EQ(noteToString(static_cast<unsigned char>(c.note), false), c.withoutOctave);
    }
}

TEST(MidiNamesTest, NoteNameToNumber)
{
    struct Case
    {
        const char* text;
        int number;
    };
    // With no octave given, octave 4 is used, so "C" and "C4" both give 60. Letters may be lower
    // case. A lower-case b after the letter lowers the note by one: "Bb3" gives (3 + 1) * 12 + 11
    // - 1 = 58. The result is kept to eight bits: "C-2" gives -12, read as 244, and "C21" gives 22
    // * 12 = 264, read as 8.
    const Case cases[] = {
        {"C", 60},
        {"C4", 60},
        {"c4", 60},
        {"A4", 69},
        {"a", 69},
        {"C#", 61},
        {"C#4", 61},
        {"C-1", 0},
        {"G9", 127},
        {"E", 64},
        {"Bb3", 58},
        {"Cb4", 59},
        {"Db", 61},
        {"F#-1", 6},
        // An upper-case B is no flat: "B4" becomes the octave text, unreadable, so octave 4 stays.
        {"EB4", 64},
        {"H4", 60},
        {"x", 60},
        {"1", 60},
        {"C10", 132},
        {"C 3", 48},
        {"C+3", 48},
        {"Cz", 60},
        {"C#x", 61},
        {"C#", 61},
        {"C99999999999", 60},
        {"C-2", 244},
        {"G#9", 128},
        {"C20", 252},
        {"C21", 8},
        {"C2147483647", 0},
        {"", 255},
    };
    // In the cases above, an unknown letter counts as C, so "H4", "x" and "1" give 60. A blank or
    // plus sign before the octave digits is accepted, so "C 3" and "C+3" give 48. Octave text that
    // cannot be read or that overflows leaves octave 4, as with "Cz" and "C99999999999".
    for (const Case& c : cases)
    {
        // The rows carry no label of their own, so the input text is attached to any failure.
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(noteNameToNumber(c.text), c.number);
    }
}

TEST(MidiNamesTest, NoteFromString)
{
    struct Case
    {
        const char* text;
        int number;
    };
    // Text that starts with a digit is read as a number, kept to eight bits ("300" gives 44, "256"
    // gives 0), and any trailing text is ignored. Other text goes to the note-name reader. For "
    // 60", that reader takes the blank as C and 60 as the octave: (60 + 1) * 12 = 732, whose low
    // byte is 220.
    const Case cases[] = {
        {"60", 60},
        {"0", 0},
        {"127", 127},
        {"60abc", 60},
        {"300", 300 & 0xFF},
        {"256", 0},
        {"99999999999", 60},  // unreadable: the preset stays
        {"C4", 60},
        {"A4", 69},
        // A blank or sign first is no digit: read as a name whose letter counts as C.
        {" 60", (60 * 12 + 12) & 0xFF},
        {"-5", 72},
        {"", 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(noteFromString(c.text), c.number);
    }
}

TEST(MidiNamesTest, EveryNoteNameReadsBack)
{
    // Every MIDI note 0..127 must survive a round trip, written with its octave and read back by
    // both readers, so the writer and readers share one octave numbering.
    for (int n = 0; n < 128; ++n)
    {
        const unsigned char note = static_cast<unsigned char>(n);
        EXPECT_EQ(noteNameToNumber(noteToString(note, true)), n) << n;
        EXPECT_EQ(noteFromString(noteToString(note, true)), n) << n;
    }
}
}  // namespace
}  // namespace MidiNamesTest
