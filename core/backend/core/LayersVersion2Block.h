#pragma once

#include "backend/layers/LayerList.h"
#include "backend/programs/Version2Block.h"

namespace Backend
{
// The layers' version-2 block ("L"): its header line carries the program's tempo or tempo source, its "l"
// lines the layers.
class LayersVersion2Block final : public Version2Block
{
  public:
    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override;
    void writeSection(std::ostream& out, int indent) const override;

  private:
    Layers::LayerList layers;
};
}  // namespace Backend
