/*
 * Checks FunctionFactory::createFromVersion2Code against a table of numeric codes with their
 * data1, data2, zone, output and channel numbers. Each row gives either the XML that the created
 * function writes or null, meaning no function. A second test checks
 * getVersion2ComputerInputPresetName for its index range and for the indexes just outside it.
 */
#include "FunctionTestSupport.h"
#include "fakes/FakePel.h"

#include <gtest/gtest.h>
#include <string>

namespace Version2CodesTest
{
using namespace FunctionTest;

namespace
{
// One row of the table: the arguments passed to the factory and the expected XML.
struct CodeCase
{
    int code;
    int data1;
    int data2;
    // As the rows show, -1 for zone, output or channel leaves that attribute out of the written
    // XML, while other values such as 0 are written.
    int zone;
    int output;
    int channel;
    // What the created function writes; null: no function.
    const char* written;
};

// Rows worth tracing: code 4 with data2 300 writes value 127, so the value is capped; note 60 is
// written as C4. For code 48, data1 is the preset index plus one: 1 gives "001 - ...", 29 gives
// "000 - Default", and 0 or 30 give no function. For code 34, data1 0x23 becomes "3,2" (low nibble
// column, high nibble row), a nonzero output makes the value fixed, and a nonzero channel selects
// "selected". Code 32 keeps zone and output but writes no channel.
const CodeCase CODE_CASES[] = {
    {0, 1, 2, 0, 0, 0, nullptr},
    {33, 1, 2, 0, 0, 0, nullptr},
    {39, 1, 2, 0, 0, 0, nullptr},
    {46, 1, 2, 0, 0, 0, nullptr},
    {47, 1, 2, 0, 0, 0, nullptr},
    {54, 1, 2, 0, 0, 0, nullptr},
    {-1, 1, 2, 0, 0, 0, nullptr},
    {1, 60, 100, 2, 1, 3, "<MidiNoteOn zone=\"2\" output=\"1\" channel=\"3\" note=\"C4\" velocity=\"100\"/>"},
    {2, 60, 0, -1, -1, -1, "<MidiNoteOff note=\"C4\" velocity=\"0\"/>"},
    {3, 61, 90, -1, -1, 0, "<MidiKeyPressure channel=\"0\" key=\"61\" pressure=\"90\"/>"},
    {4, 7, 300, -1, -1, -1, "<MidiControllerChange controller=\"7\" value=\"127\"/>"},
    {5, 12, 99, -1, -1, -1, "<ProgramChange program=\"12\"/>"},
    {6, 40, 0, -1, -1, -1, "<MidiChannelPressure pressure=\"40\"/>"},
    {7, 9000, 0, -1, -1, -1, "<MidiPitchBend value=\"9000\"/>"},
    {8, 0, 0, 0, 0, 0, "<ShowDisplay type=\"toggle\"/>"},
    {9, 0, 0, 0, 0, 0, "<ShowMidiInput type=\"toggle\"/>"},
    {10, 0, 0, 0, 0, 0, "<ShowComputerInput type=\"toggle\"/>"},
    {11, 0, 0, 0, 0, 0, "<ShowControl type=\"toggle\"/>"},
    {12, 0, 0, 0, 0, 0, "<ShowOutput type=\"toggle\"/>"},
    {13, 0, 0, 0, 0, 0, "<ShowZone type=\"toggle\"/>"},
    {14, 0, 0, 0, 0, 0, "<ShowLayer type=\"toggle\"/>"},
    {15, 0, 0, 0, 0, 0, "<ChangeDefaultMidiOutput type=\"up\"/>"},
    {16, 0, 0, 0, 0, 0, "<ChangeDefaultMidiOutput type=\"down\"/>"},
    {17, 0, 0, 0, 0, 0, "<ChangeProgram type=\"up\"/>"},
    {18, 0, 0, 0, 0, 0, "<ChangeProgram type=\"down\"/>"},
    {19, 0, 0, 0, 0, 0, "<ShowHelp type=\"toggle\"/>"},
    {20, 0, 0, 0, 0, 0, "<EditSelectLayer type=\"up\"/>"},
    {21, 0, 0, 0, 0, 0, "<EditSelectLayer type=\"down\"/>"},
    {22, 0, 0, 0, 0, 0, "<ChangeLayerTranspose type=\"selected\" value=\"+1\"/>"},
    {23, 0, 0, 0, 0, 0, "<ChangeLayerTranspose type=\"selected\" value=\"-1\"/>"},
    {24, 0, 0, 0, 0, 0, "<ChangeLayerTranspose type=\"selected\" value=\"+12\"/>"},
    {25, 0, 0, 0, 0, 0, "<ChangeLayerTranspose type=\"selected\" value=\"-12\"/>"},
    {26, 0, 0, 0, 0, 0, "<ChangeZoneTranspose type=\"selected\" value=\"+1\"/>"},
    {29, 0, 0, 0, 0, 0, "<ChangeZoneTranspose type=\"selected\" value=\"-12\"/>"},
    {30, 0, 0, 0, 0, 0, "<SelectZone type=\"up\"/>"},
    {31, 0, 0, 0, 0, 0, "<SelectZone type=\"down\"/>"},
    {32, 5, 6, 4, 2, 9, "<MidiSystemReset zone=\"4\" output=\"2\"/>"},
    // Column 3, row 2; relative when the output number is 0, fixed otherwise; any channel: the selection.
    {34, 0x23, 64, 0, 0, 0, "<ChangeControl type=\"3,2\" value=\"+64\"/>"},
    {34, 0x23, 64, 0, 1, 0, "<ChangeControl type=\"3,2\" value=\"64\"/>"},
    {34, 0x23, 64, 0, 0, 1, "<ChangeControl type=\"selected\" value=\"+64\"/>"},
    {35, 0, 0, 0, 0, 0, "<SelectControl type=\"left\"/>"},
    {36, 0, 0, 0, 0, 0, "<SelectControl type=\"right\"/>"},
    {37, 0, 0, 0, 0, 0, "<SelectControl type=\"up\"/>"},
    {38, 0, 0, 0, 0, 0, "<SelectControl type=\"down\"/>"},
    {40, 0, 0, 0, 0, 0, "<ShowProgramMenu/>"},
    {41, 0, 0, 0, 0, 0, "<ShowSaveDialog/>"},
    {42, 10, 0, 0, 0, 0, "<MoveWindow x=\"\" y=\"-10\"/>"},
    {43, 10, 0, 0, 0, 0, "<MoveWindow x=\"\" y=\"+10\"/>"},
    {44, 10, 0, 0, 0, 0, "<MoveWindow x=\"-10\" y=\"\"/>"},
    {45, 10, 0, 0, 0, 0, "<MoveWindow x=\"+10\" y=\"\"/>"},
    {48, 1, 0, 0, 0, 0, "<LoadComputerInputPreset preset=\"001 - Zone 2 Position I\"/>"},
    {48, 29, 0, 0, 0, 0, "<LoadComputerInputPreset preset=\"000 - Default\"/>"},
    {48, 0, 0, 0, 0, 0, nullptr},
    {48, 30, 0, 0, 0, 0, nullptr},
    // Row data1, column data2.
    {49, 2, 5, 0, 0, 0, "<SetWidgetFocus type=\"5,2\"/>"},
    {50, 0, 0, 0, 0, 0, "<SendControlData type=\"all\"/>"},
    {51, 0, 0, 0, 0, 0, "<ResetPel/>"},
    {52, 1, 0, 0, 0, 0, "<ChangeProgram type=\"0\"/>"},
    {53, 0, 0, 0, 0, 0, "<ShowSystem type=\"toggle\"/>"},
};
}  // namespace

// Runs every row with one FakePel. SCOPED_TRACE tags any failure with the row's code, and the
// unique_ptr owns whatever the factory returned.
TEST(Version2CodesTest, CodesGiveTheirFunctions)
{
    FakePel pel;
    for (const CodeCase& c : CODE_CASES)
    {
        SCOPED_TRACE(c.code);
        const std::unique_ptr<Function> function(FunctionFactory::createFromVersion2Code(
            &pel, c.code, c.data1, c.data2, c.zone, c.output, c.channel));
        if (c.written == nullptr)
        {
            // A null row expects the factory to return no function.
            EXPECT_FALSE(function);
        }
        else
        {
            ASSERT_TRUE(function);
            // xmlOf writes the function back as XML, so each row checks the kind together with
            // each attribute it derived.
            EXPECT_EQ(c.written, xmlOf(*function));
        }
    }
}

TEST(Version2CodesTest, ComputerInputPresetNames)
{
    using FunctionFactory::getVersion2ComputerInputPresetName;
    EXPECT_EQ("001 - Zone 2 Position I", getVersion2ComputerInputPresetName(0));
    EXPECT_EQ("007 - Zone 2 Position VII", getVersion2ComputerInputPresetName(6));
    EXPECT_EQ("008 - Zone 2 Position I (down an octave)", getVersion2ComputerInputPresetName(7));
    EXPECT_EQ("014 - Zone 2 Position VII (down an octave)", getVersion2ComputerInputPresetName(13));
    EXPECT_EQ("015 - Zone 1 Position I", getVersion2ComputerInputPresetName(14));
    EXPECT_EQ("024 - Zone 1 Position III (down an octave)", getVersion2ComputerInputPresetName(23));
    EXPECT_EQ("028 - Zone 1 Position VII (down an octave)", getVersion2ComputerInputPresetName(27));
    EXPECT_EQ("000 - Default", getVersion2ComputerInputPresetName(28));
    EXPECT_EQ("", getVersion2ComputerInputPresetName(29));
    EXPECT_EQ("", getVersion2ComputerInputPresetName(-1));
}
}  // namespace Version2CodesTest
