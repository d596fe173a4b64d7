#pragma once

#include "backend/layers/LayerList.h"
#include "backend/programs/Version2Block.h"
#include "backend/sequences/SequencePresetSteps.h"

#include <memory>

namespace Backend::Layers
{
// The layers' version-2 block ("L"): its header line carries the program's tempo or tempo source, its "l"
// lines the layers.
class LayersVersion2Block final : public Version2Block
{
  public:
    LayersVersion2Block();

    std::unique_ptr<Version2Block> clone() const override;
    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override;
    void writeSection(std::ostream& out, int indent) const override;

  private:
    // Shared by the clones: each sequence preset is read once per import, however many layers name it.
    std::shared_ptr<SequenceManagement::SequencePresetSteps> sequencePresets;
    LayerList layers;
};
}  // namespace Backend::Layers
