/*
 * Holds the GUI's copy of the layer list and keeps the main panel's LayerCtl strips, the settings
 * panel and the backend in step with it. User actions such as toggleMute, toggleSolo and
 * setNoteRange change the local layer, mirror the change into its strip, repaint the smallest area
 * and post the layer through manager. The setters called by the message manager apply backend
 * state the same way but post nothing back. Note-range editing also marks the affected keys on the
 * main music keyboard.
 */
#include "gui/screens/layers/LayerPanel.h"

#include "backend/layers/LayerManager.h"
#include "backend/layers/LayerMessageManager.h"
#include "base/PelGuiIF.h"
#include "base/PresetFolder.h"
#include "base/SelectType.h"
#include "base/Trace.h"
#include "gui/framework/GuiMessageManagerMaster.h"
#include "gui/toolkit/MusicKeyboardCtl.h"

#include <algorithm>
#include <cctype>

namespace Gui::Layers
{
using Backend::Layers::Layer;

LayerPanel::LayerPanel(Backend::Layers::LayerMessageManager& backendManager, PelGuiIF& pelGui,
                       Backend::PelPostIF& corePosts, const Backend::Layers::LayerList& initialLayers,
                       const std::vector<PresetInfo>& initialPresets)
    : StripListScreen(backendManager, pelGui, false, initialPresets)
    , posts(&corePosts)
    , mainPanel(pelGui, *this)
    , settingsPanel(pelGui, *this)
    , layers(initialLayers)
    , messageManager(pelGui.getGuiMessageManagerMaster(), *this)
{
}

void LayerPanel::setupPanels()
{
    traceCall("src\\Gui\\Layers\\LayerPanel", __LINE__, __func__, "IN");
    // The strips line up with the keys of their note ranges.
    MusicKeyboardCtl* keyboard = &gui->getMainMusicKeyboardCtl();
    // Each key's bounds are mapped from the keyboard window into the strip control. A missing
    // window or an empty key rectangle returns false, so LayerCtl falls back to its even spread.
    mainPanel.getStrips().setKeyRectSource([keyboard](int note, HWND control, RECT& rect) {
        const HWND keys = keyboard->getWindow();
        if (keys == nullptr || control == nullptr)
            return false;
        rect = keyboard->keyBounds(note);
        if (IsRectEmpty(&rect))
            return false;
        // The RECT is passed as two POINTs, so both corners are converted.
        MapWindowPoints(keys, control, reinterpret_cast<POINT*>(&rect), 2);
        return true;
    });
    add(mainPanel);
    add(settingsPanel);
    // Only the main panel is shown here; showSettingsPanel shows the settings panel.
    mainPanel.show(true);
    traceCall("src\\Gui\\Layers\\LayerPanel", __LINE__, __func__, "OUT");
}

void LayerPanel::initialize()
{
    settingsPanel.initialize();
    mainPanel.updateTempoSourceList();
}

void LayerPanel::showSettingsPanel(bool show)
{
    // Without an edit-selected layer the keyboard's clicks would set no range and play nothing.
    if (!show)
        endNoteRangeMode();
    settingsPanel.show(show);
}

void LayerPanel::refreshSettingsPanel()
{
    settingsPanel.refresh();
}

void LayerPanel::postSelection(const std::vector<int>& ids)
{
    manager->postSetSelectedLayers(ids);
}

std::string LayerPanel::getPresetFolderName() const
{
    return Backend::Layers::LayerManager::PRESET_FOLDER_NAME;
}

void LayerPanel::postElements()
{
    manager->postSetLayers(layers.getLayers());
}

Layer* LayerPanel::getSelectedLayer(bool restart)
{
    // With restart true this gives the first edit-selected layer. An invalid index, when nothing
    // is selected, gives null.
    const int index = mainPanel.getStrips().getNextSelected(restart, LayerCtl::EDIT);
    return isValid(index) ? &layerAt(index) : nullptr;
}

void LayerPanel::postUpdateLayers(const std::vector<Layer>& changed, bool echo)
{
    manager->postUpdateLayers(changed, echo);
}

void LayerPanel::toggleMute(int index)
{
    if (!isValid(index))
        return;
    Layer& layer = layerAt(index);
    layer.mute = !layer.mute;
    if (LayerCtl::Strip* strip = mainPanel.getStrips().getStrip(index))
        strip->mute = layer.mute;
    // Only the box repaints, since -(index + 1) addresses box index.
    mainPanel.getStrips().invalidate(-(index + 1));
    manager->postUpdateLayer(layer);
}

void LayerPanel::toggleSolo(int index)
{
    if (!isValid(index))
        return;
    Layer& layer = layerAt(index);
    layer.solo = !layer.solo;
    if (LayerCtl::Strip* strip = mainPanel.getStrips().getStrip(index))
        strip->solo = layer.solo;
    mainPanel.getStrips().invalidate(-(index + 1));
    manager->postUpdateLayer(layer);
    // Re-evaluating after the post lets a first solo switch the strips to solo boxes.
    mainPanel.getStrips().updateSoloMode();
}

void LayerPanel::clearSolo()
{
    for (int index = 0; index < layers.size(); ++index)
    {
        Layer& layer = layerAt(index);
        if (!layer.solo)
            continue;
        layer.solo = false;
        if (LayerCtl::Strip* strip = mainPanel.getStrips().getStrip(index))
            strip->solo = false;
        mainPanel.getStrips().updateSoloMode();
        mainPanel.getStrips().invalidate(-(index + 1));
        manager->postUpdateLayer(layer);
    }
}

void LayerPanel::setNoteRange(int minNote, int maxNote)
{
    std::vector<Layer> changed;
    // low and high collect the union of the changed ranges. Starting outside 0..127 lets the check
    // below detect that nothing changed.
    int low = 128;
    int high = -1;
    LayerCtl& strips = mainPanel.getStrips();
    for (int index = 0; index < layers.size(); ++index)
    {
        if (!strips.isSelected(index, LayerCtl::EDIT))
            continue;
        Layer& layer = layerAt(index);
        // A negative bound leaves that end unchanged. A layer the new bound would leave disjoint
        // is skipped, so for a layer at 40..60 a minNote of 70 or a maxNote of 30 changes nothing.
        if ((minNote >= 0 && minNote > layer.maxNote.getNumber()) ||
            (maxNote >= 0 && maxNote < layer.minNote.getNumber()))
            continue;
        if (minNote >= 0)
            layer.minNote = Note(static_cast<unsigned char>(minNote));
        if (maxNote >= 0)
            layer.maxNote = Note(static_cast<unsigned char>(maxNote));
        const int newMin = layer.minNote.getNumber();
        const int newMax = layer.maxNote.getNumber();
        // The strip updates and repaints only for an ordered range inside the keyboard, but the
        // layer is posted either way.
        if (newMin <= 127 && newMax <= 127 && newMin <= newMax)
        {
            if (LayerCtl::Strip* strip = strips.getStrip(index))
            {
                strip->minNote = static_cast<signed char>(newMin);
                strip->maxNote = static_cast<signed char>(newMax);
            }
            strips.invalidate(index + 1);
        }
        low = std::min(low, newMin);
        high = std::max(high, newMax);
        changed.push_back(layer);
    }
    // When no layer changed, the marks and backend stay untouched. For example, layers 40..60 and
    // 50..70 with setNoteRange(45, -1) become 45..60 and 45..70, and keys 45..70 are marked.
    if (low > 127 || high < 0 || low > high)
        return;
    clearKeyMarks();
    markKeyRange(low, high);
    postUpdateLayers(changed, false);
}

void LayerPanel::setNoteRangeMode(bool on)
{
    noteRangeMode = on;
}

bool LayerPanel::isNoteRangeMode() const
{
    return noteRangeMode;
}

void LayerPanel::endNoteRangeMode()
{
    if (!isNoteRangeMode())
        return;
    setNoteRangeMode(false);
    clearKeyMarks();
}

void LayerPanel::clearKeyMarks()
{
    // Every key from 0 to KEY_COUNT - 1 is unmarked.
    gui->getMainMusicKeyboardCtl().setRangeSelected(0, MusicKeyboardCtl::KEY_COUNT - 1, false);
}

void LayerPanel::markKeyRange(int low, int high)
{
    gui->getMainMusicKeyboardCtl().setRangeSelected(low, high, true);
}

void LayerPanel::refreshAll()
{
    mainPanel.refreshTempo();
    // The strips are rebuilt from the layer list before the settings panel refreshes.
    mainPanel.rebuildStrips();
    settingsPanel.refresh();
}

void LayerPanel::refreshTexts()
{
    mainPanel.refreshStripTexts();
    settingsPanel.refresh();
}

void LayerPanel::updateLayers(const std::vector<Layer>& updates)
{
    std::vector<Layer>& list = layers.getLayers();
    for (const Layer& update : updates)
    {
        // Updates with a negative id are dropped.
        if (update.id < 0)
            continue;
        const size_t place = static_cast<size_t>(update.id);
        // Grown layers take their place as id, or the backend would drop their later edits.
        while (list.size() <= place)
        {
            list.emplace_back();
            // An update with id 5 on a 3-layer list appends layers 3, 4 and 5, then overwrites 5.
            list.back().id = static_cast<int>(list.size()) - 1;
        }
        list[place] = update;
    }
    refreshAll();
}

void LayerPanel::setLayerList(const Backend::Layers::LayerList& list)
{
    layers = list;
    refreshAll();
}

void LayerPanel::dataSelectLayer(int index, bool selected)
{
    if (!isValid(index))
        return;
    layerAt(index).selected = selected;
    mainPanel.getStrips().setSelected(index, selected, LayerCtl::DATA);
    // The data-selected layer also becomes the data current one.
    setDataCurrent(index);
}

void LayerPanel::showScreen()
{
    // The screen lies inside the output screen, which may be hidden while this one is not.
    if (!isShowing() || !gui->isOutputPanelShowing())
        gui->showLayer(true);
}

void LayerPanel::editSelectLayer(const SelectType& which)
{
    const Layer* previous = getSelectedLayer(true);
    const int previousId = previous != nullptr ? previous->id : -1;
    // Without an edit-selected layer previousId is -1, so UP targets 0 and DOWN targets -1, which
    // is rejected. Kinds other than these three keep the previous layer.
    int target = previousId;
    if (which.getKind() == SelectType::BY_INDEX)
        target = which.getIndex();
    else if (which.getKind() == SelectType::UP)
        target = previousId + 1;
    else if (which.getKind() == SelectType::DOWN)
        target = previousId - 1;
    if (!isValid(target))
        return;
    showScreen();
    LayerCtl& strips = mainPanel.getStrips();
    strips.setSelected(target, true, LayerCtl::EDIT);
    mainPanel.setCurrent(target, LayerCtl::EDIT);
    mainPanel.updateSettingsPanel();
    // The new layer is selected before the old one is cleared, so an edit selection exists
    // throughout, and the settings panel is updated after each step.
    if (previous != nullptr && previousId != target)
    {
        strips.setSelected(previousId, false, LayerCtl::EDIT);
        mainPanel.updateSettingsPanel();
    }
}

void LayerPanel::setTranspose(int index, const RelativeFixedValue& value)
{
    if (!isValid(index))
        return;
    layerAt(index).transpose = value;
    // These values change only texts, so refreshTexts updates the strip texts and the settings
    // panel without rebuilding strips.
    refreshTexts();
}

void LayerPanel::setVelocity(int index, const RelativeFixedValue& value)
{
    if (!isValid(index))
        return;
    layerAt(index).velocity = value;
    refreshTexts();
}

void LayerPanel::setMute(int index, bool on)
{
    if (!isValid(index))
        return;
    // Backend state is applied without posting it back, unlike in toggleMute.
    layerAt(index).mute = on;
    if (LayerCtl::Strip* strip = mainPanel.getStrips().getStrip(index))
        strip->mute = on;
    mainPanel.getStrips().invalidate(-(index + 1));
}

void LayerPanel::setMono(int index, bool on)
{
    if (!isValid(index))
        return;
    layerAt(index).mono = on;
    refreshTexts();
}

void LayerPanel::setSolo(int index, bool on)
{
    if (!isValid(index))
        return;
    layerAt(index).solo = on;
    if (LayerCtl::Strip* strip = mainPanel.getStrips().getStrip(index))
        strip->solo = on;
    // Solo mode is re-evaluated before the box repaints, so the box draws in the right mode.
    mainPanel.getStrips().updateSoloMode();
    mainPanel.getStrips().invalidate(-(index + 1));
}

void LayerPanel::setNoteToggle(int index, int mode)
{
    if (!isValid(index))
        return;
    layerAt(index).toggle = NoteToggle(mode);
    refreshTexts();
}
}  // namespace Gui::Layers
