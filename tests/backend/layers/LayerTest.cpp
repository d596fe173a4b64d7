/*
 * Checks the layer model: Fraction's parsing of compress texts, how a Layer copies its arpeggio,
 * how a Layer is written to XML and read back, the one-line summary, and LayerList's update,
 * selection, removal, lookup and iteration. The helpers readLayer and writeLayer wrap the XML
 * round trip. Tests can then compare the text writeXml produces with the text read back through
 * the Layer element constructor. The Layer XML tests open a ComScope before they use XmlDocument.
 */
#include "backend/layers/Layer.h"

#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/layers/Fraction.h"
#include "backend/layers/LayerList.h"
#include "base/ComUtil.h"
#include "base/XmlDocument.h"
#include "fakes/FakePelGui.h"

#include <gtest/gtest.h>
#include <sstream>

namespace LayerTest
{
using Backend::Layers::Layer;
using Backend::Layers::LayerList;

namespace
{
// Pairs CoInitialize with CoUninitialize over one test's scope, so XmlDocument is used on a thread
// where COM is initialized.
class ComScope
{
  public:
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
};

// Builds a Layer from the root element of the parsed text. The id comes from the caller, not from
// the text, as the read with id 4 below shows.
Layer readLayer(const std::string& xml, int id)
{
    XmlDocument document(xml, false);
    return Layer(document.getRootElement(), id);
}

// Returns exactly what Layer::writeXml emits. Indent 1 puts one tab before each Layer tag and
// indent 0 puts none.
std::string writeLayer(const Layer& layer, int indent)
{
    std::ostringstream out;
    layer.writeXml(out, indent);
    return out.str();
}
}  // namespace

TEST(FractionTest, ReadsItsTexts)
{
    struct Case
    {
        const char* text;
        int numerator;
        int denominator;
    };
    // Each part is kept in 1..99. "250/2" gives 99/2 and "0/150" gives 1/99. A non-positive or
    // unreadable numerator becomes 1, as "abc/5" and "-3/4" show. A missing denominator becomes 1,
    // as in "7" and "5/". Text after a second separator is ignored, so "2/3/4" gives 2/3. The
    // characters '/', '\' and '_' all separate, and leading spaces are allowed.
    const Case cases[] = {
        {"3/4", 3, 4},   {"3\\4", 3, 4},   {"3_4", 3, 4},    {"7", 7, 1},
        {"0_0", 1, 1},   {"250/2", 99, 2}, {"0/150", 1, 99}, {"", 1, 1},
        {"abc/5", 1, 5}, {"5/", 5, 1},     {"-3/4", 1, 4},   {"99999999999999999999/3", 99, 3},
        {"2/3/4", 2, 3}, {" 4 / 5", 4, 5},
    };
    for (const Case& c : cases)
    {
        // All cases share one loop, so the trace names the failing text in gtest's output.
        SCOPED_TRACE(c.text);
        const Backend::Layers::Fraction fraction(c.text);
        EXPECT_EQ(c.numerator, fraction.getNumerator());
        EXPECT_EQ(c.denominator, fraction.getDenominator());
    }
    // toString gives '/' whatever separator was read, while toXmlString gives '_'. That matches
    // compress="1_1" in the default layer XML below.
    EXPECT_EQ("3/4", Backend::Layers::Fraction("3_4").toString());
    EXPECT_EQ("3_4", Backend::Layers::Fraction("3/4").toXmlString());
    // A default-constructed Fraction is 1/1.
    EXPECT_TRUE(Backend::Layers::Fraction().isOne());
}

TEST(LayerTest, CopiesOwnAClone)
{
    // Copying gives each Layer its own arpeggio object. Setting the copy's beat to 240 leaves the
    // original at 480, the beat createArpeggioByType gave it.
    Layer layer;
    layer.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("UpArpeggio"));
    layer.sequenceSetting.setSequence(Backend::SequenceManagement::Sequence("0|4,7"));
    Layer copy = layer;
    ASSERT_NE(nullptr, copy.getArpeggio());
    EXPECT_NE(layer.getArpeggio(), copy.getArpeggio());
    copy.getArpeggio()->setBeat(240);
    EXPECT_EQ(480, layer.getArpeggio()->getBeat());
    EXPECT_FALSE(copy.sequenceSetting.isEmpty());

    Layer target;
    target.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("ChordArpeggio"));
    // Assignment replaces the ChordArpeggio the target held with its own UpArpeggio, which carries
    // copy's changed beat of 240.
    target = copy;
    EXPECT_EQ("UpArpeggio", target.getArpeggio()->getTypeName());
    EXPECT_EQ(240, target.getArpeggio()->getBeat());
    // Assigning a layer that has no arpeggio leaves the target without one, and self-assignment
    // then keeps it that way.
    target = Layer();
    EXPECT_EQ(nullptr, target.getArpeggio());
    target = target;
    EXPECT_EQ(nullptr, target.getArpeggio());
}

