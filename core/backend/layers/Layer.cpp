/*
 * Holds one layer's settings and converts them between three forms: the "Layer" XML element, the
 * one-line summary of the layers screen, and a line of a version-2 file. Every field is a plain
 * value except the arpeggio, which each layer owns alone. Copying clones it through cloneOf, so no
 * two layers share one. importV2 reads its tokens through V2Tokens. It then lets the sequence
 * preset lookup decide whether the drum transpose and the doubled arpeggio timing apply.
 */
#include "backend/layers/Layer.h"

#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioFactory.h"
#include "base/MidiNames.h"
#include "base/PelGuiIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <climits>
#include <ostream>
#include <sstream>

namespace Backend::Layers
{
namespace
{
// A null source gives no arpeggio; otherwise the new pointer owns the clone that source->clone()
// returns.
std::unique_ptr<ArpeggioManagement::Arpeggio> cloneOf(const ArpeggioManagement::Arpeggio* source)
{
    if (source == nullptr)
    {
        return nullptr;
    }
    return std::unique_ptr<ArpeggioManagement::Arpeggio>(source->clone());
}

// The tokens of a version-2 layer line, read as the old program read them: a missing token leaves the
// value as it was, a token that is no number stores 0 and every later read leaves its value alone.
class V2Tokens
{
  public:
    explicit V2Tokens(const std::string& line)
        : in(line)
    {
    }

    // Drops one token, such as the line's leading word; on a stream that has already failed it
    // reads nothing.
    void skipWord()
    {
        std::string word;
        in >> word;
    }

    // Starts from startValue and clamps what the stream left into low..high. Zone read(-1, -1, 10)
    // gives -1 with no token, 10 for the token 12 and 0 for x. Channel read(-1, 0, 15) gives 0
    // with no token, because -1 lies below its range.
    int read(int startValue, int low, int high)
    {
        int value = startValue;
        in >> value;
        return std::min(high, std::max(low, value));
    }

    // No clamping, so any nonzero number counts as set; a missing or non-number token gives false.
    bool readFlag() { return read(0, INT_MIN, INT_MAX) != 0; }

  private:
    std::istringstream in;
};

// Drum sequences that ran at double speed in version 2.
bool isDoubleSpeedDrumPreset(const std::string& name)
{
    // Only these exact names match; importV2 doubles an arpeggio's timing for them even when the
    // preset lookup reported no double timing.
    return name == "037 - Drums 4" || name == "039 - Drums 6" || name == "040 - Drums 7";
}
}  // namespace

Layer::Layer() = default;
Layer::Layer(const XmlElement& element, int layerId)
    : id(layerId)
    , mute(element.getBoolAttribute("mute", false))
    , mono(element.getBoolAttribute("mono", false))
    , useNoteStack(element.getBoolAttribute("useNoteStack", true))
    , minNote(element.getAttribute("minNote"))
    , maxNote(element.getAttribute("maxNote"))
    , minVelocity(static_cast<char>(element.getIntAttribute("minVelocity", 0)))
    , maxVelocity(static_cast<char>(element.getIntAttribute("maxVelocity", 127)))
    , zone(static_cast<char>(element.getIntAttribute("zone", -1)))
    , output(static_cast<char>(element.getIntAttribute("output", -1)))
    , channel(static_cast<char>(element.getIntAttribute("channel", 0)))
    , transpose(element.getAttribute("transpose"))
    , key(element.getAttribute("key"))
    , velocity(element.getAttribute("velocity"))
    , compress(element.getAttribute("compress"))
    , toggle(element.getAttribute("toggle"))
{
    // Only the first Arpeggio child that yields an arpeggio is kept, and createArpeggio gets that
    // child's first element. When there are several SequenceSetting children, the last one wins.
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        const std::string name = child.getTagName();
        if (name == "Arpeggio" && !arpeggio)
        {
            arpeggio = ArpeggioManagement::createArpeggio(child.begin());
        }
        else if (name == "SequenceSetting")
        {
            sequenceSetting = SequenceManagement::SequenceSetting(child);
        }
    }
}

