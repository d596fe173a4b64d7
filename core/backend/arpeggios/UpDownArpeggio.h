#pragma once

#include "backend/arpeggios/OrderedArpeggio.h"

namespace Backend::ArpeggioManagement::Arpeggios
{

// Walks up and down through the held notes, playing the turning notes once. With a step sequence the
// walk runs through all (step, note) pairs: every note of step 0, then of step 1, and back.
class UpDownArpeggio : public OrderedArpeggio
{
  public:
    static constexpr const char* TYPE_NAME = "UpDownArpeggio";

    UpDownArpeggio();
    UpDownArpeggio(int beatTicks, int lengthTicks);

    static std::string getDisplayName() { return "Up + Down"; }

    std::unique_ptr<Arpeggio> clone() const override;
    std::string getTypeName() const override { return TYPE_NAME; }
    std::string toString() const override { return describe(getDisplayName()); }

    bool isGoingDown() const { return goingDown; }

  protected:
    void advance(SequenceManagement::SequenceSetting& sequence) override;
    void resetWalk() override { goingDown = false; }

  private:
    UpDownArpeggio(const UpDownArpeggio&) = default;

    void advanceWithoutSteps();
    void advanceWithSteps(SequenceManagement::Sequence& steps);

    bool goingDown = false;
};

}  // namespace Backend::ArpeggioManagement::Arpeggios
