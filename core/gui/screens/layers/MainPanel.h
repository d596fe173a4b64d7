/*
 * Declares the layers screen's upper panel, which owns the tempo source list, the solo button, the
 * layer strips and the info variant of the function menu. It extends the shared strip panel for
 * the hooks that add, remove and repaint strips and that pick buttons and menus. It also listens
 * to the strips for their clicks. Every layer change goes through the LayerPanel it was built
 * with.
 */
#pragma once

#include "backend/layers/LayerList.h"
#include "backend/layers/LayerMessageManager.h"
#include "gui/framework/component/StripMainPanel.h"
#include "gui/screens/layers/LayerCtl.h"
#include "gui/toolkit/ComboBox.h"

namespace Gui::Layers
{
class LayerPanel;

// The upper part of the layers screen: "+", "-", "P", "F" and "SOLO", the program's tempo source and tempo,
// and the layer strips, whose clicks become the edit and data selections.
class MainPanel final
    : public Component::StripMainPanel<Backend::Layers::LayerMessageManager, Backend::Layers::Layer>,
      public LayerCtl::Listener
{
  public:
    MainPanel(PelGuiIF& pelGui, LayerPanel& layerPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    bool isMultipleSelected(int kind) override { return strips.isMultipleSelected(kind); }
    void soloModeOff() override;
    void buttonChanged(int id, bool checked) override;

    void updateTempoSourceList();
    void refreshTempo();
    void rebuildStrips();
    void refreshStripTexts();
    void selectForRange(int layer);
    void runFunction(int command) override;
    void copyLayerNumberToChannel();

    LayerCtl& getStrips() { return strips; }
    ComboBox& getTempoSourceList() { return tempoSourceList; }
    Button& getButton(int id) override;

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    Component::ComponentCtl<int>& stripCtl() override { return strips; }
    void insertStrip(int at, const Backend::Layers::Layer& added) override;
    void removeStrip(int index) override { strips.removeStrip(index); }
    void repaintStrips() override { strips.invalidate(0); }
    PopupMenu& getFunctionMenu() override;

  private:
    // The owning LayerPanel. It is set in the constructor and not owned by this panel.
    LayerPanel* screen;
    ComboBox tempoSourceList;
    // Declared before strips, because strips is constructed with a reference to it and members are
    // built in declaration order.
    Button soloButton;
    LayerCtl strips;
    PopupMenu functionInfoMenu;
};
}  // namespace Gui::Layers