TEST(LayerTest, DefaultLayerWritesAndReadsBack)
{
    ComScope com;
    // With no arpeggio or sequence the element has no children. The empty transpose, key and
    // velocity attributes are what the defaults write.
    const std::string xml = writeLayer(Layer(), 1);
    EXPECT_EQ("\t<Layer mute=\"false\" mono=\"false\" toggle=\"off\" useNoteStack=\"true\" minNote=\"C-1\" "
              "maxNote=\"G9\" minVelocity=\"0\" maxVelocity=\"127\" zone=\"-1\" output=\"-1\" channel=\"0\" "
              "transpose=\"\" key=\"\" velocity=\"\" compress=\"1_1\">\n\t</Layer>\n",
              xml);
    const Layer read = readLayer(xml, 4);
    EXPECT_EQ(4, read.id);
    // Comparing the written texts at indent 0 catches any attribute that fails to read back,
    // without naming fields one by one.
    EXPECT_EQ(writeLayer(Layer(), 0), writeLayer(read, 0));
}

TEST(LayerTest, EveryFieldSurvivesARoundTripExceptSoloAndSelection)
{
    ComScope com;
    // Every field gets a value other than its default, so a field that is dropped on write or read
    // changes the second text.
    Layer layer;
    layer.mute = true;
    layer.mono = true;
    layer.solo = true;
    layer.selected = true;
    layer.useNoteStack = false;
    layer.minNote = Note(36);
    layer.maxNote = Note(96);
    layer.minVelocity = 5;
    layer.maxVelocity = 100;
    layer.zone = 3;
    layer.output = 2;
    layer.channel = -1;
    layer.transpose = RelativeFixedValue(true, -4);
    layer.key = Note(62);
    layer.velocity = RelativeFixedValue(false, 90);
    layer.compress = Backend::Layers::Fraction(3, 4);
    layer.toggle = NoteToggle(2);
    layer.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("DownArpeggio"));
    layer.sequenceSetting.setSequence(Backend::SequenceManagement::Sequence("0|7,12"));

    const std::string xml = writeLayer(layer, 0);
    const Layer read = readLayer(xml, 0);
    // Solo and selected are set true above but are not written, so they read back false.
    EXPECT_EQ(xml, writeLayer(read, 0));
    EXPECT_FALSE(read.solo);
    EXPECT_FALSE(read.selected);
    ASSERT_NE(nullptr, read.getArpeggio());
    EXPECT_EQ("DownArpeggio", read.getArpeggio()->getTypeName());
    EXPECT_FALSE(read.sequenceSetting.isEmpty());
}

TEST(LayerTest, ReadingTakesDefaultsAndTheFirstKnownArpeggio)
{
    ComScope com;
    // Attributes that are absent read as Note::NONE for the notes. Absent values also give
    // maxVelocity 127, zone -1, a relative transpose and a compress of 1/1.
    const Layer bare = readLayer("<Layer/>", 0);
    EXPECT_EQ(Note::NONE, bare.minNote.getNumber());
    EXPECT_EQ(Note::NONE, bare.maxNote.getNumber());
    EXPECT_EQ(Note::NONE, bare.key.getNumber());
    EXPECT_TRUE(bare.useNoteStack);
    EXPECT_EQ(127, bare.maxVelocity);
    EXPECT_EQ(-1, bare.zone);
    EXPECT_TRUE(bare.transpose.isRelative());
    EXPECT_TRUE(bare.compress.isOne());
    EXPECT_EQ(nullptr, bare.getArpeggio());

    // An arpeggio of unknown type and the Other element are skipped, and the first Arpeggio naming
    // a known type is taken. The later UpArpeggio is ignored, and the unreadable channel reads as
    // 0.
    const Layer layer = readLayer("<Layer zone=\"300\" channel=\"x\">"
                                  "<Arpeggio><Unknown beat=\"1\"/></Arpeggio>"
                                  "<Other/>"
                                  "<Arpeggio><ChordArpeggio beat=\"240\" length=\"120\"/></Arpeggio>"
                                  "<Arpeggio><UpArpeggio/></Arpeggio>"
                                  "</Layer>",
                                  2);
    EXPECT_EQ(44, layer.zone);  // the low byte of 300
    EXPECT_EQ(0, layer.channel);
    ASSERT_NE(nullptr, layer.getArpeggio());
    EXPECT_EQ("ChordArpeggio", layer.getArpeggio()->getTypeName());
    EXPECT_EQ(240, layer.getArpeggio()->getBeat());
}

