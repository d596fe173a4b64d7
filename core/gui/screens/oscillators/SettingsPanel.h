#pragma once

#include "backend/oscillators/OscMessageManager.h"
#include "backend/oscillators/Oscillator.h"
#include "gui/framework/component/StripSettingsPanel.h"
#include "gui/toolkit/ComboBox.h"

#include <string>
#include <vector>

namespace Gui::Oscillators
{
class OscPanel;

// The lower part of the oscillator screen: the settings of the first edit-selected oscillator, every field
// that differs among the edit-selected oscillators marked mixed; each edit goes into all of them at once.
class SettingsPanel final : public Component::StripSettingsPanel<Backend::Oscillators::OscMessageManager,
                                                                 Backend::Oscillators::Oscillator>
{
  public:
    SettingsPanel(PelGuiIF& pelGui, OscPanel& oscPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void initialize();
    void fillEventList();
    void refresh();

    ComboBox& getList(int id);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void refreshName();
    void updateValueRanges();
    void updateEnabledFields();
    void markMixedValues();
    void applyField(int id);
    void applyEvent();

    OscPanel* owner;
    ComboBox typeList;
    ComboBox eventList;
    ComboBox channelList;
    ComboBox detailList;
};
}  // namespace Gui::Oscillators