Layer::~Layer() = default;
Layer::Layer(Layer&& other) noexcept = default;
Layer& Layer::operator=(Layer&& other) noexcept = default;

Layer::Layer(const Layer& other)
    : id(other.id)
    , selected(other.selected)
    , mute(other.mute)
    , mono(other.mono)
    , solo(other.solo)
    , useNoteStack(other.useNoteStack)
    , minNote(other.minNote)
    , maxNote(other.maxNote)
    , minVelocity(other.minVelocity)
    , maxVelocity(other.maxVelocity)
    , zone(other.zone)
    , output(other.output)
    , channel(other.channel)
    , transpose(other.transpose)
    , key(other.key)
    , velocity(other.velocity)
    , compress(other.compress)
    , toggle(other.toggle)
    , sequenceSetting(other.sequenceSetting)
    , arpeggio(cloneOf(other.arpeggio.get()))
{
}

Layer& Layer::operator=(const Layer& other)
{
    // The full copy, with its arpeggio clone, is made before any member of this layer changes, so
    // a failure while copying leaves this layer as it was. Self-assignment is skipped to avoid a
    // needless clone.
    if (this != &other)
    {
        Layer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Layer::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("Layer") << xmlBoolAttribute("mute", mute)
        << xmlBoolAttribute("mono", mono) << xmlItemAttribute("toggle", toggle)
        << xmlBoolAttribute("useNoteStack", useNoteStack) << xmlItemAttribute("minNote", minNote)
        << xmlItemAttribute("maxNote", maxNote) << xmlCharAttribute("minVelocity", minVelocity)
        << xmlCharAttribute("maxVelocity", maxVelocity) << xmlCharAttribute("zone", zone)
        << xmlCharAttribute("output", output) << xmlCharAttribute("channel", channel)
        << xmlItemAttribute("transpose", transpose) << xmlItemAttribute("key", key)
        << xmlItemAttribute("velocity", velocity) << xmlItemAttribute("compress", compress) << xmlTagClose()
        << std::endl;
    if (arpeggio)
    {
        // The arpeggio sits inside an Arpeggio wrapper at indent + 1, with its own content at
        // indent + 2; the element constructor reads back the wrapper's first child.
        out << xmlIndent(indent + 1) << xmlStartTag("Arpeggio") << std::endl;
        arpeggio->writeXml(out, indent + 2);
        out << xmlIndent(indent + 1) << xmlEndTag("Arpeggio") << std::endl;
    }
    if (!sequenceSetting.isEmpty())
    {
        sequenceSetting.writeXml(out, indent + 1);
    }
    out << xmlIndent(indent) << xmlEndTag("Layer") << std::endl;
}

std::string Layer::getSummary(Gui::PelGuiIF& gui) const
{
    // Ids and channels show 1-based, so id 0 on channel 9 starts "L:1  Ch:10". Each later part is
    // added only when it differs from a new layer's value.
    std::string text = "L:" + std::to_string(id + 1) + "  Ch:" + std::to_string(channel + 1);
    if (zone >= 0)
    {
        text += "  Z:" + std::to_string(zone + 1);
    }
    if (hasVelocityRange())
    {
        text += "  VR:" + std::to_string(minVelocity) + "-" + std::to_string(maxVelocity);
    }
    if (output >= 0)
    {
        text += "  O:" + gui.getMidiOutputName(output);
    }
    // A relative transpose of 0 is hidden, but a fixed one always shows, even at 0; the key
    // appears only together with a transpose.
    if (!transpose.isRelative() || transpose.getValue() != 0)
    {
        text += "  T:" + transpose.toString();
        if (key.isNote())
        {
            text += "  K:" + noteToString(key.getNumber(), false);
        }
    }
    if (!velocity.isRelative() || velocity.getValue() != 0)
    {
        text += "  V:" + velocity.toString();
    }
    if (!compress.isOne())
    {
        text += "  Comp:" + compress.toString();
    }
    if (toggle.getMode() == NoteToggle::TYPE1)
    {
        text += "  TOGGLE1";
    }
    else if (toggle.getMode() == NoteToggle::TYPE2)
    {
        text += "  TOGGLE2";
    }
    if (mono)
    {
        text += "  MONO";
    }
    if (!useNoteStack)
    {
        text += "  STACK OFF";
    }
    if (arpeggio)
    {
        text += "  " + arpeggio->toString();
    }
    return text;
}

Layer Layer::importV2(const std::string& line, int layerId, SequenceManagement::SequencePresetSteps& presets)
{
    V2Tokens tokens(line);
    tokens.skipWord();
    const int lowNote = tokens.read(0, 0, 127);
    const int highNote = tokens.read(127, 0, 127);
    const int zoneValue = tokens.read(-1, -1, 10);
    const int outputValue = tokens.read(-1, -1, 19);
    // The start value -1 lies below the range, so a line that ends before its channel still gets
    // channel 0.
    const int channelValue = tokens.read(-1, 0, 15);
    const int transposeValue = tokens.read(0, -127, 127);
    const bool transposeFixed = tokens.readFlag();
    const bool muteFlag = tokens.readFlag();
    const int velocityValue = tokens.read(0, -127, 127);
    const bool velocityFixed = tokens.readFlag();
    const int keyValue = tokens.read(-1, -1, 11);
    const int sequenceKind = tokens.read(0, 0, 2);
    tokens.skipWord();
    const int sequenceNumber = tokens.read(-1, -1, 126);
    tokens.skipWord();
    const int beat = tokens.read(0, 0, 96);
    const int length = tokens.read(0, 0, 96);
    tokens.skipWord();
    const int arpeggioKind = tokens.read(-1, -1, 10);
    const bool monoFlag = tokens.readFlag();
    const bool toggleFlag = tokens.readFlag();

    Layer layer;
    layer.id = layerId;
    // Fields a version-2 line does not hold, such as the velocity range, compress and
    // useNoteStack, keep the defaults of a new layer.
    layer.minNote = Note(static_cast<unsigned char>(lowNote));
    layer.maxNote = Note(static_cast<unsigned char>(highNote));
    layer.zone = static_cast<char>(zoneValue);
    layer.output = static_cast<char>(outputValue);
    layer.channel = static_cast<char>(channelValue);
    // The version-2 flag means fixed, so it is inverted into the relative flag.
    layer.transpose = RelativeFixedValue(!transposeFixed, transposeValue);
    layer.key = Note(keyValue < 0 ? Note::NONE : static_cast<unsigned char>(keyValue));
    layer.velocity = RelativeFixedValue(!velocityFixed, velocityValue);
    layer.mute = muteFlag;
    layer.mono = monoFlag;
    layer.toggle = NoteToggle(toggleFlag ? NoteToggle::TYPE1 : NoteToggle::OFF);
    layer.arpeggio = ArpeggioManagement::createArpeggioFromV2(beat, length, arpeggioKind);

    bool drum = false;
    bool doubleTiming = false;
    // drum and doubleTiming start false and are read only after this call, which looks up the
    // preset by sequenceNumber and sequenceKind.
    layer.sequenceSetting = SequenceManagement::SequenceSetting::fromV2PresetIndex(
        sequenceNumber, sequenceKind, drum, doubleTiming, presets);

    // A drum layer fixed at 60 plays its sequence untransposed.
    if (drum && !layer.transpose.isRelative() && layer.transpose.getValue() == 60)
    {
        layer.transpose = RelativeFixedValue(true, 0);
    }
    // Only a layer with an arpeggio changes. Beat and length were clamped to 0..96 before
    // doubling, so they end at most 192; for example, beat 12 and length 6 become 24 and 12.
    if (layer.arpeggio && (doubleTiming || isDoubleSpeedDrumPreset(layer.sequenceSetting.getPreset())))
    {
        layer.arpeggio->setBeat(layer.arpeggio->getBeat() * 2);
        layer.arpeggio->setLength(layer.arpeggio->getLength() * 2);
    }
    return layer;
}

void Layer::setArpeggio(std::unique_ptr<ArpeggioManagement::Arpeggio> newArpeggio)
{
    arpeggio = std::move(newArpeggio);
}

}  // namespace Backend::Layers
