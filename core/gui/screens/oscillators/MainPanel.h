#pragma once

#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscMessageManager.h"
#include "gui/framework/component/StripMainPanel.h"
#include "gui/screens/oscillators/OscCtl.h"

namespace Gui::Oscillators
{
class OscPanel;

// The upper part of the oscillator screen: "+", "-", "P", "F" and the strips, whose clicks become the
// selections, start/stop, speed and speed-mode requests.
class MainPanel final : public Component::StripMainPanel<Backend::Oscillators::OscMessageManager,
                                                         Backend::Oscillators::Oscillator>,
                        public OscCtl::Listener
{
  public:
    MainPanel(PelGuiIF& pelGui, OscPanel& oscPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    bool isMultipleSelected(int kind) override { return strips.isMultipleSelected(kind); }

    void oscClicked(int index) override { handleClick(index, EDIT); }
    void playingToggled(int index) override;
    void oscDataClicked(int index) override { handleClick(index, DATA); }
    void speedModeChanged(int index, const TimeIntervalType& mode) override;
    void speedChanged(int index, int ticks) override;

    // Every strip built again from the screen's list.
    void refresh();

    OscCtl& getStrips() { return strips; }

  protected:
    Component::ComponentCtl<int>& stripCtl() override { return strips; }
    void insertStrip(int at, const Backend::Oscillators::Oscillator& added) override;
    void removeStrip(int index) override { strips.removeOsc(index); }
    void repaintStrips() override { strips.repaintOsc(-1); }
    Backend::Oscillators::Oscillator newElement() const override;

  private:
    OscPanel* screen;
    OscCtl strips;
};
}  // namespace Gui::Oscillators
