#pragma once

#include "backend/arpeggios/OrderedArpeggio.h"

namespace Backend::ArpeggioManagement::Arpeggios
{

// Plays the held notes one at a time from the lowest to the highest, then again from the lowest.
class UpArpeggio : public OrderedArpeggio
{
  public:
    static constexpr const char* TYPE_NAME = "UpArpeggio";

    UpArpeggio();
    UpArpeggio(int beatTicks, int lengthTicks);

    static std::string getDisplayName() { return "Up"; }

    std::unique_ptr<Arpeggio> clone() const override;
    std::string getTypeName() const override { return TYPE_NAME; }
    std::string toString() const override { return describe(getDisplayName()); }

  protected:
    void advance(SequenceManagement::SequenceSetting& sequence) override;

  private:
    UpArpeggio(const UpArpeggio&) = default;
};

}  // namespace Backend::ArpeggioManagement::Arpeggios
