/*
 * Checks the joystick side: axis names and indexes, how an AxisFunction turns an axis value into a
 * MIDI message, how one AxisConfiguration reads and writes its XML, and which axes an
 * AxisConfigurationMap writes. functionOf makes a function from the text form of an event.
 * sampleMap fills every axis of two joysticks but gives only three of them functions, so the map
 * tests can see which axes are left out. Parsing tests keep a local ComScope alive for the XML
 * reader.
 */
#include "inputs/joystick/AxisConfiguration.h"

#include "base/ComUtil.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "fakes/FakePel.h"
#include "inputs/joystick/AxisConfigurationMap.h"
#include "inputs/joystick/AxisFunction.h"
#include "inputs/joystick/AxisNames.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace AxisConfigurationTest
{
using Backend::Joystick::AxisConfiguration;
using Backend::Joystick::AxisConfigurationMap;
using Backend::Joystick::AxisFunction;
using Backend::Joystick::JoyElementId;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
class ComScope
{
  public:
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};

// A channel of -1 leaves the message on the default channel, as the channel test shows.
AxisFunction functionOf(const std::string& event, int channel = -1)
{
    AxisFunction function;
    function.midiEvent = MidiMessage(event);
    function.channel = static_cast<char>(channel);
    return function;
}

TEST(AxisNamesTest, NamesAndIndexesMatchExactly)
{
    // Names and indexes follow this order, so V is index 4.
    const char* names[] = {"X", "Y", "Z", "U", "V", "R"};
    for (int axis = 0; axis < 6; ++axis)
    {
        EXPECT_EQ(Backend::Joystick::getAxisIndex(names[axis]), axis);
        EXPECT_EQ(Backend::Joystick::getAxisName(axis), names[axis]);
    }
    // Matching is exact: lower case, empty, longer or padded names all give -1.
    for (const char* other : {"x", "", "XY", " X"})
        EXPECT_EQ(Backend::Joystick::getAxisIndex(other), -1) << other;
    // Any index outside 0 to 5 is named ?.
    for (int other : {-1, 6, 255})
        EXPECT_EQ(Backend::Joystick::getAxisName(other), "?") << other;
}

TEST(AxisFunctionTest, TheValueGoesIntoTheKindsDataBytesWithinRange)
{
    // Pitch bend splits a 0 to 16383 value into a low and a high 7-bit byte: 12345 = 96 × 128 + 57
    // gives 57 then 96. The other kinds clamp to 0 to 127; a controller puts the value in the
    // second byte, while a note or program change puts it in the first, so the note's own 60 is
    // replaced.
    struct Case
    {
        const char* name;
        AxisFunction function;
        int value;
        int type;
        int d1;
        int d2;
    } cases[] = {
        {"pitch bend split in two", functionOf("Pitch Bend"), 12345, MidiMessage::PITCH_BEND, 57, 96},
        {"pitch bend above its range", functionOf("Pitch Bend"), 20000, MidiMessage::PITCH_BEND, 127, 127},
        {"pitch bend below zero", functionOf("Pitch Bend"), -3, MidiMessage::PITCH_BEND, 0, 0},
        {"controller keeps its number", functionOf("Controller Change,7"), 100,
         MidiMessage::CONTROLLER_CHANGE, 7, 100},
        {"controller above 127", functionOf("Controller Change,7"), 130, MidiMessage::CONTROLLER_CHANGE, 7,
         127},
        {"note takes the value as its note", functionOf("Note On,60"), 64, MidiMessage::NOTE_ON, 64, 0},
        {"program change", functionOf("Program Change"), 5, MidiMessage::PROGRAM_CHANGE, 5, 0},
        {"channel pressure below zero", functionOf("Channel Pressure"), -1, MidiMessage::CHANNEL_PRESSURE, 0,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PelMidiMessage message = c.function.makeMessage(c.value);
        EXPECT_EQ(message.getMessageType(), c.type);
        // Bytes are compared unsigned, so a value stored in a char reads as 0 to 255.
        EXPECT_EQ(static_cast<unsigned char>(message.getD1()), c.d1);
        EXPECT_EQ(static_cast<unsigned char>(message.getD2()), c.d2);
    }
}

TEST(AxisFunctionTest, ChannelOutputAndZoneComeFromTheFunctionNotTheMessage)
{
    AxisFunction function = functionOf("Controller Change,1", 3);
    // The message's own channel 9 is ignored in favour of the function's channel 3.
    function.midiEvent.setChannel(9);
    function.output = 2;
    function.zone = 4;
    const PelMidiMessage own = function.makeMessage(10);
    EXPECT_EQ(own.getChannel(), 3);
    EXPECT_FALSE(own.isDefaultChannel());
    EXPECT_EQ(own.getOutput(), 2);
    EXPECT_EQ(own.getZone(), 4);
    // Nothing sets an input here, so it stays the default.
    EXPECT_EQ(own.getInput(), PelMidiMessage::DEFAULT_INPUT);
    // Played at once, packed in the message words.
    EXPECT_EQ(own.getPpq(), -1);
    EXPECT_FALSE(own.needsHeapCopy());

    function.channel = -1;
    const PelMidiMessage byDefault = function.makeMessage(10);
    // Channel -1 yields channel 0 marked as default.
    EXPECT_EQ(byDefault.getChannel(), 0);
    EXPECT_TRUE(byDefault.isDefaultChannel());

    FakePel pel;
    // send plays the message that makeMessage builds, here controller 1 with the value 10 in the
    // second byte.
    function.send(pel, 10);
    ASSERT_EQ(pel.playedMessages.size(), 1u);
    EXPECT_EQ(pel.playedMessages[0].getD2(), 10);
}

TEST(AxisConfigurationTest, AnAxisElementReadsBackAsWritten)
{
    ComScope com;
    const XmlDocument document(
        "<Axis joystick=\"1\" axis=\"V\">"
        "<Function midiEvent=\"Controller Change,7\" output=\"2\" channel=\"3\" zone=\"4\" "
        "min=\"10\" max=\"100\" offset=\"-5\"/>"
        "<Other/>"
        "<Function midiEvent=\"Pitch Bend\" min=\"nonsense\"/>"
        "</Axis>",
        false);
    // Axis V reads as index 4 and the Other child is passed over; a min that is not a number
    // leaves that function equal to a plain Pitch Bend one, so it keeps the default.
    const AxisConfiguration axis(document.getRootElement());
    EXPECT_EQ(int(axis.id.joystick), 1);
    EXPECT_EQ(axis.id.axis, 4);
    ASSERT_EQ(axis.functions.size(), 2u);
    const AxisFunction& first = axis.functions[0];
    EXPECT_EQ(first.midiEvent.getMessageType(), MidiMessage::CONTROLLER_CHANGE);
    EXPECT_EQ(first.midiEvent.getD1(), 7);
    EXPECT_EQ(int(first.output), 2);
    EXPECT_EQ(int(first.channel), 3);
    EXPECT_EQ(int(first.zone), 4);
    EXPECT_EQ(first.min, 10);
    EXPECT_EQ(first.max, 100);
    EXPECT_EQ(first.offset, -5);
    EXPECT_EQ(axis.functions[1], functionOf("Pitch Bend"));

    std::ostringstream out;
    axis.writeXml(out, 1);
    // Writing puts out every attribute, defaults included, so the second function gains output -1,
    // min 0, max 127 and offset 0.
    EXPECT_EQ(out.str(),
              "\t<Axis joystick=\"1\" axis=\"V\">\n"
              "\t\t<Function midiEvent=\"Controller Change,7\" output=\"2\" channel=\"3\" zone=\"4\" "
              "min=\"10\" max=\"100\" offset=\"-5\"/>\n"
              "\t\t<Function midiEvent=\"Pitch Bend\" output=\"-1\" channel=\"-1\" zone=\"-1\" min=\"0\" "
              "max=\"127\" offset=\"0\"/>\n"
              "\t</Axis>\n");
    const XmlDocument again(out.str(), false);
    // Reading the written text again gives an equal configuration.
    EXPECT_EQ(AxisConfiguration(again.getRootElement()), axis);
}

TEST(AxisConfigurationTest, AnUnknownAxisNameIsKeptAsMinusOneAndWrittenAsQuestionMark)
{
    ComScope com;
    const XmlDocument document("<Axis axis=\"x\"/>", false);
    const AxisConfiguration axis(document.getRootElement());
    // An absent joystick reads as 0.
    EXPECT_EQ(int(axis.id.joystick), 0);
    EXPECT_EQ(axis.id.axis, -1);
    std::ostringstream out;
    axis.writeXml(out, 0);
    // Indent 0 means no leading tab, and the index -1 is written as ?, which does not read back as
    // a known axis.
    EXPECT_EQ(out.str(), "<Axis joystick=\"0\" axis=\"?\">\n</Axis>\n");
}

AxisConfigurationMap sampleMap()
{
    AxisConfigurationMap map;
    // Every axis of joysticks 0 and 1 gets an entry with its id, most without functions. Then Z of
    // joystick 0 gets one controller function, X of joystick 0 only an unknown event, and X of
    // joystick 1 an unknown event followed by pitch bend.
    for (int joystick = 0; joystick < 2; ++joystick)
    {
        for (int axis = 0; axis < 6; ++axis)
            map[{static_cast<char>(joystick), axis}].id = {static_cast<char>(joystick), axis};
    }
    map[{0, 2}].functions = {functionOf("Controller Change,1")};
    map[{0, 0}].functions = {functionOf("NoSuchEvent")};
    map[{1, 0}].functions = {functionOf("NoSuchEvent"), functionOf("Pitch Bend")};
    return map;
}

std::string written(const AxisConfigurationMap& map, const std::vector<JoyElementId>& selection)
{
    std::ostringstream out;
    // The map writes its axes one level below the indent it is given: at 0, each Axis line already
    // starts with a tab.
    map.writeXml(out, 0, selection);
    return out.str();
}

TEST(AxisConfigurationMapTest, WithoutSelectionOnlyAxesWithAUsableMessageOrSeveralFunctions)
{
    const std::string text = written(sampleMap(), {});
    // Joystick 1 X is kept because it has two functions, even though its first is unusable;
    // joystick 0 X, with only an unknown event, and every axis without a function are left out.
    EXPECT_NE(text.find("<Axis joystick=\"0\" axis=\"Z\">"), std::string::npos);
    EXPECT_NE(text.find("<Axis joystick=\"1\" axis=\"X\">"), std::string::npos);
    EXPECT_EQ(text.find("<Axis joystick=\"0\" axis=\"X\">"), std::string::npos);
    EXPECT_EQ(text.find("axis=\"Y\""), std::string::npos);
    // Joystick 0 is written before joystick 1.
    EXPECT_LT(text.find("joystick=\"0\" axis=\"Z\""), text.find("joystick=\"1\" axis=\"X\""));
}

TEST(AxisConfigurationMapTest, ASelectionWritesTheNamedAxesAndEmptyOnesForUnknownIds)
{
    std::vector<JoyElementId> selection = {JoyElementId::ofAxis(0, 1), JoyElementId::ofAxis(0, 2),
                                           JoyElementId::ofAxis(0, 2), JoyElementId::ofButton(1, 5),
                                           JoyElementId::ofAxis(3, 0)};
    // Z, listed twice, is written once, and the button id writes nothing. Joystick 3 X, which is
    // not in the map, is written as an empty Axis, and Y is written even though it has no
    // function.
    EXPECT_EQ(written(sampleMap(), selection),
              "\t<Axis joystick=\"0\" axis=\"Y\">\n"
              "\t</Axis>\n"
              "\t<Axis joystick=\"0\" axis=\"Z\">\n"
              "\t\t<Function midiEvent=\"Controller Change,1\" output=\"-1\" "
              "channel=\"-1\" zone=\"-1\" min=\"0\" max=\"127\" offset=\"0\"/>\n"
              "\t</Axis>\n"
              "\t<Axis joystick=\"3\" axis=\"X\">\n"
              "\t</Axis>\n");
}
}  // namespace
}  // namespace AxisConfigurationTest
