#pragma once

#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioNote.h"

#include <vector>

namespace Backend::ArpeggioManagement::Arpeggios
{

// Repeats every held note together, once per beat, each time for its length.
class ChordArpeggio : public Arpeggio
{
  public:
    static constexpr const char* TYPE_NAME = "ChordArpeggio";

    ChordArpeggio() = default;
    ChordArpeggio(int beatTicks, int lengthTicks);

    static std::string getDisplayName() { return "Chord"; }

    std::unique_ptr<Arpeggio> clone() const override;
    std::string getTypeName() const override { return TYPE_NAME; }
    void processNote(const MidiEngine::PelMidiMessage& note,
                     SequenceManagement::SequenceSetting& sequence) override;
    void tick(int64_t tick, SequenceManagement::SequenceSetting& sequence) override;
    void stop(SequenceManagement::SequenceSetting& sequence) override;
    void setMidiEngine(MidiEngine::MidiEngineIF* engine) override;
    std::string toString() const override { return describe(getDisplayName()); }

    const std::vector<ArpeggioNote>& getNotes() const { return notes; }

  private:
    ChordArpeggio(const ChordArpeggio&) = default;

    // In the order their note-ons came; the same note number may stand more than once.
    std::vector<ArpeggioNote> notes;
};

}  // namespace Backend::ArpeggioManagement::Arpeggios
