#pragma once

#include "backend/oscillators/OscList.h"
#include "gui/screens/oscillators/OscCtl.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/framework/component/MainPanel.h"

namespace Gui
{
namespace Oscillators
{
class OscPanel;

// The upper part of the oscillator screen: "+", "-", "P", "F" and the strips, whose clicks become the
// selections, start/stop, speed and speed-mode requests.
class MainPanel final
    : public SkinPanel,
      public Component::MainPanel<Backend::Oscillators::OscId, Backend::Oscillators::Oscillator>,
      public OscCtl::Listener,
      public Button::Listener
{
  public:
    MainPanel(PelGuiIF& pelGui, OscPanel& oscPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    bool isMultipleSelected(int kind) override { return strips.isMultipleSelected(kind); }
    Backend::Oscillators::OscId getCurrent(int kind) override;
    void setCurrent(const Backend::Oscillators::OscId& id, int kind) override;

    void oscClicked(int index) override;
    void playingToggled(int index) override;
    void oscDataClicked(int index) override;
    void speedModeChanged(int index, const TimeIntervalType& mode) override;
    void speedChanged(int index, int ticks) override;
    void buttonChanged(int id, bool checked) override;

    // Every strip built again from the screen's list.
    void refresh();
    void addOscillator();
    void deleteOscillators();
    // The menu command's action (the menu itself is shown by showFunctionMenu).
    void runFunction(int command);
    void updateSettingsPanelVisibility();
    void postDataSelection();

    OscCtl& getStrips() { return strips; }
    Button& getButton(int id);

  private:
    void handleClick(int index, int kind);
    void showFunctionMenu(int x, int y);
    void showPresetMenu();
    void updatePanelHeight();

    OscPanel* owner;
    OscCtl strips;
    int editCurrent = -1;
    PopupMenu functionMenu;
    Button presetButton;
    Button functionButton;
    Button plusButton;
    Button minusButton;
};
}  // namespace Oscillators
}  // namespace Gui
