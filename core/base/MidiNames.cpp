/*
 * Turns MIDI data bytes into display names and turns note text back into note numbers. Controller
 * and program names come straight from 128-entry tables indexed by the byte, with a guard that
 * returns a fixed word for 128 and above. Notes follow the rule that note 60 is C4. noteToString
 * splits a number into pitch class and octave. noteFromString either reads a decimal number or
 * passes the text to noteNameToNumber, which rebuilds the number from letter, accidental and
 * octave. Results are cut to their low byte, and empty text gives 255, the value Note treats as no
 * note.
 */
#include "base/MidiNames.h"

#include "base/CppLib.h"

#include <cstdint>

// Indexed directly by controller number. Entries 33..63 carry the same names as 1..31; only the
// case differs, at 38. A name from this table therefore cannot tell controller 1 from 33, and only
// 0 and 32 are marked MSB and LSB.
const char* const CONTROLLER_NAMES[128] = {
    "Bank Select (MSB)",              // 0
    "Modulation wheel",               // 1
    "Breath control",                 // 2
    "Undefined",                      // 3
    "Foot controller",                // 4
    "Portamento time",                // 5
    "Data Entry",                     // 6
    "Channel Volume",                 // 7
    "Balance",                        // 8
    "Undefined",                      // 9
    "Pan",                            // 10
    "Expression Controller",          // 11
    "Effect control 1",               // 12
    "Effect control 2",               // 13
    "Undefined",                      // 14
    "Undefined",                      // 15
    "General Purpose Ctl #1",         // 16
    "General Purpose Ctl #2",         // 17
    "General Purpose Ctl #3",         // 18
    "General Purpose Ctl #4",         // 19
    "Undefined",                      // 20
    "Undefined",                      // 21
    "Undefined",                      // 22
    "Undefined",                      // 23
    "Undefined",                      // 24
    "Undefined",                      // 25
    "Undefined",                      // 26
    "Undefined",                      // 27
    "Undefined",                      // 28
    "Undefined",                      // 29
    "Undefined",                      // 30
    "Undefined",                      // 31
    "Bank Select (LSB)",              // 32
    "Modulation wheel",               // 33
    "Breath control",                 // 34
    "Undefined",                      // 35
    "Foot controller",                // 36
    "Portamento time",                // 37
    "Data entry",                     // 38
    "Channel Volume",                 // 39
    "Balance",                        // 40
    "Undefined",                      // 41
    "Pan",                            // 42
    "Expression Controller",          // 43
    "Effect control 1",               // 44
    "Effect control 2",               // 45
    "Undefined",                      // 46
    "Undefined",                      // 47
    "General Purpose Ctl #1",         // 48
    "General Purpose Ctl #2",         // 49
    "General Purpose Ctl #3",         // 50
    "General Purpose Ctl #4",         // 51
    "Undefined",                      // 52
    "Undefined",                      // 53
    "Undefined",                      // 54
    "Undefined",                      // 55
    "Undefined",                      // 56
    "Undefined",                      // 57
    "Undefined",                      // 58
    "Undefined",                      // 59
    "Undefined",                      // 60
    "Undefined",                      // 61
    "Undefined",                      // 62
    "Undefined",                      // 63
    "Damper pedal on/off",            // 64
    "Portamento on/off",              // 65
    "Sustenuto on/off",               // 66
    "Soft pedal on/off",              // 67
    "Legato Footswitch",              // 68
    "Hold 2",                         // 69
    "Sound Ctl 1 (Sound Variation)",  // 70
    "Sound Ctl 2 (Timbre)",           // 71
    "Sound Ctl 3 (Release Time)",     // 72
    "Sound Ctl 4 (Attack Time)",      // 73
    "Sound Ctl 5 (Brightness)",       // 74
    "Sound Ctl 6",                    // 75
    "Sound Ctl 7",                    // 76
    "Sound Ctl 8",                    // 77
    "Sound Ctl 9",                    // 78
    "Sound Ctl 10",                   // 79
    "General Purpose Ctl #5",         // 80
    "General Purpose Ctl #6",         // 81
    "General Purpose Ctl #7",         // 82
    "General Purpose Ctl #8",         // 83
    "Portamento Control",             // 84
    "Undefined",                      // 85
    "Undefined",                      // 86
    "Undefined",                      // 87
    "Undefined",                      // 88
    "Undefined",                      // 89
    "Undefined",                      // 90
    "Effects 1 Depth",                // 91
    "Effects 2 Depth",                // 92
    "Effects 3 Depth",                // 93
    "Effects 4 Depth",                // 94
    "Effects 5 Depth",                // 95
    "Data entry +1",                  // 96
    "Data entry -1",                  // 97
    "NRPN LSB",                       // 98
    "NRPN MSB",                       // 99
    "RPN LSB",                        // 100
    "RPN MSB",                        // 101
    "Undefined",                      // 102
    "Undefined",                      // 103
    "Undefined",                      // 104
    "Undefined",                      // 105
    "Undefined",                      // 106
    "Undefined",                      // 107
    "Undefined",                      // 108
    "Undefined",                      // 109
    "Undefined",                      // 110
    "Undefined",                      // 111
    "Undefined",                      // 112
    "Undefined",                      // 113
    "Undefined",                      // 114
    "Undefined",                      // 115
    "Undefined",                      // 116
    "Undefined",                      // 117
    "Undefined",                      // 118
    "Undefined",                      // 119
    "All Sound Off",                  // 120
    "Reset All Controllers",          // 121
    "Local control on/off",           // 122
    "All notes off",                  // 123
    "Omni mode off",                  // 124
    "Omni mode on",                   // 125
    "Poly mode on/off",               // 126
    "Poly mode on",                   // 127
};

