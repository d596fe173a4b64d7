/*
 * Builds arpeggios of the four kinds from a saved XML element, from a type name, or from version-2
 * values, and every path ends in create, which returns none for an unknown name. The XML path
 * swaps bad beats and lengths for the defaults, while the version-2 path refuses a beat of 0 or
 * less and scales both values to ticks.
 */
#include "backend/arpeggios/ArpeggioFactory.h"

#include "backend/arpeggios/ChordArpeggio.h"
#include "backend/arpeggios/DownArpeggio.h"
#include "backend/arpeggios/UpArpeggio.h"
#include "backend/arpeggios/UpDownArpeggio.h"
#include "base/XmlElement.h"

#include <cstdint>

namespace Backend::ArpeggioManagement
{
namespace
{
// Version-2 beats and lengths count in units of 20 ticks.
constexpr int V2_TICKS = 20;

// The kind numbers stored in version-2 data; any other number gives no arpeggio.
enum V2Kind
{
    V2_CHORD = 0,
    V2_UP = 1,
    V2_DOWN = 2,
    V2_UP_DOWN = 3,
};

// Compares the name with each kind's TYPE_NAME as exact strings, so a tag with other case or extra
// text gives none.
std::unique_ptr<Arpeggio> create(const std::string& typeName, int beat, int length)
{
    using namespace Arpeggios;
    if (typeName == ChordArpeggio::TYPE_NAME)
        return std::make_unique<ChordArpeggio>(beat, length);
    if (typeName == DownArpeggio::TYPE_NAME)
        return std::make_unique<DownArpeggio>(beat, length);
    if (typeName == UpArpeggio::TYPE_NAME)
        return std::make_unique<UpArpeggio>(beat, length);
    if (typeName == UpDownArpeggio::TYPE_NAME)
        return std::make_unique<UpDownArpeggio>(beat, length);
    return nullptr;
}
}  // namespace

std::unique_ptr<Arpeggio> createArpeggio(const XmlElement& element)
{
    // Values no editor produces, which would leave a step or a note-off nothing to fall on.
    int beat = element.getIntAttribute("beat", Arpeggio::DEFAULT_BEAT);
    if (beat <= 0)
        beat = Arpeggio::DEFAULT_BEAT;
    int length = element.getIntAttribute("length", Arpeggio::DEFAULT_LENGTH);
    // Summed in 64 bits so two large ints cannot overflow: beat 240 with length -300 sums to -60,
    // so the length becomes 480, while length -100 (sum 140) is kept.
    if (int64_t{beat} + length <= 0)
        length = Arpeggio::DEFAULT_LENGTH;
    return create(element.getTagName(), beat, length);
}

std::unique_ptr<Arpeggio> createArpeggioByType(const std::string& typeName)
{
    return create(typeName, Arpeggio::DEFAULT_BEAT, Arpeggio::DEFAULT_LENGTH);
}

std::unique_ptr<Arpeggio> createArpeggioFromV2(int beat, int length, int kind)
{
    if (beat <= 0)
        return nullptr;
    const char* typeName = nullptr;
    switch (kind)
    {
    case V2_CHORD:
        typeName = Arpeggios::ChordArpeggio::TYPE_NAME;
        break;
    case V2_UP:
        typeName = Arpeggios::UpArpeggio::TYPE_NAME;
        break;
    case V2_DOWN:
        typeName = Arpeggios::DownArpeggio::TYPE_NAME;
        break;
    case V2_UP_DOWN:
        typeName = Arpeggios::UpDownArpeggio::TYPE_NAME;
        break;
    default:
        return nullptr;
    }
    // Beat 24, length 12 and kind 1 give an up arpeggio with beat 480 and length 240 ticks; the
    // length goes on unchecked.
    return create(typeName, beat * V2_TICKS, length * V2_TICKS);
}

}  // namespace Backend::ArpeggioManagement
