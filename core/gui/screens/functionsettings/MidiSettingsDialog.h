#pragma once

#include "functions/model/MidiSettingsType.h"
#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/toolkit/ComboBox.h"

namespace Gui::FunctionSettingsWindow
{
// Zone, output, channel and data values of the functions that play one MIDI message; labels and fields
// follow the message type of the batch's first function.
class MidiSettingsDialog final : public BatchSettingsDialog<Backend::FunctionManagement::MidiSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "MidiSettingsDialog";

    MidiSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    // The channel list, then the output list; once, before the window exists.
    void initialize();
    // The output list again from the GUI's ports, keeping the chosen output when it still exists.
    void updateMidiOutputList();
    void showBatch() override;
    // An empty field for no zone (bit 7 set), else zone + 1.
    void showZone(char zone);

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void showFieldsForType(int type);
    void markMixedValues();
    bool hasNoteData() const { return messageType == 0x80 || messageType == 0x90; }
    bool hasWideData() const { return messageType == 0xE0 || messageType == 0xF2; }

    ComboBox channelList;
    ComboBox outputList;
    int messageType = 0;
};

}  // namespace Gui::FunctionSettingsWindow
