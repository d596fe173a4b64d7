#pragma once

#include "backend/layers/LayerList.h"
#include "gui/screens/layers/LayerCtl.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/framework/component/MainPanel.h"

namespace Gui
{
namespace Layers
{
class LayerPanel;

// The upper part of the layers screen: "+", "-", "P", "F" and "SOLO", the program's tempo source and tempo,
// and the layer strips, whose clicks become the edit and data selections.
class MainPanel final : public SkinPanel,
                        public Component::MainPanel<Backend::Layers::LayerId, Backend::Layers::Layer>,
                        public LayerCtl::Listener,
                        public Button::Listener
{
  public:
    MainPanel(PelGuiIF& pelGui, LayerPanel& layerPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    bool isMultipleSelected(int kind) override { return strips.isMultipleSelected(kind); }
    Backend::Layers::LayerId getCurrent(int kind) override;
    void setCurrent(const Backend::Layers::LayerId& id, int kind) override;
    void soloModeOff() override;
    void buttonChanged(int id, bool checked) override;

    void updateTempoSourceList();
    void refreshTempo();
    void rebuildStrips();
    void refreshStripTexts();
    void handleLayerClicked(const Backend::Layers::LayerId& id, int kind);
    void selectForRange(int layer);
    void addLayer();
    void deleteLayers();
    // The menu command's action (the menu itself is shown by showFunctionMenu).
    void runFunction(int command);
    void updateSettingsPanel();
    void copyLayerNumberToChannel();
    void postDataSelection();

    LayerCtl& getStrips() { return strips; }
    ComboBox& getTempoSourceList() { return tempoSourceList; }
    Button& getButton(int id);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void showFunctionMenu(int x, int y);
    void showPresetMenu();
    void updatePanelHeight();

    LayerPanel* owner;
    ComboBox tempoSourceList;
    Button plusButton;
    Button minusButton;
    Button presetButton;
    Button functionButton;
    Button soloButton;
    LayerCtl strips;
    int editCurrent = -1;
    PopupMenu functionMenu;
    PopupMenu functionInfoMenu;
};
}  // namespace Layers
}  // namespace Gui
