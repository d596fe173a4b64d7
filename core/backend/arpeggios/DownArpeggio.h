#pragma once

#include "backend/arpeggios/OrderedArpeggio.h"

namespace Backend::ArpeggioManagement::Arpeggios
{

// Plays the held notes one at a time from the highest to the lowest, then again from the highest.
class DownArpeggio : public OrderedArpeggio
{
  public:
    static constexpr const char* TYPE_NAME = "DownArpeggio";

    DownArpeggio();
    DownArpeggio(int beatTicks, int lengthTicks);

    static std::string getDisplayName() { return "Down"; }

    std::unique_ptr<Arpeggio> clone() const override;
    std::string getTypeName() const override { return TYPE_NAME; }
    std::string toString() const override { return describe(getDisplayName()); }

  protected:
    void advance(SequenceManagement::SequenceSetting& sequence) override;

  private:
    DownArpeggio(const DownArpeggio&) = default;
};

}  // namespace Backend::ArpeggioManagement::Arpeggios
