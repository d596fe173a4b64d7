#pragma once

#include "backend/layers/LayerList.h"
#include "backend/layers/LayerMessageManager.h"
#include "gui/framework/component/StripListScreen.h"
#include "gui/screens/layers/LayerGuiMessageManager.h"
#include "gui/screens/layers/MainPanel.h"
#include "gui/screens/layers/SettingsPanel.h"

#include <string>
#include <vector>

class SelectType;

namespace Backend
{
class PelPostIF;
}

namespace Gui::Layers
{
// The layers screen inside the output screen: its own copy of the program's layers and of the layer
// presets, the strips with their buttons (main panel) and the settings of the edit-selected layers.
// Edits change the copy first and are then posted to the backend; UI thread only.
class LayerPanel final
    : public Component::StripListScreen<Backend::Layers::LayerMessageManager, Backend::Layers::Layer>
{
  public:
    LayerPanel(Backend::Layers::LayerMessageManager& backendManager, PelGuiIF& pelGui,
               Backend::PelPostIF& corePosts, const Backend::Layers::LayerList& initialLayers,
               const std::vector<PresetInfo>& initialPresets);

    void setupPanels();
    // The GUI root's initialize: the settings panel's fixed lists.
    void initialize();
    LayerGuiMessageManager& getMessageManager() { return messageManager; }
    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }

    void showSettingsPanel(bool show) override;
    void refreshSettingsPanel() override;
    void postSelection(const std::vector<int>& ids) override;
    Backend::Component::ElementCollection<Backend::Layers::LayerId, Backend::Layers::Layer>&
    getConfiguration() override
    {
        return layers;
    }
    std::vector<Backend::Layers::Layer>& getElements() override { return layers.getLayers(); }
    void postElements() override;
    Component::ComponentCtl<int>& getStripCtl() override { return mainPanel.getStrips(); }
    std::string getPresetFolderName() const override;

    Backend::Layers::LayerList& getLayers() { return layers; }
    // The core's requests of the GUI (tempo and its source).
    Backend::PelPostIF& getCorePosts() { return *posts; }
    // Null when the edit selection's next index is none or outside the list.
    Backend::Layers::Layer* getSelectedLayer(bool restart);
    // Null outside the list.
    Backend::Layers::Layer* getLayerAt(int index) { return isValid(index) ? &layerAt(index) : nullptr; }
    void postUpdateLayers(const std::vector<Backend::Layers::Layer>& changed, bool echo);
    void toggleMute(int index);
    void toggleSolo(int index);
    void clearSolo();
    // -1 keeps that bound.
    void setNoteRange(int minNote, int maxNote);

    // The output screen's music keyboard: while in note-range mode its clicks set the edit-selected layers'
    // note range; its selection marks show the range being set.
    void setNoteRangeMode(bool on);
    bool isNoteRangeMode() const;
    // Switches the mode off and clears the marks, when it is on.
    void endNoteRangeMode();
    void clearKeyMarks();
    void markKeyRange(int low, int high);

    // The backend's messages.
    void updateLayers(const std::vector<Backend::Layers::Layer>& updates);
    void setLayerList(const Backend::Layers::LayerList& list);
    void dataSelectLayer(int index, bool selected);
    void editSelectLayer(const SelectType& which);
    void setTranspose(int index, const RelativeFixedValue& value);
    void setVelocity(int index, const RelativeFixedValue& value);
    void setMute(int index, bool on);
    void setMono(int index, bool on);
    void setSolo(int index, bool on);
    void setNoteToggle(int index, int mode);

  private:
    bool isValid(int index) const { return index >= 0 && index < layers.size(); }
    Backend::Layers::Layer& layerAt(int index) { return layers.getLayers()[static_cast<size_t>(index)]; }
    // After a change of the whole list: tempo, strips and settings shown again.
    void refreshAll();
    void refreshTexts();
    void showScreen();

    Backend::PelPostIF* posts;
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    Backend::Layers::LayerList layers;
    // Read by the output screen's music keyboard, which then sets the range instead of playing.
    bool noteRangeMode = false;
    LayerGuiMessageManager messageManager;
};
}  // namespace Gui::Layers