TEST(LayerTest, SummaryShowsWhatDiffersFromTheDefault)
{
    // The fake GUI lists one output port, so output 0 is shown by that port's name.
    FakePelGui gui;
    Backend::MidiEngine::MidiOutputPort port;
    port.name = "Synth";
    gui.midiOutputPorts = {port};

    // A default layer shows only its id and channel, each counted from 1.
    Layer plain;
    plain.id = 0;
    EXPECT_EQ("L:1  Ch:1", plain.getSummary(gui));

    Layer layer;
    layer.id = 2;
    layer.channel = 9;
    layer.zone = 1;
    layer.minVelocity = 10;
    layer.output = 0;
    layer.transpose = RelativeFixedValue(true, 2);
    layer.key = Note(2);
    layer.velocity = RelativeFixedValue(false, 64);
    layer.compress = Backend::Layers::Fraction(1, 2);
    layer.toggle = NoteToggle(1);
    layer.mono = true;
    layer.useNoteStack = false;
    // Each field that differs from its default adds one part: zone and velocity range, the
    // output's name, the signed transpose, key D for Note(2), the fixed velocity, Comp in '/'
    // form, and flags for toggle, mono and the note stack being off.
    EXPECT_EQ("L:3  Ch:10  Z:2  VR:10-127  O:Synth  T:+2  K:D  V:64  Comp:1/2  TOGGLE1  MONO  STACK OFF",
              layer.getSummary(gui));

    Layer keyOnly;
    keyOnly.id = 0;
    keyOnly.key = Note(2);
    // A key set alone adds nothing to the summary, whereas the layer above, which also has a
    // transpose, shows it as K:D.
    EXPECT_EQ("L:1  Ch:1", keyOnly.getSummary(gui));
}

TEST(LayerListTest, WritesTheListedLayersInListOrder)
{
    // Layers 0, 1 and 2 get channels 1, 2 and 3, so each can be found in the written text by its
    // channel attribute.
    LayerList list;
    for (int i = 0; i < 3; ++i)
    {
        Layer layer;
        layer.id = i;
        layer.channel = static_cast<char>(i + 1);
        list.addLayer(layer);
    }
    std::ostringstream out;
    // Only indices 2 and 0 are written, and in list order. Layer 0 (channel 1) comes before layer
    // 2 (channel 3), and layer 1 is left out.
    list.writeXml(out, 0, {2, 0});
    const std::string xml = out.str();
    const size_t first = xml.find("channel=\"1\"");
    const size_t third = xml.find("channel=\"3\"");
    ASSERT_NE(std::string::npos, first);
    ASSERT_NE(std::string::npos, third);
    EXPECT_LT(first, third);
    EXPECT_EQ(std::string::npos, xml.find("channel=\"2\""));
    // At list indent 0 each Layer starts with one tab, so the list writes its layers one level
    // deeper than the indent it is given.
    EXPECT_EQ(0u, xml.find("\t<Layer "));
}

TEST(LayerListTest, UpdateSelectRemoveAndFind)
{
    LayerList list(std::vector<Layer>(2));
    Layer update;
    update.id = 5;
    update.mute = true;
    Layer negative;
    negative.id = -1;
    // Updating id 5 on a list of two grows it to six, and the filler layers at positions 2 to 4
    // keep id -1. A record with a negative id is dropped, so the size stays six.
    list.updateLayers({update, negative});
    ASSERT_EQ(6, list.size());
    EXPECT_EQ(-1, list.find(3)->id);
    EXPECT_TRUE(list.find(5)->mute);
    // find looks up by position, as find(3) returning a layer with id -1 shows, and returns null
    // outside 0..size-1.
    EXPECT_EQ(nullptr, list.find(6));
    EXPECT_EQ(nullptr, list.find(-1));

    // Ids 9 and -2 lie outside the list and are ignored. Layer 0, not named, stays unselected.
    list.setSelected({1, 5, 9, -2});
    EXPECT_FALSE(list.find(0)->selected);
    EXPECT_TRUE(list.find(1)->selected);
    EXPECT_TRUE(list.find(5)->selected);

    std::vector<Layer>& layers = list.getLayers();
    // removeLayer ignores positions 6 and -1, which lie outside a six-element vector. Removing
    // position 1 shifts later layers down without touching their ids, so the updated layer moves
    // to index 4 and still carries id 5.
    Backend::Layers::removeLayer(layers, 6);
    Backend::Layers::removeLayer(layers, -1);
    EXPECT_EQ(6u, layers.size());
    Backend::Layers::removeLayer(layers, 1);
    ASSERT_EQ(5u, layers.size());
    EXPECT_TRUE(layers[4].mute);
    EXPECT_EQ(5, layers[4].id);  // renumbering is the caller's

    // The iterator starts unbound and initIterator ties it to the list's vector. getLayers
    // returned a reference to that same vector, so the iterator sees the five layers left after
    // the removal.
    VectorIterator<Layer> it(nullptr);
    list.initIterator(it);
    int count = 0;
    while (it.next() != nullptr)
    {
        ++count;
    }
    EXPECT_EQ(5, count);
    // createIterator returns a heap object the caller owns, hence the unique_ptr.
    std::unique_ptr<IteratorIF<Layer>> heap(list.createIterator());
    EXPECT_TRUE(heap->hasNext());
}
}  // namespace LayerTest
