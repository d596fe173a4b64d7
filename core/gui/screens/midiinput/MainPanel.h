#pragma once

#include "base/MidiMessage.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/CcCtl.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MusicKeyboardCtl.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "midiinput/model/MidiEvent.h"

namespace Gui::MidiInput
{
class MidiInputPanel;

// The upper part of the MIDI-input screen: the Input and Channel lists that choose which rules are edited,
// the event grid and the music keyboard in which events are selected and marked when they have
// translations, the E indicator of the chosen input, and the P (presets) and F (function menu) buttons.
class MainPanel final : public SkinPanel, public Button::Listener
{
  public:
    using MidiMessage = Backend::MidiEngine::MidiMessage;

    explicit MainPanel(MidiInputPanel& owner);
    ~MainPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void buttonChanged(int id, bool checked) override;

    // The Channel list and the Input list, before the window exists.
    void initialize();
    void updateMidiInputList();
    // The E colour, the marks and the settings panel.
    void refresh();
    void updateEventMarks();
    void updateEventMark(const Backend::MidiInput::MidiEvent& event);
    // The first selected cell's message, else the first selected key as a note-on, else the empty message.
    MidiMessage getFirstSelectedEvent();
    // The selection walk: the cells when any is selected, else the keys as note-ons, each with the lists'
    // input and channel; the empty message at the end.
    Backend::MidiInput::MidiEvent getNextSelectedEvent(bool restart);
    // The selection rule of a click on a cell or a key, with Control and Shift as held now.
    void handleEventClicked(const MidiMessage& clicked);
    void selectByClick(const MidiMessage& clicked, bool control, bool shift);
    void showFunctionMenu(int x, int y);
    // A command of the function menu, as chosen there; 0 does nothing.
    void handleFunctionCommand(int command);
    void updateSettingsPanel();

    // The lists' keys: -1 for "All".
    int getInput() const { return inputList.getSelectedInt(); }
    int getChannel() const { return channelList.getSelectedInt(); }
    ComboBox& getInputList() { return inputList; }
    ComboBox& getChannelList() { return channelList; }
    CcCtl& getGrid() { return grid; }
    MusicKeyboardCtl& getKeyboard() { return keyboard; }
    PopupMenu& getFunctionMenu() { return functionMenu; }
    Button& getPresetButton() { return presetButton; }
    Button& getFunctionButton() { return functionButton; }
    Button& getEnabledButton() { return enabledButton; }
    bool isSeveralSelected();

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    bool isSelected(const MidiMessage& event) const;
    void deselectAll();
    void selectRange(const MidiMessage& anchor, const MidiMessage& event);
    bool isEnabledInput(int input) const;
    void placeWidgets(HINSTANCE instance);

    MidiInputPanel& screen;
    MusicKeyboardCtl keyboard;
    CcCtl grid;
    ComboBox inputList;
    ComboBox channelList;
    MidiMessage cellAnchor;
    MidiMessage keyAnchor;
    PopupMenu functionMenu;
    Button presetButton;
    Button functionButton;
    Button enabledButton;
};
}  // namespace Gui::MidiInput
