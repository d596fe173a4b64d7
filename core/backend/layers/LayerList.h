#pragma once

#include "backend/layers/Layer.h"
#include "base/ElementCollection.h"
#include "base/VectorIterator.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Backend::Layers
{

using LayerId = int;

// The layers of a program, in order; the layer at place i has the id i. Copied by value across threads.
class LayerList final : public Component::ElementCollection<LayerId, Layer>
{
  public:
    LayerList() = default;
    explicit LayerList(std::vector<Layer> initialLayers);

    IteratorIF<Layer>* createIterator() override;
    Layer* find(const LayerId& id) override;

    // Every layer when ids is empty, else the listed ones, in list order, each at indent + 1.
    void writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const;

    // Walks the list without allocating.
    void initIterator(VectorIterator<Layer>& it);

    // Each layer goes to the place of its id; the list grows with default layers where needed. Layers with a
    // negative id are skipped.
    void updateLayers(const std::vector<Layer>& updates);
    // Exactly the listed places become selected; ids outside the list are skipped.
    void setSelected(const std::vector<int>& ids);

    // The layer block of a version-2 program: the header line ("L", then the tempo, or minus the tempo
    // source) sets tempo and tempoSource, and every following line that begins with "l" appends a layer.
    // Returns the first line after the block, empty at the end of the input. tempo and tempoSource stay
    // as they are when the header holds no number. The steps of sequence presets come from presets.
    std::string importV2(std::istream& in, const std::string& header, int& tempo, int& tempoSource,
                         SequenceManagement::SequencePresetSteps& presets);

    void addLayer(const Layer& layer) { layers.push_back(layer); }
    void clear() { layers.clear(); }
    int size() const { return static_cast<int>(layers.size()); }
    bool empty() const { return layers.empty(); }
    const std::vector<Layer>& getLayers() const { return layers; }
    std::vector<Layer>& getLayers() { return layers; }

  private:
    std::vector<Layer> layers;
};

// Every later layer moves one place down (ids included) and the last place goes; nothing happens for an
// index outside the list. The caller renumbers afterwards.
void removeLayer(std::vector<Layer>& layers, int index);

}  // namespace Backend::Layers