// The program's own spellings, which differ from the published list in places.
const char* const GM_PROGRAM_NAMES[128] = {
    "Acoustic Grand",          // 0
    "Bright Acoustic",         // 1
    "Electric Grand",          // 2
    "Honky-Tonk",              // 3
    "Electric Piano 1",        // 4
    "Electric Piano 2",        // 5
    "Harpsichord",             // 6
    "Clav",                    // 7
    "Celesta",                 // 8
    "Glockenspiel",            // 9
    "Music Box",               // 10
    "Vibraphone",              // 11
    "Marimba",                 // 12
    "Xylophone",               // 13
    "Tubular Bells",           // 14
    "Dulcimer",                // 15
    "Drawbar Organ",           // 16
    "Percussive Organ",        // 17
    "Rock Organ",              // 18
    "Church Organ",            // 19
    "Reed Organ",              // 20
    "Accoridan",               // 21
    "Harmonica",               // 22
    "Tango Accordian",         // 23
    "Acoustic Guitar(nylon)",  // 24
    "Acoustic Guitar(steel)",  // 25
    "Electric Guitar(jazz)",   // 26
    "Electric Guitar(clean)",  // 27
    "Electric Guitar(muted)",  // 28
    "Overdriven Guitar",       // 29
    "Distortion Guitar",       // 30
    "Guitar Harmonics",        // 31
    "Acoustic Bass",           // 32
    "Electric Bass(finger)",   // 33
    "Electric Bass(pick)",     // 34
    "Fretless Bass",           // 35
    "Slap Bass 1",             // 36
    "Slap Bass 2",             // 37
    "Synth Bass 1",            // 38
    "Synth Bass 2",            // 39
    "Violin",                  // 40
    "Viola",                   // 41
    "Cello",                   // 42
    "Contrabass",              // 43
    "Tremolo Strings",         // 44
    "Pizzicato Strings",       // 45
    "Orchestral Strings",      // 46
    "Timpani",                 // 47
    "String Ensemble 1",       // 48
    "String Ensemble 2",       // 49
    "SynthStrings 1",          // 50
    "SynthStrings 2",          // 51
    "Choir Aahs",              // 52
    "Voice Oohs",              // 53
    "Synth Voice",             // 54
    "Orchestra Hit",           // 55
    "Trumpet",                 // 56
    "Trombone",                // 57
    "Tuba",                    // 58
    "Muted Trumpet",           // 59
    "French Horn",             // 60
    "Brass Section",           // 61
    "SynthBrass 1",            // 62
    "SynthBrass 2",            // 63
    "Soprano Sax",             // 64
    "Alto Sax",                // 65
    "Tenor Sax",               // 66
    "Baritone Sax",            // 67
    "Oboe",                    // 68
    "English Horn",            // 69
    "Bassoon",                 // 70
    "Clarinet",                // 71
    "Piccolo",                 // 72
    "Flute",                   // 73
    "Recorder",                // 74
    "Pan Flute",               // 75
    "Blown Bottle",            // 76
    "Skakuhachi",              // 77
    "Whistle",                 // 78
    "Ocarina",                 // 79
    "Lead 1 (square)",         // 80
    "Lead 2 (sawtooth)",       // 81
    "Lead 3 (calliope)",       // 82
    "Lead 4 (chiff)",          // 83
    "Lead 5 (charang)",        // 84
    "Lead 6 (voice)",          // 85
    "Lead 7 (fifths)",         // 86
    "Lead 8 (bass+lead)",      // 87
    "Pad 1 (new age)",         // 88
    "Pad 2 (warm)",            // 89
    "Pad 3 (polysynth)",       // 90
    "Pad 4 (choir)",           // 91
    "Pad 5 (bowed)",           // 92
    "Pad 6 (metallic)",        // 93
    "Pad 7 (halo)",            // 94
    "Pad 8 (sweep)",           // 95
    "FX 1 (rain)",             // 96
    "FX 2 (soundtrack)",       // 97
    "FX 3 (crystal)",          // 98
    "FX 4 (atmosphere)",       // 99
    "FX 5 (brightness)",       // 100
    "FX 6 (goblins)",          // 101
    "FX 7 (echoes)",           // 102
    "FX 8 (sci-fi)",           // 103
    "Sitar",                   // 104
    "Banjo",                   // 105
    "Shamisen",                // 106
    "Koto",                    // 107
    "Kalimba",                 // 108
    "Bagpipe",                 // 109
    "Fiddle",                  // 110
    "Shanai",                  // 111
    "Tinkle Bell",             // 112
    "Agogo",                   // 113
    "Steel Drums",             // 114
    "Woodblock",               // 115
    "Taiko Drum",              // 116
    "Melodic Tom",             // 117
    "Synth Drum",              // 118
    "Reverse Cymbal",          // 119
    "Guitar Fret Noise",       // 120
    "Breath Noise",            // 121
    "Seashore",                // 122
    "Bird Tweet",              // 123
    "Telephone Ring",          // 124
    "Helicopter",              // 125
    "Applause",                // 126
    "Gunshot",                 // 127
};

