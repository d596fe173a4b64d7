/*
 * Keeps the layers in a vector where place and id agree. It finds and selects layers by place, and
 * fills or patches the vector from update lists and from the layer block of a version-2 file.
 */
#include "backend/layers/LayerList.h"

#include "base/CppLib.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <istream>
#include <sstream>
#include <utility>

namespace Backend::Layers
{

LayerList::LayerList(std::vector<Layer> initialLayers)
    : layers(std::move(initialLayers))
{
}

IteratorIF<Layer>* LayerList::createIterator()
{
    return new VectorIterator<Layer>(&layers);
}

Layer* LayerList::find(const LayerId& id)
{
    if (id < 0 || id >= size())
    {
        return nullptr;
    }
    // The lookup goes by place, not by the id stored in the layer.
    return &layers[static_cast<size_t>(id)];
}

void LayerList::writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const
{
    for (const Layer& layer : layers)
    {
        // Ids are matched against each layer's own id, and the output keeps list order whatever
        // the order of ids.
        if (ids.empty() || std::find(ids.begin(), ids.end(), layer.id) != ids.end())
        {
            layer.writeXml(out, indent + 1);
        }
    }
}

void LayerList::initIterator(VectorIterator<Layer>& it)
{
    it = VectorIterator<Layer>(&layers);
}

void LayerList::updateLayers(const std::vector<Layer>& updates)
{
    for (const Layer& layer : updates)
    {
        if (layer.id < 0)
        {
            continue;
        }
        const size_t place = static_cast<size_t>(layer.id);
        if (layers.size() <= place)
        {
            // Gaps get default layers with id -1; for example, an update with id 4 to a list of 2
            // gives 5 places, with places 2 and 3 default.
            layers.resize(place + 1);
        }
        layers[place] = layer;
    }
}

void LayerList::setSelected(const std::vector<int>& ids)
{
    for (Layer& layer : layers)
    {
        layer.selected = false;
    }
    for (int id : ids)
    {
        if (Layer* layer = find(id))
        {
            layer->selected = true;
        }
    }
}

std::string LayerList::importV2(std::istream& in, const std::string& header, int& tempo, int& tempoSource,
                                SequenceManagement::SequencePresetSteps& presets)
{
    std::istringstream headerTokens(header);
    std::string word;
    int value = 0;
    if (headerTokens >> word >> value)
    {
        if (value < 0)
        {
            tempo = 120;
            // The negation is worked in 64 bits so that INT_MIN cannot overflow. For example, "L
            // -3" gives tempo 120 and source 3, and "L 140" gives tempo 140 and source -1.
            tempoSource = static_cast<int>(std::min<int64_t>(INT_MAX, -static_cast<int64_t>(value)));
        }
        else
        {
            tempo = value;
            tempoSource = -1;
        }
    }

    // The last line of a file without a final line end is a layer line like any other.
    std::string line;
    for (;;)
    {
        // On entry and after each layer, blank lines are skipped; if only blank lines remain, the
        // line is emptied and the function returns empty.
        if (CppLib::isBlank(line))
        {
            line.clear();
            while (std::getline(in, line) && CppLib::isBlank(line))
            {
            }
            if (CppLib::isBlank(line))
            {
                line.clear();
            }
        }
        if (line.empty() || line[0] != 'l')
        {
            return line;
        }
        // Each new layer's id is the list size before it is added, so imported layers follow any
        // already in the list.
        layers.push_back(Layer::importV2(line, size(), presets));
        if (!std::getline(in, line))
        {
            return std::string();
        }
    }
}

void removeLayer(std::vector<Layer>& layers, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= layers.size())
    {
        return;
    }
    // Each step is a copy assignment, so every arpeggio after index is cloned once.
    for (size_t i = static_cast<size_t>(index) + 1; i < layers.size(); ++i)
    {
        layers[i - 1] = layers[i];
    }
    layers.pop_back();
}

}  // namespace Backend::Layers
