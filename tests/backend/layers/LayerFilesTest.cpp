/*
 * Tests how layers move to and from files: XML presets that LayerManager saves and loads, single
 * version-2 text lines read by Layer::importV2, and blocks of those lines read by
 * LayerList::importV2. SetUp writes one sequence file into the scratch application folder, so a
 * version-2 line that names that sequence gets steps, while other sequence numbers get only a
 * preset name. imported reduces a layer to the fields a version-2 line sets, and richLayers builds
 * a list that uses every part of the Layer element. keepForXmllint leaves the written presets for
 * a separate XPath check whenever the build names a folder.
 */
#include "LayerManagerHarness.h"
#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerList.h"
#include "backend/sequences/SequencePresetSteps.h"
#include "base/WindowsLibFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace LayerFilesTest
{
using namespace LayerTest;

namespace
{
// One Sequence element; SetUp writes it as the file of preset "037 - Drums 4".
const char* const SEQUENCE_FILE = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                  "\r\n"
                                  "\t<Sequence>60|64,67</Sequence>\r\n";

// Set by the build's xmllint check: the folder where written files stay for that check.
std::string layerCheckFolder()
{
    const char* folder = std::getenv("PEL_XML_CHECK_DIR");
    // Without the variable the folder is empty and keepForXmllint leaves no copies.
    return folder ? folder : "";
}

// Leaves a copy of the file for xmllint, with the value that the XPath must read from it.
void keepForXmllint(const std::string& file, const std::string& name, const std::string& xpath,
                    const std::string& value)
{
    const std::string folder = layerCheckFolder();
    if (folder.empty())
    {
        return;
    }
    const std::string copy = WindowsLib::joinPath(folder, name);
    // On a failed copy the ASSERT fails the test and ends keepForXmllint; passing FALSE lets the
    // copy overwrite one left by an earlier run.
    ASSERT_TRUE(CopyFileA(file.c_str(), copy.c_str(), FALSE));
    // The expect file holds the XPath on its first line and the value on its second.
    ScratchFolder::writeFile(copy + ".expect", xpath + "\n" + value + "\n");
}

std::string text(const RelativeFixedValue& value)
{
    return (value.isRelative() ? "rel " : "fix ") + std::to_string(value.getValue());
}

// Every field a version-2 line sets.
std::string imported(const Layer& layer)
{
    std::ostringstream out;
    // Note numbers, zone, output and channel go through int{} so they print as numbers rather than
    // as characters.
    out << "#" << layer.id << " notes " << int{layer.minNote.getNumber()} << "-"
        << int{layer.maxNote.getNumber()} << " zone " << int{layer.zone} << " out " << int{layer.output}
        << " ch " << int{layer.channel} << " T " << text(layer.transpose) << " K "
        << int{layer.key.getNumber()} << " V " << text(layer.velocity) << " mute" << layer.mute << " mono"
        << layer.mono << " tog" << layer.toggle.getMode();
    if (const Backend::ArpeggioManagement::Arpeggio* arpeggio = layer.getArpeggio())
    {
        // A layer without an arpeggio adds nothing; otherwise its kind, beat and length appear, as
        // in "UpArpeggio 120/60".
        out << " " << arpeggio->getTypeName() << " " << arpeggio->getBeat() << "/" << arpeggio->getLength();
    }
    const Backend::SequenceManagement::SequenceSetting& sequence = layer.sequenceSetting;
    // A layer without a sequence preset name adds nothing, and "steps" is printed only when the
    // setting holds steps.
    if (!sequence.getPreset().empty())
    {
        out << " seq '" << sequence.getPreset() << "' note" << sequence.getUseNote() << " vel"
            << sequence.getUseVelocity() << (sequence.isEmpty() ? "" : " steps");
    }
    return out.str();
}

// Layers that use every part of the element.
std::vector<Layer> richLayers()
{
    // Layer 0 changes nearly every plain field, layer 1 adds mono, an arpeggio and a sequence, and
    // layer 2 adds a fixed transposition and channel 15; their ids run from 0 to 2.
    std::vector<Layer> layers(3);
    layers[0].mute = true;
    layers[0].useNoteStack = false;
    layers[0].minNote = Note(36);
    layers[0].maxNote = Note(96);
    layers[0].minVelocity = 10;
    layers[0].maxVelocity = 110;
    layers[0].zone = 3;
    layers[0].output = 2;
    layers[0].channel = -1;
    layers[0].transpose = RelativeFixedValue(true, -4);
    layers[0].key = Note(62);
    layers[0].velocity = RelativeFixedValue(false, 90);
    layers[0].compress = Backend::Layers::Fraction(3, 4);
    layers[0].toggle = NoteToggle(NoteToggle::TYPE2);
    layers[1].mono = true;
    layers[1].setArpeggio(Backend::ArpeggioManagement::createArpeggioByType("UpDownArpeggio"));
    layers[1].getArpeggio()->setBeat(240);
    layers[1].sequenceSetting.setSequence(Backend::SequenceManagement::Sequence("0|4,7"));
    layers[1].sequenceSetting.setUseLength(true);
    layers[2].transpose = RelativeFixedValue(false, 60);
    layers[2].channel = 15;
    for (size_t i = 0; i < layers.size(); ++i)
    {
        layers[i].id = static_cast<int>(i);
    }
    return layers;
}
}  // namespace

class LayerFilesTest : public LayerManagerFixture
{
  protected:
    void SetUp() override
    {
        LayerManagerFixture::SetUp();
        // The file name gives the preset name that version-2 sequence number 36 resolves to in the
        // tests below.
        const std::string sequences = scratch / "AppData\\Quenby Software\\Pelkora 3\\Sequences";
        WindowsLib::createFolders(sequences);
        ScratchFolder::writeFile(sequences + "\\037 - Drums 4.seq", SEQUENCE_FILE);
    }

    std::string presetPath(const std::string& name) const
    {
        // Presets are .pst files in the manager's preset folder.
        return manager.getPresetFolderPath() + "\\" + name + ".pst";
    }
};

TEST_F(LayerFilesTest, PresetFileHoldsTheSectionAndReadsBackEqual)
{
    const std::vector<Layer> layers = richLayers();
    onBackend([&] {
        manager.setLayers(LayerList(layers), false);
        // Empty indices save the whole list, while {2, 0} saves a selection of two layers.
        manager.savePreset("rich", {});
        manager.savePreset("rich selection", {2, 0});
    });

    const std::string file = ScratchFolder::readFile(presetPath("rich"));
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Layers merge=\"false\">\r\n\t<Layer ";
    EXPECT_EQ(head, file.substr(0, head.size()));
    const std::string tail = "\t</Layer>\r\n</Layers>\r\n";
    ASSERT_GE(file.size(), tail.size());
    EXPECT_EQ(tail, file.substr(file.size() - tail.size()));
    EXPECT_NE(std::string::npos, file.find("\t\t<Arpeggio>\r\n\t\t\t<UpDownArpeggio"));
    EXPECT_NE(std::string::npos, file.find("\t\t<SequenceSetting "));
    // The whole preset must hold three Layer elements, and the selection preset must carry
    // merge="true".
    keepForXmllint(presetPath("rich"), "layer-preset.xml", "count(/Layers/Layer)", "3");
    keepForXmllint(presetPath("rich selection"), "layer-preset-selection.xml", "string(/Layers/@merge)",
                   "true");

    // Read back into an empty list: the same layers.
    onBackend([&] {
        manager.setLayers(LayerList(), false);
        manager.loadPreset("rich");
    });
    EXPECT_EQ(describeLayers(layers), managerLayers());
    EXPECT_EQ(managerLayers(), engineLayers());

    // The selection keeps list order and is appended.
    onBackend([&] { manager.loadPreset("rich selection"); });
    const std::vector<Layer>& loaded = manager.getLayerList().getLayers();
    ASSERT_EQ(5u, loaded.size());
    EXPECT_EQ(3, loaded[3].id);
    // The selection was saved as {2, 0} but loads as layer 0 then layer 2, numbered 3 and 4 after
    // the three present layers; the descriptions are compared past their first three characters.
    EXPECT_EQ(describeLayers({layers[0]}).substr(3), describeLayers({loaded[3]}).substr(3));
    EXPECT_EQ(describeLayers({layers[2]}).substr(3), describeLayers({loaded[4]}).substr(3));

    // A missing, broken or over-size preset changes nothing, the engine's copy included; the display says
    // which and why.
    const std::string kept = managerLayers();
    ScratchFolder::writeFile(presetPath("broken"), "<?xml version=\"1.0\"?>\n<Layers merge=\"false\"");
    // A 20 MB file that starts with an unfinished Layers element, over the 16 MB limit that the
    // refusal names.
    ASSERT_TRUE(ScratchFolder::writeFileOfSize(presetPath("huge"), "<Layers>", 20ull * 1024 * 1024));
    struct Case
    {
        const char* name;
        const char* reason;
    };
    const Case refused[] = {
        {"missing", "there is no such preset file"},
        {"broken", "the file is not well-formed XML"},
        {"huge", "the file is larger than 16 MB"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        // The log is cleared in each case, so each refusal must produce exactly one display line.
        core.log.clear();
        onBackend([&] { manager.loadPreset(c.name); });
        EXPECT_EQ(kept, managerLayers());
        EXPECT_EQ(managerLayers(), engineLayers());
        EXPECT_EQ(std::vector<std::string>{"appendDisplayText(\"Layer preset \"" + std::string(c.name) +
                                           "\" not loaded: " + c.reason + ".\r\n\")"},
                  core.log.getCalls());
    }
}

TEST_F(LayerFilesTest, VersionTwoLayerLines)
{
    // Every line is read with id 4. Missing tokens keep the defaults: notes 0-127, zone and output
    // -1, channel 0, key 255, and relative zero for transposition and velocity. The words between
    // number groups are not checked, so "seq", "s" and "w" all work.
    struct Case
    {
        const char* name;
        const char* line;
        const char* expected;
    };
    // Worked clamps from "values clamped": notes -5 and 200 become 0 and 127, zone 11 becomes 10,
    // output 20 becomes 19, channel 16 becomes 15, transposition 200 becomes 127, fixed velocity
    // -200 becomes -127 and key 12 becomes 11. Below their ranges, zone and output stop at -1,
    // channel stops at 0, and a negative key reads as 255. Arpeggio numbers count in 20 ticks, so
    // 6 and 3 give 120/60.
    const Case cases[] = {
        {"every token", "layer 36 96 2 3 9 5 0 1 -10 0 4 0 seq -1 arp 0 0 kind -1 1 1",
         "#4 notes 36-96 zone 2 out 3 ch 9 T rel 5 K 4 V rel -10 mute1 mono1 tog1"},
        {"the first five tokens", "l 10 20 1 2",
         "#4 notes 10-20 zone 1 out 2 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"the word alone", "l", "#4 notes 0-127 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"empty", "", "#4 notes 0-127 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"values clamped", "l -5 200 11 20 16 200 0 0 -200 1 12 3 w 127 w 97 97 w 11 0 0",
         "#4 notes 0-127 zone 10 out 19 ch 15 T rel 127 K 11 V fix -127 mute0 mono0 tog0"},
        {"lower ends clamped", "l 0 0 -2 -2 -2 0 0 0 0 0 -5",
         "#4 notes 0-0 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"a word where a number stands reads 0 and ends the line", "l 40 x 5 5 5 1",
         "#4 notes 40-0 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"fixed transposition and velocity", "l 0 127 -1 -1 0 48 1 0 100 1 -1 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T fix 48 K 255 V fix 100 mute0 mono0 tog0"},
        {"up arpeggio in units of 20 ticks", "l 0 127 -1 -1 0 0 0 0 0 0 -1 0 s -1 a 6 3 k 1 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0 UpArpeggio 120/60"},
        {"no arpeggio without a beat", "l 0 127 -1 -1 0 0 0 0 0 0 -1 0 s -1 a 0 3 k 1 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"no arpeggio of an unknown kind", "l 0 127 -1 -1 0 0 0 0 0 0 -1 0 s -1 a 6 3 k 4 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
        {"drum sequence at double speed, fixed 60 becomes relative 0",
         "l 0 127 -1 -1 9 60 1 0 0 0 -1 1 s 36 a 6 3 k 0 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 9 T rel 0 K 255 V rel 0 mute0 mono0 tog0 ChordArpeggio 240/120 "
         "seq '037 - Drums 4' note0 vel1 steps"},
        {"the half-speed drum sequence doubles, another fixed value stays",
         "l 0 127 -1 -1 0 50 1 0 0 0 -1 2 s 44 a 4 4 k 3 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T fix 50 K 255 V rel 0 mute0 mono0 tog0 UpDownArpeggio 160/160 "
         "seq '042 - Drums 9' note1 vel1"},
        {"a melodic sequence keeps fixed 60 and its speed",
         "l 0 127 -1 -1 0 60 1 0 0 0 -1 0 s 0 a 6 6 k 2 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T fix 60 K 255 V rel 0 mute0 mono0 tog0 DownArpeggio 120/120 "
         "seq '001 - Oct 1 Up' note1 vel0"},
        {"a sequence number without a preset", "l 0 127 -1 -1 0 0 0 0 0 0 -1 0 s 45 a 0 0 k -1 0 0",
         "#4 notes 0-127 zone -1 out -1 ch 0 T rel 0 K 255 V rel 0 mute0 mono0 tog0"},
    };
    // Sequence 36 names "037 - Drums 4", and it alone has a file in the scratch folder, so only it
    // gets steps; 45 names no preset. With 36 and a twelfth number of 1, the arpeggio's 6 and 3
    // come out as 240/120. With 44 and a twelfth number of 2, 4 and 4 come out as 160/160. A drum
    // sequence also turns fixed transposition 60 into relative 0.
    onBackend([&] {
        Backend::SequenceManagement::SequencePresetSteps presets;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            const Layer layer = Layer::importV2(c.line, 4, presets);
            EXPECT_EQ(c.expected, imported(layer));
            EXPECT_FALSE(layer.selected);
            EXPECT_FALSE(layer.solo);
            // Fields that a version-2 line never sets keep these values.
            EXPECT_TRUE(layer.useNoteStack);
            EXPECT_TRUE(layer.compress.isOne());
        }
    });
}

TEST_F(LayerFilesTest, VersionTwoLayerBlock)
{
    struct Case
    {
        const char* name;
        const char* header;
        const char* lines;
        int tempo;
        int tempoSource;
        std::vector<int> channels;
        const char* returned;
    };
    // "L 96" sets tempo 96 and source -1, "L -3" sets source 3 and tempo 120, and a header without
    // a number leaves both as they were. Reading stops at the first non-blank line that is not a
    // layer line and returns it, or returns empty at the end of input; only spaces count as blank,
    // so a line that starts with a tab stops it.
    const Case cases[] = {
        {"tempo, layers, then the next block",
         "L 96",
         "l 0 127 -1 -1 3\nl 0 127 -1 -1 4\nK 65 0\nl 0 127 -1 -1 5\n",
         96,
         -1,
         {3, 4},
         "K 65 0"},
        {"a negative tempo names the tempo source", "L -3", "l 0 127 -1 -1 1\n", 120, 3, {1}, ""},
        {"a header without a number keeps tempo and source", "L", "l 0 127 -1 -1 1\n", 100, 2, {1}, ""},
        {"a header with a word keeps them too", "L fast", "", 100, 2, {}, ""},
        {"blank lines are skipped",
         "L 120",
         "\n   \nl 0 127 -1 -1 1\n\n\nl 0 127 -1 -1 2\n \nP next\n",
         120,
         -1,
         {1, 2},
         "P next"},
        {"the last line needs no line end", "L 120", "l 0 127 -1 -1 1\nl 0 127 -1 -1 2", 120, -1, {1, 2}, ""},
        {"a capital L ends the layers", "L 120", "l 0 127 -1 -1 1\nL 90\n", 120, -1, {1}, "L 90"},
        {"a tab is not blank", "L 120", "\tl 0 127 -1 -1 1\n", 120, -1, {}, "\tl 0 127 -1 -1 1"},
        {"nothing after the header", "L 140", "", 140, -1, {}, ""},
    };
    onBackend([&] {
        Backend::SequenceManagement::SequencePresetSteps presets;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            LayerList list;
            std::istringstream in(c.lines);
            // These start values differ from every header's result, so a pair left untouched is
            // visible.
            int tempo = 100;
            int tempoSource = 2;
            EXPECT_EQ(c.returned, list.importV2(in, c.header, tempo, tempoSource, presets));
            EXPECT_EQ(c.tempo, tempo);
            EXPECT_EQ(c.tempoSource, tempoSource);
            std::vector<int> channels;
            for (const Layer& layer : list.getLayers())
            {
                // Layers get ids 0, 1, 2 in the order they are read; the fifth number of each line
                // is the channel collected here.
                EXPECT_EQ(static_cast<int>(channels.size()), layer.id);
                channels.push_back(layer.channel);
            }
            EXPECT_EQ(c.channels, channels);
        }
    });
}

TEST_F(LayerFilesTest, ImportedLayersAppendAndWriteAsAPreset)
{
    std::string returned;
    int tempo = 120;
    int tempoSource = -1;
    onBackend([&] {
        // One default layer is already present, so the two imported layers are appended as ids 1
        // and 2.
        LayerList list(std::vector<Layer>(1));
        list.getLayers()[0].id = 0;
        std::istringstream in("l 0 127 -1 -1 9 60 1 0 0 0 -1 1 s 36 a 6 3 k 0 0 0\n"
                              "l 48 72 2 1 3 -12 0 1 20 0 7 0 s -1 a 0 0 k -1 1 1\n");
        Backend::SequenceManagement::SequencePresetSteps presets;
        // "L -1" sets tempo source 1 and tempo 120.
        returned = list.importV2(in, "L -1", tempo, tempoSource, presets);
        manager.setLayers(list, false);
        manager.savePreset("imported", {});
    });
    EXPECT_EQ("", returned);
    EXPECT_EQ(120, tempo);
    EXPECT_EQ(1, tempoSource);
    const std::vector<Layer>& layers = manager.getLayerList().getLayers();
    ASSERT_EQ(3u, layers.size());
    EXPECT_EQ(1, layers[1].id);
    EXPECT_EQ(2, layers[2].id);
    // The first imported line's sequence is saved under its preset name.
    EXPECT_NE(std::string::npos,
              ScratchFolder::readFile(presetPath("imported")).find("preset=\"037 - Drums 4\""));
    // The key of 7 from the second imported line is checked as the key attribute of the third
    // layer.
    keepForXmllint(presetPath("imported"), "layer-preset-imported.xml", "string(/Layers/Layer[3]/@key)",
                   "G-1");

    // The preset reads back as the same layers.
    const std::string before = managerLayers();
    onBackend([&] { manager.loadPreset("imported"); });
    EXPECT_EQ(before, managerLayers());
}
}  // namespace LayerFilesTest
