/*
 * Owns the program's layer list and applies every change to it. That covers preset loads and saves
 * through the preset folder, selection, and edits of transpose, velocity, mute, mono, solo and
 * toggle addressed by a SelectType. Each edit changes the addressed layers and posts each new
 * value to the GUI window. It then sends the whole list to the MIDI engine once. Selection changes
 * go only to the GUI, and setSelectedLayers tells neither side.
 */
#include "backend/layers/LayerManager.h"

#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/MidiEnginePostIF.h"
#include "base/NoteToggle.h"
#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>

namespace Backend::Layers
{
namespace
{
// ON and OFF set the flag outright; any other mode flips the present value.
bool switched(bool present, const OnOffToggle& value)
{
    switch (value.getMode())
    {
    case OnOffToggle::ON:
        return true;
    case OnOffToggle::OFF:
        return false;
    default:
        return !present;
    }
}

// A relative change adds to the present value, a fixed one replaces it; the target keeps its own mode.
// Saturated, so that repeated steps never overflow.
RelativeFixedValue changed(const RelativeFixedValue& present, const RelativeFixedValue& value)
{
    // Relative 5 changed by relative -3 gives 2. A fixed 60 gives 60 in the present's mode, so a
    // relative transpose becomes relative 60. INT_MAX plus relative 1 stays INT_MAX.
    int64_t amount = value.getValue();
    if (value.isRelative())
    {
        amount += present.getValue();
    }
    amount = std::min<int64_t>(INT_MAX, std::max<int64_t>(INT_MIN, amount));
    return RelativeFixedValue(present.isRelative(), static_cast<int>(amount));
}

// All, the data-selected layers, or the layer of the index; up and down address none.
bool isAddressed(const Layer& layer, const SelectType& which)
{
    switch (which.getKind())
    {
    case SelectType::ALL:
        return true;
    case SelectType::SELECTED:
        return layer.selected;
    case SelectType::BY_INDEX:
        // Compares the layer's stored id, not its place.
        return layer.id == which.getIndex();
    default:
        return false;
    }
}
}  // namespace

const char* const LayerManager::PRESET_FOLDER_NAME = "Layer Presets";

// core is kept as a pointer to pelCore, so that object must outlive this manager.
LayerManager::LayerManager(PelIF& pelCore)
    : core(&pelCore)
    , presets(this, PRESET_FOLDER_NAME)
    , messages(pelCore.getMessageManagerMaster(), *this)
{
}

void LayerManager::loadPreset(const std::string& name)
{
    // As the oscillators' presets: a missing or broken file changes nothing, and the display says why.
    const PresetFolder::Refusal refused =
        presets.loadSection(name, std::string(), [this](const XmlElement& root) { readXml(root); });
    if (refused != PresetFolder::Refusal::NONE)
        core->appendDisplayText(presets.refusalText(name, refused, std::string()));
}

void LayerManager::readXml(const XmlElement& section)
{
    // Without merge the list is replaced. With merge, which a preset saved from chosen ids writes,
    // the loaded layers are appended after the present ones, with ids continuing from the list
    // size. Both the engine and the GUI then get the whole list.
    if (!section.getBoolAttribute("merge", false))
    {
        list.clear();
    }
    for (XmlElement child = section.begin(); child != section.end(); child.next())
    {
        if (child.getTagName() == "Layer")
        {
            list.addLayer(Layer(child, list.size()));
        }
    }
    sendToEngine();
    LayerGuiMessages::postLayerList(getGuiWindow(), list);
}

void LayerManager::savePreset(const std::string& name, const std::vector<int>& ids)
{
    const auto write = [this, &ids](std::ostream& out) { writeXml(out, 0, ids); };
    presets.savePreset(name, write, getGuiWindow(), LayerGuiMessages::MSG_PRESET_SAVED);
}

void LayerManager::writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const
{
    // merge is true exactly when ids picks a subset, so loading such a preset adds to the list
    // instead of replacing it.
    out << xmlIndent(indent) << xmlTagStart("Layers") << xmlBoolAttribute("merge", !ids.empty())
        << xmlTagClose() << std::endl;
    list.writeXml(out, indent, ids);
    out << xmlIndent(indent) << xmlEndTag("Layers") << std::endl;
}

void LayerManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    presets.renamePreset(oldName, newName, getGuiWindow(), LayerGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void LayerManager::deletePreset(const std::string& name)
{
    presets.deletePreset(name, getGuiWindow(), LayerGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void LayerManager::dataSelect(const SelectType& which)
{
    // current is the first selected layer; only that one is cleared below, and any others stay
    // selected.
    Layer* current = nullptr;
    for (Layer& layer : list.getLayers())
    {
        if (layer.selected)
        {
            current = &layer;
            break;
        }
    }

    int target = 0;
    if (which.getKind() == SelectType::BY_INDEX)
    {
        target = which.getIndex();
    }
    else
    {
        // With none selected the base is -1, so UP goes to place 0 and DOWN asks for -2 and does
        // nothing. ALL and SELECTED keep the current layer and only resend its selection.
        const int base = current != nullptr ? current->id : -1;
        switch (which.getKind())
        {
        case SelectType::UP:
            target = base + 1;
            break;
        case SelectType::DOWN:
            target = base - 1;
            break;
        default:
            target = base;
            break;
        }
    }
    // A target outside the list changes nothing; for example, with layer 2 selected in a list of
    // 3, UP asks for 3 and returns here.
    Layer* next = list.find(target);
    if (next == nullptr)
    {
        return;
    }

    const HWND window = getGuiWindow();
    // The old layer is cleared and reported before the new one is set, so the GUI sees one
    // deselection and then one selection.
    if (current != nullptr && current != next)
    {
        current->selected = false;
        LayerGuiMessages::postDataSelectLayer(window, current->id, false);
    }
    next->selected = true;
    LayerGuiMessages::postDataSelectLayer(window, next->id, true);
}

void LayerManager::changeTranspose(const SelectType& which, const RelativeFixedValue& value)
{
    const HWND window = getGuiWindow();
    for (Layer& layer : list.getLayers())
    {
        if (isAddressed(layer, which))
        {
            layer.transpose = changed(layer.transpose, value);
            LayerGuiMessages::postLayerTranspose(window, layer.id, layer.transpose);
        }
    }
    // Sent even when no layer was addressed.
    sendToEngine();
}

void LayerManager::changeVelocity(const SelectType& which, const RelativeFixedValue& value)
{
    const HWND window = getGuiWindow();
    for (Layer& layer : list.getLayers())
    {
        if (isAddressed(layer, which))
        {
            layer.velocity = changed(layer.velocity, value);
            LayerGuiMessages::postLayerVelocity(window, layer.id, layer.velocity);
        }
    }
    sendToEngine();
}

void LayerManager::changeMute(const SelectType& which, const OnOffToggle& value)
{
    const HWND window = getGuiWindow();
    for (Layer& layer : list.getLayers())
    {
        if (isAddressed(layer, which))
        {
            layer.mute = switched(layer.mute, value);
            LayerGuiMessages::postLayerMute(window, layer.id, layer.mute);
        }
    }
    sendToEngine();
}

void LayerManager::changeMono(const SelectType& which, const OnOffToggle& value)
{
    const HWND window = getGuiWindow();
    for (Layer& layer : list.getLayers())
    {
        if (isAddressed(layer, which))
        {
            layer.mono = switched(layer.mono, value);
            LayerGuiMessages::postLayerMono(window, layer.id, layer.mono);
        }
    }
    sendToEngine();
}

void LayerManager::changeSolo(const SelectType& which, const OnOffToggle& value)
{
    const HWND window = getGuiWindow();
    for (Layer& layer : list.getLayers())
    {
        if (isAddressed(layer, which))
        {
            layer.solo = switched(layer.solo, value);
            LayerGuiMessages::postLayerSolo(window, layer.id, layer.solo);
        }
    }
    sendToEngine();
}

void LayerManager::changeNoteToggle(const SelectType& which, const NoteToggle& value)
{
    const HWND window = getGuiWindow();
    for (Layer& layer : list.getLayers())
    {
        if (isAddressed(layer, which))
        {
            // The toggle is replaced, not flipped.
            layer.toggle = value;
            LayerGuiMessages::postLayerNoteToggle(window, layer.id, layer.toggle);
        }
    }
    sendToEngine();
}

void LayerManager::updateLayers(const std::vector<Layer>& layers, bool echo)
{
    list.updateLayers(layers);
    sendToEngine();
    // Without echo, only the engine learns of the change.
    if (echo)
    {
        LayerGuiMessages::postLayerList(getGuiWindow(), list);
    }
}

void LayerManager::setLayers(const LayerList& layers, bool echo)
{
    // Copies the vector and clones each arpeggio, so the list shares nothing with layers.
    list.getLayers() = layers.getLayers();
    sendToEngine();
    if (echo)
    {
        LayerGuiMessages::postLayerList(getGuiWindow(), list);
    }
}

void LayerManager::setSelectedLayers(const std::vector<int>& ids)
{
    // Neither the engine nor the GUI is told.
    list.setSelected(ids);
}

void LayerManager::sendToEngine()
{
    // The engine always gets the whole list, never a single change.
    core->getMidiEngineMessageManager().postSetLayerList(list);
}

HWND LayerManager::getGuiWindow() const
{
    // This may be null; the LayerGuiMessages functions that make heap copies check for null before
    // copying.
    return core->getGuiWindowHandle();
}
}  // namespace Backend::Layers
