#pragma once

#include "base/Cell.h"
#include "base/MidiMessage.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinPanel.h"

#include <string>
#include <vector>

namespace Backend::Controls
{
class Control;
}  // namespace Backend::Controls

namespace Gui::Controls
{
class ControlPanel;

// The lower part of the controls screen: the settings of every edit-selected cell at once, one function of
// their function lists at a time. Fields whose values differ among the selection are marked ("GRAYTEXT",
// "?"); every edit changes the screen's map copy and goes to the backend at once.
class SettingsPanel final : public SkinPanel, public Button::Listener
{
  public:
    SettingsPanel(PelGuiIF& pelGui, ControlPanel& screen);

    // The fixed lists and the outputs; before any window exists.
    void initialize();
    void updateMidiOutputList();
    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    void setFunctionIndex(int index);
    int getFunctionIndex() const { return functionIndex; }
    void refresh();

    void buttonChanged(int id, bool checked) override;

    // The Event list's key of a message and back.
    static int eventKey(const Backend::MidiEngine::MidiMessage& event);
    static Backend::MidiEngine::MidiMessage eventFromKey(int key);
    // The Zone field's text as a zone: blank or below 1 is none (-1), above 127 counts as 127.
    static char zoneFromText(const std::string& text);

    ComboBox& getTypeList() { return typeList; }
    ComboBox& getSizeList() { return sizeList; }
    ComboBox& getEventList() { return eventList; }
    ComboBox& getOutList() { return outList; }
    ComboBox& getChannelList() { return channelList; }
    Button& getPreviousButton() { return previousButton; }
    Button& getNextButton() { return nextButton; }
    Button& getAutoSendButton() { return autoSendButton; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Spans
    {
        int columns;
        int rows;
    };

    void updateCellText(const std::vector<Cell>& cells);
    void updateFunctionButtons();
    void clearControlFields();
    void clearFunctionFields();
    void enableFields();
    void enableFunctionFields();
    void setValueLimits();
    void markDifferences();
    void applyField(int id);
    bool validateType(int index);
    bool validateSize(int index);
    bool checkPlacement(int type, int size);
    void applyType();
    void applySize();
    void applyEvent();
    // The text set by code: its change notice is not taken for an edit.
    void setFieldText(int id, const std::string& text);
    void setFieldInt(int id, int value);
    void enableButton(Button& button, bool enable);
    Spans currentSpans(const Cell& cell) const;
    static int spanOf(int type, int size);
    std::string trimmedText(int id) const;
    bool midiEnabled() const;

    PelGuiIF* gui;
    ControlPanel* panel;
    ComboBox typeList;
    ComboBox sizeList;
    ComboBox eventList;
    ComboBox outList;
    ComboBox channelList;
    int functionIndex = 0;
    Button previousButton;
    Button nextButton;
    Button autoSendButton;
};
}  // namespace Gui::Controls
