#pragma once

#include "backend/oscillators/Oscillator.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinPanel.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Oscillators
{
class OscPanel;

// The lower part of the oscillator screen: the settings of the first edit-selected oscillator, every field
// that differs among the edit-selected oscillators marked mixed; each edit goes into all of them at once.
class SettingsPanel final : public SkinPanel
{
  public:
    SettingsPanel(PelGuiIF& pelGui, OscPanel& oscPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void initialize();
    void fillEventList();
    void updateMidiOutputList();
    void refresh();

    ComboBox& getList(int id);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Every edit-selected oscillator of the screen's list, in list order.
    std::vector<Backend::Oscillators::Oscillator*> selectedOscillators();
    void refreshName();
    void updateValueRanges();
    void updateEnabledFields();
    void markMixedValues();
    void applyField(int id);
    void applyEvent();
    void setFieldText(int id, const std::string& text);

    OscPanel* owner;
    ComboBox typeList;
    ComboBox eventList;
    ComboBox outputList;
    ComboBox channelList;
    ComboBox detailList;
};
}  // namespace Oscillators
}  // namespace Gui
