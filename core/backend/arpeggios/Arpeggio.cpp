#include "backend/arpeggios/Arpeggio.h"

#include "backend/arpeggios/ArpeggioNote.h"
#include "backend/protocol/MidiEngineIF.h"
#include "backend/sequences/SequenceSetting.h"
#include "base/NoteLengths.h"
#include "base/XmlWriter.h"

#include <ostream>

namespace Backend::ArpeggioManagement
{
namespace
{
// Stands in for a beat, or a note-off period, that would divide by zero or less.
constexpr int64_t FALLBACK_TICKS = 480;
}  // namespace

void Arpeggio::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart(getTypeName()) << xmlIntAttribute("beat", beat)
        << xmlIntAttribute("length", length) << xmlEmptyTagEnd() << std::endl;
}

std::string Arpeggio::describe(const std::string& displayName) const
{
    return displayName + " Arp " + noteLengthToString(beat) + " Len:" + noteLengthToString(length);
}

// Wide arithmetic: beats and lengths come from files unchecked.
bool Arpeggio::isStepDue(int64_t tick) const
{
    const int64_t step = beat > 0 ? beat : FALLBACK_TICKS;
    return (tick - midiEngine->getStartTime()) % step == 0;
}

bool Arpeggio::isNoteOffDue(int64_t tick)
{
    const int64_t step = beat > 0 ? beat : FALLBACK_TICKS;
    if (length >= step)
        return isStepDue(tick);

    // The tick count started again (the clock went back): move the last note-on before it.
    if (lastNoteOnTick >= tick)
        lastNoteOnTick -= step * ((lastNoteOnTick - tick) / step + 1);
    const int64_t period = lastNoteOnTick + length;
    return tick % (period > 0 ? period : FALLBACK_TICKS) == 0;
}

void Arpeggio::playNote(ArpeggioNote& note, bool noteOn, SequenceManagement::SequenceSetting& sequence)
{
    if (noteOn)
        note.setToNoteOn();
    else
        note.setToNoteOff();

    if (sequence.getSequence().hasSteps())
        sequence.getSequence().playStep(*midiEngine, note, sequence.getUseNote(), sequence.getUseVelocity());
    else
        midiEngine->playMidiInternal(note, false);
}

void Arpeggio::endStop(SequenceManagement::SequenceSetting& sequence)
{
    midiEngine->updateStartTime();
    sequence.getSequence().setPosition(0);
}

}  // namespace Backend::ArpeggioManagement