// Sharps only, indexed by pitch class with C at 0. noteToString therefore never writes a flat,
// even though noteNameToNumber reads them.
const char* const NOTE_NAMES[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Example: 7 gives "Channel Volume", and 200 gives "Undefined", the same text as the unassigned
// numbers inside the table.
std::string getControllerName(unsigned char controller)
{
    // A data byte taken from a signed char can arrive here as 128..255.
    if (controller >= 128)
        return "Undefined";
    return CONTROLLER_NAMES[controller];
}

// Program numbers are zero-based here, so 0 gives "Acoustic Grand". Out-of-range bytes give
// "Unknown", a different word from the controller fallback.
std::string getGmProgramName(unsigned char program)
{
    if (program >= 128)
        return "Unknown";
    return GM_PROGRAM_NAMES[program];
}

// Example: note 60 gives "C" alone, or "C4" with the octave (60 % 12 = 0, 60 / 12 - 1 = 4). Note 0
// is "C-1" and 127 is "G9".
std::string noteToString(unsigned char note, bool withOctave)
{
    // The remainder keeps the index in 0..11 for any byte, so 128..255 also print: 255 becomes
    // "D#20". Note::toString calls this only for 0..127.
    std::string name = NOTE_NAMES[note % 12];
    // Integer division minus one puts note 11 in octave -1 ("B-1") and note 12 in octave 0. This
    // matches the +12 in noteNameToNumber.
    if (withOctave)
        name += CppLib::intToString(note / 12 - 1);
    return name;
}

// A leading digit means a plain note number, so "61" gives 61. Anything else, empty text included,
// is read as a note name.
unsigned char noteFromString(const std::string& text)
{
    if (!text.empty() && text[0] >= '0' && text[0] <= '9')
    {
        // 60 is C4 by this file's naming; whatever stringToInt leaves in number is what gets
        // returned.
        int number = 60;
        CppLib::stringToInt(text, number);
        // Only the low byte is kept: "300" gives 300 & 0xFF = 44. Values 128..255 pass through and
        // count as no note in Note.
        return static_cast<unsigned char>(number & 0xFF);
    }
    return noteNameToNumber(text);
}

// Reads a letter A..G in either case, an optional '#' or 'b' as the second character, then an
// octave number that defaults to 4. It returns pitch + accidental + 12 * octave + 12. Examples:
// "C4" gives 0 + 48 + 12 = 60, "Bb3" gives 11 - 1 + 36 + 12 = 58, and "a" gives 9 + 48 + 12 = 69.
unsigned char noteNameToNumber(const std::string& text)
{
    // 255 is Note::NONE, so empty text builds a Note that is not a note.
    if (text.empty())
        return 255;

    int pitch = 0;
    // Only the first character picks the pitch class. C, and any other character, leave it at 0,
    // so "x5" reads as C5 = 72.
    switch (text[0])
    {
    case 'A':
    case 'a':
        pitch = 9;
        break;
    case 'B':
    case 'b':
        pitch = 11;
        break;
    case 'D':
    case 'd':
        pitch = 2;
        break;
    case 'E':
    case 'e':
        pitch = 4;
        break;
    case 'F':
    case 'f':
        pitch = 5;
        break;
    case 'G':
    case 'g':
        pitch = 7;
        break;
    default:
        break;  // C and anything unknown
    }

    // Only a lower-case b is a flat; anything else after the letter is octave text.
    int accidental = 0;
    size_t octaveStart = 1;
    // '#' is tested first, and both marks count only as the second character. So "bb" is B flat
    // (11 - 1 + 48 + 12 = 70), while "BB" leaves "B" as octave text.
    if (text.size() >= 2 && text[1] == '#')
    {
        accidental = 1;
        octaveStart = 2;
    }
    else if (text.size() >= 2 && text[1] == 'b')
    {
        accidental = -1;
        octaveStart = 2;
    }

    // Used when nothing follows the letter and accidental, so "E" gives 4 + 48 + 12 = 64.
    int octave = 4;
    // Everything after the accidental, a sign included, is the octave: "C-1" gives 0 - 12 + 12 =
    // 0.
    if (text.size() > octaveStart)
        CppLib::stringToInt(text.substr(octaveStart), octave);

    // Unsigned arithmetic so a huge octave wraps instead of overflowing; only the low 8 bits count.
    uint32_t result = static_cast<uint32_t>(pitch + accidental) + 12u * static_cast<uint32_t>(octave) + 12u;
    // Examples of the cut: "G#9" gives 8 + 108 + 12 = 128, which Note treats as no note. "Cb-1"
    // gives -1, which wraps to 0xFFFFFFFF and so to 255.
    return static_cast<unsigned char>(result & 0xFF);
}
